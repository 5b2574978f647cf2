/// Calls into the phone's native SDK layer, and the replies it sends back. A call names a native class and a method;
/// a reply names a receiving object and a method, carries one text, and is delivered between frames. Without a back
/// end every call answers null and no reply comes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Json.h"

namespace Engine {

/// How the object that takes a call is found from its class.
enum class BridgeTarget { Static, GetInstance, InstanceField };

struct BridgeCall {
    std::string Class;
    BridgeTarget Target = BridgeTarget::Static;
    std::string Method;
    /// Texts, numbers, nulls and objects.
    Json Arguments = Json::array();
};

class BridgeBackend {
public:
    virtual ~BridgeBackend() = default;

    /// The method's result, null for none. A native failure is thrown.
    virtual Json Call(const BridgeCall&) { return nullptr; }
};

class Bridge {
public:
    using Receiver = std::function<void(const std::string& text)>;

    static void Install(std::shared_ptr<BridgeBackend> backend);
    static Json Call(const BridgeCall& call);

    /// Makes `receiver` the method of that name on that object, in place of any earlier one.
    static void Listen(const std::string& object, const std::string& method, Receiver receiver);
    /// Queues a reply for the start of the next frame. One that nobody listens to by then is dropped with a warning.
    static void Reply(std::string object, std::string method, std::string text = "");
};

/// One native class, as a wrapper holds it: `ads.Call("showRewardAds", placement)`.
class BridgeClass {
public:
    BridgeClass(std::string name, BridgeTarget target) : _name(std::move(name)), _target(target) {}

    template <typename... Values>
    Json Call(std::string method, const Values&... values) const {
        BridgeCall call{_name, _target, std::move(method)};
        (call.Arguments.push_back(Json(values)), ...);
        return Bridge::Call(call);
    }

    /// False, or the empty text, when the method answers with anything else.
    bool CallBool(std::string method) const;
    std::string CallString(std::string method) const;

private:
    std::string _name;
    BridgeTarget _target;
};

}  // namespace Engine
