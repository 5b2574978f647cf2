/// A small client for a JSON service. Neither operation throws: a failure is logged and gives nothing. Server
/// certificates get the platform's standard validation, as for every web request.
#pragma once

#include <optional>
#include <string>

#include "engine/Prelude.h"

namespace VFramework::HotFix {

class HttpManager {
public:
    using Reply = std::optional<std::string>;
    /// A header without a value is not sent.
    using Headers = Engine::OrderedMap<std::string, std::optional<std::string>>;

    /// Hears the `WebResult` of a failed POST, and a service's `code` of 2 or more.
    static Engine::Action<int>& OnNetErrorAction();

    /// The body of the reply.
    static Engine::Task<Reply> Get(std::string url);
    /// The `data` of a reply {"code": ..., "data": ...} whose code is below 2.
    static Engine::Task<Reply> Post(std::string url, std::string postData, Headers header = {});
};

}  // namespace VFramework::HotFix
