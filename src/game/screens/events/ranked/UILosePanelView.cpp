/*
 * Fills the lose panel from its Param and hands control back to the caller when the player leaves.
 * Both buttons lead to Leave, which runs the caller's callback and then closes the panel.
 */
#include "game/screens/events/ranked/UILosePanelView.h"

#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/events/ranked/LeagueTier.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

// An event added to the lose panel needs a case here, or Refresh throws. The league's icon depends
// on its current tier; the others are fixed.
std::string IconOf(EActivityType type) {
    switch (type) {
        case EActivityType::ScoreLeague:
            return LeagueTier(GlobalMgr::ActivityMgr().GetActivity<ScoreLeagueActivity>()->LeagueType()).Cup();
        case EActivityType::PlaneRace: return "airracing_img_titleair";
        case EActivityType::FireworkRush: return "icon_firework";
        case EActivityType::BalloonChallenge: return "balloon_img_3balloon";
        case EActivityType::Charts: return "rank_img_podium";
        default: throw std::out_of_range(fmt::format("The event {} has no lose panel", ToInt(type)));
    }
}

}  // namespace

void UILosePanelView::ParseComponentExt() {
    AddClickEvent(_uiBtnContinue, &UILosePanelView::Leave);
    AddClickEvent(_uiClose, &UILosePanelView::Leave);
    // The callback holds the screen that opened this panel.
    WhenDestroyed([this] { _param.OnClose = nullptr; });
}

void UILosePanelView::Refresh(const Args& args) {
    const auto param = args.Find<Param>(0);
    if (!param) return Close();
    _param = *param;
    SetSprite(_uiImgActivity, IconOf(_param.ActivityType));
    _uiImgActivity->SetNativeSize();

    // Rank 100 with ShowPlus reads "100+", and the same text goes into the description. Without a
    // config entry the description keeps its former text.
    const std::string place = std::to_string(_param.PlayerRank) + (_param.ShowPlus ? "+" : "");
    _uiTxtLoseRank->SetText(place);
    if (const TActivityRes* texts = GlobalMgr::ActivityMgr().GetActivity(_param.ActivityType)->ConfigRes()) {
        _uiTxtLoseDes->SetText(Format(LangMgr::GetTxt(texts->LoseDes), place));
    }
}

void UILosePanelView::Leave() {
    // Closes on the way out, after the callback and even if that throws. The callback is taken out
    // of _param before it runs.
    const ScopeExit close({this, [this] { Close(); }});
    std::exchange(_param.OnClose, nullptr)();
}

}  // namespace HotFix
