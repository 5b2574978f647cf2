/// Shows no notification, but writes down what a phone would have been asked to show.
#pragma once

#include "app/desktop/JsonLinesFile.h"
#include "engine/platform/Notifications.h"

namespace Desktop {

class DesktopNotifications : public NotificationBackend {
public:
    explicit DesktopNotifications(std::filesystem::path file) : _plan(std::move(file)) {}

    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    void Note(const std::string& method, Json arguments);

    JsonLinesFile _plan;
};

}  // namespace Desktop
