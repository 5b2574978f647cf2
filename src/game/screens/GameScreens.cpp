/*
 * Turns each request made through the `Screens` interface into a call on the view that serves it.
 * Dialogs go through UIDialogManager, the home window through UIWindowManager, and the other
 * requests through functions of the view concerned. Nothing is kept here between calls: what a
 * view must know travels in its arguments, or the view reads it for itself. InstallGameScreens
 * puts the instance in place, after which callers need only the interface.
 */
#include "game/screens/GameScreens.h"

#include "game/contracts/Screens.h"
#include "game/screens/Prelude.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/economy/UIBundleOfferView.h"
#include "game/screens/economy/UIHeartInfoView.h"
#include "game/screens/economy/UINoADView.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/economy/UISuccessfulView.h"
#include "game/screens/events/chests/UIInfiniteRewardView.h"
#include "game/screens/events/passes/UIBalloonPassView.h"
#include "game/screens/events/passes/UIBattlePassView.h"
#include "game/screens/events/passes/UIRiseUpView.h"
#include "game/screens/events/ranked/UIBalloonChallengeView.h"
#include "game/screens/events/ranked/UIFireworkRushView.h"
#include "game/screens/events/ranked/UIScoreLeagueView.h"
#include "game/screens/events/treasure/UITreasureView.h"
#include "game/screens/home/UIActivityStartView.h"
#include "game/screens/home/UIBalloonHomeWindow.h"
#include "game/screens/level/UIBalloonGameWindow.h"
#include "game/screens/results/UIBoosterView.h"
#include "game/screens/shared/UINetworkTipsView.h"
#include "game/screens/shared/UIToastView.h"
#include "game/screens/shared/UITopBannerView.h"
#include "game/screens/shared/UITopHeartView.h"

namespace HotFix {
namespace {

// The unnamed namespace keeps this class out of reach elsewhere, except as a `Screens`.
class GameScreens : public Screens {
public:
    void OpenHome(const std::string& placement) override {
        // The window is found by its id, which UIWindowHelper::Init registers. The placement goes
        // along as argument 0.
        UIWindowManager::Instance().OpenWindow<UIBalloonHomeWindow>(UIWindowId::UI_HOME_BALLOON_WINDOW, {placement});
    }

    // Levels.
    void ShowBoosterPicker(const BoosterViewParam& param) override {
        UIDialogManager::Instance().Show<UIBoosterView>(DialogAniType::MoveIn, {param});
    }
    void OpenLevel(const StartGameEventParam& param) override { UIBalloonGameWindow::OpenLevel(param); }

    // The economy.
    void ShowHearts() override { UIDialogManager::Instance().Show<UIHeartInfoView>(DialogAniType::MoveIn); }
    void ShowShop(const ShopParam& param) override {
        UIDialogManager::Instance().Show<UIShopView>(DialogAniType::None, {param});
    }
    // Building this dialog saves the time of the showing, so the call has a lasting effect even if
    // the player closes it at once.
    void ShowNoAdsOffer() override { UIDialogManager::Instance().Show<UINoADView>(DialogAniType::MoveIn); }
    // Open reads the offer's type to choose between two dialogs, so `offer` must not be null.
    void ShowBundleOffer(const Ref<BundleData>& offer) override { UIBundleOfferView::Open(offer); }
    void ShowPurchaseSuccess() override { UISuccessfulView::Open(); }

    // Events.
    void ShowActivity(EActivityType type) override {
        UIDialogManager& dialogs = UIDialogManager::Instance();
        switch (type) {
            case EActivityType::Treasure: dialogs.Show<UITreasureView>(); break;
            case EActivityType::ScoreLeague: dialogs.Show<UIScoreLeagueView>(); break;
            case EActivityType::FireworkRush: dialogs.Show<UIFireworkRushView>(); break;
            case EActivityType::BalloonChallenge: dialogs.Show<UIBalloonChallengeView>(); break;
            case EActivityType::BattlePass: dialogs.Show<UIBattlePassView>(); break;
            // These three types share one dialog. It is opened without arguments, so it is not
            // told which of them was asked for.
            case EActivityType::BalloonPass1:
            case EActivityType::BalloonPass2:
            case EActivityType::BalloonPass3: dialogs.Show<UIBalloonPassView>(); break;
            case EActivityType::RiseUp: dialogs.Show<UIRiseUpView>(DialogAniType::FadeMoveIn); break;
            case EActivityType::InfiniteReward: dialogs.Show<UIInfiniteRewardView>(); break;
            // For a type not listed above nothing opens, and the caller gets no sign of it.
            default: break;
        }
    }
    void ShowActivityStart(EActivityType type, bool showTapHint) override {
        // Arguments go by position: the type is number 0 and the hint flag number 1, so their
        // order is part of the contract with the view.
        UIDialogManager::Instance().Show<UIActivityStartView>(DialogAniType::MoveIn, {type, showTapHint});
    }

    // The heads-up display.
    void Toast(const std::string& languageId) override { UIToastView::ShowByLanguageId(languageId); }
    void ShowNetworkTips() override { UINetworkTipsView::Show(); }
    void FlyItemToBanner(ItemID item) override { UITopBannerView::FlyItem(item); }
    void PushBanner(const std::vector<ETopBannerItem>& items) override { UITopBannerView::I()->Push(items); }
    Vec3 HeartIconWorldPos() const override { return UITopHeartView::HeartIconWorldPos(); }
};

}  // namespace

void InstallGameScreens() {
    // Ownership moves into `Screens`; no pointer stays behind here.
    Screens::Install(std::make_unique<GameScreens>());
}

}  // namespace HotFix
