// The real level window on the shipped levels, with ways to tap by kind.
#pragma once

#include "core/ui/UIRoot.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/offers/BundleDataModel.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/shared/UIGuideView.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {

class LevelWindowTest : public SharedScreensTest {
protected:
    /// Plain balloons of six kinds, and no guide.
    static constexpr int kPlainLevel = 8;

    void TearDown() override { window = nullptr; }

    /// Opens the level and runs until it is the player's turn.
    void Start(int level = kPlainLevel) {
        if (!window) {
            UIWindowHelper::Init();
            BundleDataModel::Instance().Init();
            GlobalMgr::Init();
            UIGuideView::Preload();
        }
        DB::User().Level = level;
        window = UIBalloonGameWindow::OpenLevel({level, LevelType::Main, "main"});
        AwaitTurn();
    }
    void AwaitTurn() {
        ASSERT_TRUE(app.RunUntil([&] { return window->CanRotate; }));
    }

    UIBalloonGameControl& Game() const { return window->Control(); }
    std::string TopText(const std::string& path) const { return TextAt(window->Root, "uiSafeArea/uiTop/" + path); }
    static std::string Dialog() {
        const auto dialog = UIDialogManager::Instance().CurrentView();
        return dialog ? dialog->Root->Name() : "";
    }
    static void CloseDialog() { UIDialogManager::Instance().Close(Ref(UIDialogManager::Instance().CurrentView())); }

    /// The board's kinds, in rising order.
    IntList Kinds() const {
        std::set<int> kinds;
        for (const Ref<Balloon>& balloon : Game().Layers) kinds.insert(balloon->BalloonID());
        return {kinds.begin(), kinds.end()};
    }
    void Tap(int kind, int count = 1) const {
        for (const Ref<Balloon>& balloon : Game().GetBalloonsById(kind, count))
            window->Bar().OnClickBalloon(balloon, true);
    }
    void TapTriple() const { Tap(Kinds().front(), TripleSize); }
    /// Taps a triple and runs until it has left the bar.
    void PopTriple() {
        const int popped = Game().DeleteBalloonCount;
        TapTriple();
        ASSERT_TRUE(app.RunUntil([&] { return Game().DeleteBalloonCount > popped; }));
    }
    void PopUntilLeft(size_t balloons) {
        while (Game().Layers.size() > balloons && !HasFailure()) PopTriple();
    }
    /// The balloons are still in the air afterwards.
    void FillBar() const {
        const IntList kinds = Kinds();
        for (int i = 0; i < UIBalloonGameControl::SlotCount; ++i) Tap(kinds.at(i / 2));
    }

    Ref<UIBalloonGameWindow> window;
};

}  // namespace HotFix
