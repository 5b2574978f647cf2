/*
 * Passes channels, schedules and cancellations straight to the installed back end. Nothing is
 * stored here, so what was asked before Install is not repeated to the new one.
 */
#include "engine/platform/Notifications.h"

#include "engine/platform/Installed.h"

namespace Engine {

using Slot = Installed<NotificationBackend>;

void Notifications::Install(std::shared_ptr<NotificationBackend> backend) {
    Slot::Set(std::move(backend));
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    Slot::Get().RegisterChannel(channel);
}

void Notifications::Schedule(const Notification& notification, const std::string& channelId) {
    Slot::Get().Schedule(notification, channelId);
}

void Notifications::CancelAll() {
    Slot::Get().CancelAll();
}

}  // namespace Engine
