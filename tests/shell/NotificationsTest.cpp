/*
 * Checks what the notification centre hands to the phone when the app pauses, resumes or quits.
 * One recording object serves as both the notification and the device backend, and the tests read
 * the titles and times it holds. The plan comes from a shipped table unless a usable downloaded
 * file for the phone's language is present.
 */
#include "engine/platform/Notifications.h"

#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "shell/notifications/NotificationCenter.h"
#include "tests/support/TestApp.h"

namespace Shell {
namespace {

struct Phone : NotificationBackend, DeviceBackend {
    void Schedule(const Notification& notification, const std::string&) override { Scheduled.push_back(notification); }
    void CancelAll() override { Scheduled.clear(); }
    // Decides which download is looked up; TitlesWith writes its plan to the matching "_PT" file.
    SystemLanguage Language() override { return SystemLanguage::Portuguese; }

    std::vector<Notification> Scheduled;
};

class Reminders : public testing::Test {
protected:
    // Installs the backends before a centre exists. The shipped plan has three times but two
    // items, so items must repeat to fill the slots.
    Reminders() {
        Notifications::Install(phone);
        Device::Install(phone);
        app.Overlay("Configs/Config0/TNotificationData.json", R"({
            "times": [{"hour": 9, "minute": 59}, {"hour": 10, "minute": 0}, {"hour": 20, "minute": 30}],
            "items": [{"title": "a", "body": "A"}, {"title": "b", "body": "B"}]})");
    }

    /// The titles scheduled by a centre that finds this downloaded plan.
    std::string TitlesWith(std::string_view downloaded) {
        // Written before the centre is created, so that it finds the plan when it loads.
        Files::Write(app.DataFolder() / "NotificationData_PT.json", downloaded);
        const auto centre = NotificationCenter::Create();
        app.Frames(3);
        app.App().Quit();
        // Removes the centre so that the next call starts a new one with its own plan.
        Destroy(centre);
        return Titles();
    }
    std::string Titles() const {
        std::string titles;
        for (const auto& notification : phone->Scheduled) titles += notification.Title;
        return titles;
    }

    Testing::TestApp app;  // it is 10:00 on March 2
    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(Reminders, PausingSchedulesEachSlotAndResumingCancels) {
    NotificationCenter::Create();
    app.Run(1s);
    std::set<std::string> orders;
    for (int pause = 0; pause < 20; ++pause) {
        app.App().SetPaused(true);
        orders.insert(Titles());
        app.App().SetPaused(false);
        ASSERT_EQ(Titles(), "");
    }
    // The two items alternate over the three slots and either may come first; twenty pauses must
    // show both orders.
    EXPECT_THAT(orders, testing::ElementsAre("aba", "bab"));

    app.App().SetPaused(true);
    StringList times;
    for (const auto& notification : phone->Scheduled) times.push_back(notification.FireTime.ToString());
    // At 10:00 the 9:59 slot has passed and moves to tomorrow, while the current minute still
    // counts as today. The list follows the plan, not the firing times.
    EXPECT_EQ(times, (StringList{"2026-03-03T09:59:00", "2026-03-02T10:00:00", "2026-03-02T20:30:00"}));
    // 1445 minutes are one day and five minutes.
    EXPECT_EQ(phone->Scheduled.at(0).RepeatInterval, TimeSpan::FromMinutes(1445));
}

TEST_F(Reminders, ADownloadedPlanWinsUnlessItIsUnusable) {
    EXPECT_EQ(TitlesWith(R"({"times": [{"hour": 8}], "items": [{"title": "olá"}]})"), "olá");
    // An empty item list is a usable plan for no reminders. The line before left a title
    // scheduled, so the empty result also shows that old reminders are cancelled.
    EXPECT_EQ(TitlesWith(R"({"times": [{"hour": 8}], "items": []})"), "");
    // Without items, or with an item of the wrong kind, the shipped plan with its three slots is
    // used instead.
    EXPECT_EQ(TitlesWith(R"({"times": [{"hour": 8}]})").size(), 3u);
    EXPECT_EQ(TitlesWith(R"({"times": [{"hour": 8}], "items": [3]})").size(), 3u);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Shell
