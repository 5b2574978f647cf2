/// The phone's local notifications, which it shows while the game is not running. Without a back end they go nowhere.
#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"

namespace Engine {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Local time.
    DateTime FireTime;
    TimeSpan RepeatInterval;
};

class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;

    virtual void RegisterChannel(const NotificationChannel&) {}
    virtual void Schedule(const Notification&, const std::string& /*channelId*/) {}
    virtual void CancelAll() {}
};

class Notifications {
public:
    static void Install(std::shared_ptr<NotificationBackend> backend);

    static void RegisterChannel(const NotificationChannel& channel);
    static void Schedule(const Notification& notification, const std::string& channelId);
    static void CancelAll();
};

}  // namespace Engine
