/*
 * Routes calls to whichever back end is installed and holds the replies in a shared Mailbox until
 * the Services phase of the loop delivers them. Listen and Reply build the same "object.method"
 * key, so a reply finds its receiver only when both spell the two names alike.
 */
#include "engine/platform/Bridge.h"

#include <map>

#include "engine/Loop.h"
#include "engine/base/Log.h"
#include "engine/platform/Installed.h"

namespace Engine {
namespace {

class Mailbox {
public:
    Mailbox() { Loop::Add(Phase::Services, {this, &Mailbox::DeliverAll}); }

    void Listen(std::string address, Bridge::Receiver receiver) {
        // Assignment rather than insertion lets a later receiver take the place of an earlier one
        // at the same address.
        _receivers[std::move(address)] = std::move(receiver);
    }
    void Post(std::string address, std::string text) { _messages.emplace_back(std::move(address), std::move(text)); }

private:
    void DeliverAll() {
        // The exchange empties the queue before the first delivery, so a reply posted by a
        // receiver waits for the next DeliverAll and cannot disturb this loop.
        for (const auto& message : std::exchange(_messages, {}))
            Guarded([&] { Deliver(message.first, message.second); });
    }

    void Deliver(const std::string& address, const std::string& text) {
        const auto found = _receivers.find(address);
        if (found == _receivers.end()) return Log::Warning("Nobody listens to the platform's reply " + address);
        const Bridge::Receiver receiver = found->second;  // It may replace itself.
        receiver(text);
    }

    std::map<std::string, Bridge::Receiver> _receivers;
    std::vector<std::pair<std::string, std::string>> _messages;
};

}  // namespace

void Bridge::Install(std::shared_ptr<BridgeBackend> backend) {
    Installed<BridgeBackend>::Set(std::move(backend));
}

Json Bridge::Call(const BridgeCall& call) {
    return Installed<BridgeBackend>::Get().Call(call);
}

void Bridge::Listen(const std::string& object, const std::string& method, Receiver receiver) {
    Single<Mailbox>().Listen(object + "." + method, std::move(receiver));
}

void Bridge::Reply(std::string object, std::string method, std::string text) {
    Single<Mailbox>().Post(object + "." + method, std::move(text));
}

bool BridgeClass::CallBool(std::string method) const {
    // The comparison takes any result, so null, a missing back end's answer, counts as false.
    return Call(std::move(method)) == true;
}

std::string BridgeClass::CallString(std::string method) const {
    const Json result = Call(std::move(method));
    return result.is_string() ? result.get<std::string>() : "";
}

}  // namespace Engine
