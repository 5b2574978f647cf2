/// Reminds the player of the game while it is not running. Pausing or quitting schedules one repeating notification for
/// each slot of the plan, and resuming cancels them. A downloaded plan for the device's language wins over the table's.
#pragma once

#include <filesystem>

#include "engine/scene/Component.h"
#include "shell/notifications/NotificationData.h"

namespace Shell {

class NotificationCenter : public Component {
public:
    RECORD_EXTENDS(NotificationCenter, Component);

    static Ref<NotificationCenter> Create();

    /// Fetches a plan, keeps it for later starts and uses it.
    Task<> DownloadPlan(std::string url);

private:
    void Awake() override;
    void Start() override { LoadPlan(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { ScheduleDay(); }

    Task<> LoadPlan();
    void LoadPlanFromTable();
    void Parse();
    void ScheduleDay();

    std::string dataAsJson;
    std::optional<NotificationData> _plan;
    std::filesystem::path _planFile;
};

}  // namespace Shell
