#include "game/screens/GameScreens.h"

#include "game/contracts/Screens.h"
#include "game/screens/Prelude.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/home/UIActivityStartView.h"
#include "game/screens/home/UIBalloonHomeWindow.h"
#include "game/screens/shared/UINetworkTipsView.h"
#include "game/screens/shared/UIToastView.h"
#include "game/screens/shared/UITopBannerView.h"
#include "game/screens/shared/UITopHeartView.h"

namespace HotFix {
namespace {

class GameScreens : public Screens {
public:
    void OpenHome(const std::string& placement) override {
        UIWindowManager::Instance().OpenWindow<UIBalloonHomeWindow>(UIWindowId::UI_HOME_BALLOON_WINDOW, {placement});
    }

    // Levels.

    // The economy.

    // Events.

    void ShowActivityStart(EActivityType type, bool showTapHint) override {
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
    Screens::Install(std::make_unique<GameScreens>());
}

}  // namespace HotFix
