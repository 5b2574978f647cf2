/*
 * Runs each request as a task on one shared component and turns its outcome into one of two
 * callbacks, chosen by whether the request's error text is empty.
 */
#include "core/download/WebRequestExtensions.h"

#include "engine/scene/Node.h"

namespace VFramework::Core::WebRequestExtensions {
namespace {

/// Hosts the requests, so that they outlive whoever sent them.
class WebRequestProcess : public Component {
public:
    // The arguments are taken by value so that the task keeps the request and both callbacks alive
    // while it waits.
    Task<> Run(Ref<WebRequest> request, Action<> onSuccess, Action<std::string> onFailure) {
        co_await request->Send();
        if (request->Error().empty()) {
            onSuccess();
        } else {
            onFailure(request->Error());
        }
    }
};

struct Host {
    Ref<WebRequestProcess> process = Node::Create("WebRequestProcess")->AddComponent<WebRequestProcess>();
};

}  // namespace

void SendWebRequest(Ref<WebRequest> request, Action<> onSuccess, Action<std::string> onFailure, int timeout) {
    request->TimeoutSeconds = timeout;
    Single<Host>().process->Run(std::move(request), std::move(onSuccess), std::move(onFailure));
}

}  // namespace VFramework::Core::WebRequestExtensions
