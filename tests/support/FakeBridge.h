// A native SDK layer that only writes down what it is asked, for tests of the shell and the layers above it.
#pragma once

#include "engine/platform/Bridge.h"
#include "tests/support/TestApp.h"

namespace Testing {

class FakeBridge : public Engine::BridgeBackend {
public:
    static std::shared_ptr<FakeBridge> Install() {
        const auto bridge = std::make_shared<FakeBridge>();
        Engine::Bridge::Install(bridge);
        return bridge;
    }

    Engine::Json Call(const Engine::BridgeCall& call) override {
        const std::string name = call.Class.substr(call.Class.rfind('.') + 1) + "." + call.Method;
        Calls.push_back(name);
        Arguments[name] = call.Arguments;
        return Answers.contains(name) ? Answers[name]() : Engine::Json();
    }

    long Count(const std::string& name) const { return std::ranges::count(Calls, name); }

    /// Calls go by names such as "FirebaseSDK.logEvent".
    Engine::StringList Calls;
    /// Of the latest call of each name.
    std::map<std::string, Engine::Json> Arguments;
    std::map<std::string, std::function<Engine::Json()>> Answers;
};

}  // namespace Testing
