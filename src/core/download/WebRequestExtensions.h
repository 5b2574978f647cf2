/// Sends a web request for callers that want callbacks rather than a task.
#pragma once

#include "core/Prelude.h"
#include "engine/net/WebRequest.h"

namespace VFramework::Core::WebRequestExtensions {

/// `timeout` is in seconds, 0 for none. `onFailure` gets the error text.
void SendWebRequest(Ref<WebRequest> request, Action<> onSuccess, Action<std::string> onFailure, int timeout = 10);

}  // namespace VFramework::Core::WebRequestExtensions
