/// The plan of the daily reminders: when they come, and the pool that their texts are drawn from.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

/// In local time.
struct NotificationTime {
    RECORD(NotificationTime);
    FIELD(int, hour);
    FIELD(int, minute);
};

struct NotificationItem {
    RECORD(NotificationItem);
    FIELD(std::string, title);
    FIELD(std::string, body);
};

/// Usable only when both lists are present.
struct NotificationData {
    RECORD(NotificationData);
    FIELD(std::optional<std::vector<NotificationTime>>, times);
    FIELD(std::optional<std::vector<NotificationItem>>, items);
};

}  // namespace Shell
