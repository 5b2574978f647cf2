/*
 * Keeps the reminder plan in two forms: dataAsJson is the text, and _plan is what Parse made of
 * it. The text comes from a finished download, else from the file an earlier download left, else
 * from the config table. Empty text means that no source has worked so far, and this is what
 * triggers the step to the table. Pausing and quitting both lead to ScheduleDay, which pairs the
 * plan's time slots with shuffled texts.
 */
#include "shell/notifications/NotificationCenter.h"

#include "core/Logger.h"
#include "core/resources/ResourceManager.h"
#include "core/util/SeededRandom.h"
#include "engine/App.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Files.h"

namespace Shell {
namespace {

// Phones know the channel by this very text, so no number is put into it.
constexpr char ChannelId[] = "localpush_channel_%d";
// This makes 1445 minutes, so each repeat comes five minutes later in the day than the one before:
// 20:00, then 20:05, then 20:10. ScheduleDay starts again from the slot's own time.
constexpr int RepeatMinutes = 24 * 60 + 5;

// Generic Chinese shares the simplified plan. A language without a case here gets the plain file
// name.
const char* PlanSuffix(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "_ZH_CN";
        case SystemLanguage::ChineseTraditional: return "_ZH_TW";
        case SystemLanguage::French: return "_FR";
        case SystemLanguage::German: return "_DE";
        case SystemLanguage::Japanese: return "_JP";
        case SystemLanguage::Korean: return "_KO";
        case SystemLanguage::Portuguese: return "_PT";
        case SystemLanguage::Russian: return "_RU";
        case SystemLanguage::Spanish: return "_SP";
        default: return "";
    }
}

/// Today, unless the slot's minute is over.
DateTime NextFireTime(NotificationTime slot) {
    const DateTime now = Clock::Now();
    // Pairs compare the hour before the minute. At 20:31 a slot at 20:30 has passed and moves to
    // tomorrow, while one at 21:00 is still to come, although 31 is more than 0.
    const bool passed = std::pair(now.Hour(), now.Minute()) > std::pair(slot.hour, slot.minute);
    return now.Date().AddDays(passed ? 1 : 0).AddHours(slot.hour).AddMinutes(slot.minute);
}

std::vector<NotificationItem> InRandomOrder(const std::vector<NotificationItem>& items) {
    SeededRandom random;
    std::vector<NotificationItem> order;
    for (const NotificationItem& item : items) {
        // The + 1 counts the place behind the last text, so the first item has one place to go and
        // later ones can also land at the end.
        order.insert(order.begin() + random.Next(static_cast<int>(order.size()) + 1), item);
    }
    return order;
}

void Schedule(NotificationTime slot, const NotificationItem& item) {
    Logger::Log(item.body);
    // Comes before scheduling, since Android needs a channel to exist before it can show a
    // notification on it.
    Notifications::RegisterChannel({ChannelId, ChannelId, ChannelId, NotificationImportance::High});
    Notifications::Schedule({.Title = item.title,
                             .Text = item.body,
                             .SmallIcon = "icon_small",
                             .LargeIcon = "icon_large",
                             .FireTime = NextFireTime(slot),
                             .RepeatInterval = TimeSpan::FromMinutes(RepeatMinutes)},
                            ChannelId);
}

}  // namespace

REGISTER_COMPONENT(NotificationCenter);

Ref<NotificationCenter> NotificationCenter::Create() {
    return Node::Create("NotificationCenter")->AddComponent<NotificationCenter>();
}

// LoadPlan and DownloadPlan share this path, for example NotificationData_FR.json on a French
// device, so it has to be set before either of them runs.
void NotificationCenter::Awake() {
    _planFile = App::Options().dataFolder / Format("NotificationData{0}.json", PlanSuffix(Device::Language()));
}

Task<> NotificationCenter::LoadPlan() {
    // Text that a download has already delivered is kept, and the older file is then not read.
    if (const auto downloaded = dataAsJson.empty() ? Files::Read(_planFile) : std::nullopt) {
        dataAsJson = *downloaded;
        co_await NextFrame();
        Parse();
    }
    // True when there was no file, and also when Parse refused the file and cleared the text.
    if (dataAsJson.empty()) LoadPlanFromTable();
}

void NotificationCenter::LoadPlanFromTable() {
    dataAsJson =
        ResourceManager::LoadAssetSync<TextAsset>(ResPathUtils::GetConfigPath("TNotificationData", "0", ".json"))->text;
    Parse();
}

Task<> NotificationCenter::DownloadPlan(std::string url) {
    const auto request = Make<WebRequest>(std::move(url));
    co_await request->Send();
    // A failed request leaves the current plan and the stored file as they were.
    if (request->Result() != WebResult::Success) co_return Logger::LogError(request->Error());
    Files::Write(_planFile, request->Body());
    dataAsJson = request->Body();
    Parse();
}

// Drops the old plan first, so a failure never leaves it in use beside newer text. Text that is
// malformed or lacks one of the lists is cleared as well, which lets LoadPlan and ScheduleDay turn
// to the table.
void NotificationCenter::Parse() {
    _plan.reset();
    if (Trim(dataAsJson).empty()) return;
    try {
        auto parsed = FromJson<std::optional<NotificationData>>(Json::parse(dataAsJson));
        if (parsed && !(parsed->times && parsed->items)) return dataAsJson.clear();
        _plan = std::move(parsed);
    } catch (const std::exception& error) {
        dataAsJson.clear();
        Logger::LogError(error.what());
    }
}

void NotificationCenter::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleDay();
    } else {
        Notifications::CancelAll();
    }
}

void NotificationCenter::ScheduleDay() {
    // A pause can come before LoadPlan has run. The table is loaded synchronously, so the plan is
    // ready for the next line.
    if (!_plan && dataAsJson.empty()) LoadPlanFromTable();
    if (!_plan) return;
    // A quit can follow a pause, and without this each slot would then be scheduled twice.
    Notifications::CancelAll();

    const auto texts = InRandomOrder(*_plan->items);
    if (texts.empty()) return;
    const auto& slots = *_plan->times;
    // Texts differ until they run out, and each further slot gets the first one: four slots and
    // two texts give 0, 1, 0, 0.
    for (size_t i = 0; i < slots.size(); ++i) Schedule(slots[i], texts[i < texts.size() ? i : 0]);
}

}  // namespace Shell
