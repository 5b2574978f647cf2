/*
 * Records notification calls and shows none. Both methods go through Note, which gives the same
 * JSON object to the plan and to StandIns. Cancelling adds a record of its own, so whoever reads
 * the plan must apply the records in order.
 */
#include "app/desktop/DesktopNotifications.h"

namespace Desktop {

void DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    const Json scheduled{{"channel", channelId},
                         {"title", notification.Title},
                         {"text", notification.Text},
                         {"smallIcon", notification.SmallIcon},
                         {"largeIcon", notification.LargeIcon},
                         {"fireTime", notification.FireTime.ToString()},
                         {"repeatSeconds", notification.RepeatInterval.WholeSeconds()}};
    Note("schedule", Json::array({scheduled}));
}

void DesktopNotifications::CancelAll() {
    Note("cancelAll", Json::array());
}

void DesktopNotifications::Note(const std::string& method, Json arguments) {
    Json call{{"class", "Notifications"}, {"method", method}, {"args", std::move(arguments)}};
    // Must come before the next line, which moves the object away.
    _plan.Append(call);
    StandIns::I().NoteCall(std::move(call));
}

}  // namespace Desktop
