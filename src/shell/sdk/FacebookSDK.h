/// App events and purchases for Facebook, and its social calls, each of which answers once with the reply's text.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class FacebookSDK {
public:
    using Callback = Action<const std::string&>;

    static constexpr char ObjectName[] = "FacebookSDK";

    static void Initialize();

    static void LogAppEvent(const std::string& eventName);
    static void LogAppEvent(const std::string& eventName, const Json& properties);
    static void LogAppEvent(const std::string& eventName, double valueToSum, const Json& properties);
    static void LogPurchase(double revenue);

    static void Login(Callback onResult);
    static void GetUserInfo(Callback onResult);
    static void GetFriends(Callback onResult);
    static void Share(const std::string& url, Callback onResult);
    static void Follow(const std::string& pageId, Callback onResult);
};

}  // namespace Shell
