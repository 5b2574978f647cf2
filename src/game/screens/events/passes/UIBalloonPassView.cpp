/*
 * Shows one balloon pass as a page: progress at the top, and below it a list of levels whose
 * rewards are claimed one by one. `Open` runs the sequence: it plays the entrance, fills the fixed
 * parts, starts the list and only then moves it and attaches the marker. All state lives in
 * `_activity`; the paint methods read it afresh, so a claim changes the activity and then repaints
 * the list. Every skinned image goes through `Skin`, which derives the sprite's number from the
 * activity's type.
 */
#include "game/screens/events/passes/UIBalloonPassView.h"

#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

constexpr auto kEventName = "ballooncollect";
// Distance of the current row from the leading edge of the list when the page opens.
constexpr float kRestingOffset = 100;

// The sprite families that more than one node takes.
constexpr auto kBalloon = "collect_img_icon";
constexpr auto kGround = "collect_img_black";
constexpr auto kGroove = "collect_pgb_levelverticalBG";

}  // namespace

void UIBalloonPassView::ParseComponentExt() {
    AddClickEvent(_uiBtnInfo, &UIBalloonPassView::OnClickInfo);
    AddClickEvent(_uiBtnClose, {this, [this] { CloseSelf(); }});
    _activity = GlobalMgr::ActivityMgr().GetActivity<BalloonPassActivity>();
}

Task<> UIBalloonPassView::Open() {
    co_await WhileAlive(this);
    TrackOpening(kEventName, _activity->CurLevel(), *_activity);
    // All three passes are told, whichever of them the page is showing.
    GlobalMgr::ActivityMgr().GetActivity<BalloonPass1>()->FinishPush();
    GlobalMgr::ActivityMgr().GetActivity<BalloonPass2>()->FinishPush();
    GlobalMgr::ActivityMgr().GetActivity<BalloonPass3>()->FinishPush();
    co_await Enter();
    HideCounters();
    RefreshUI();

    _track->Start(Config().cfgTCollectBalloonReward.Count(), {.row = {this, &UIBalloonPassView::PaintRow},
                                                              .header = {this, &UIBalloonPassView::PaintHeader},
                                                              .footer = {this, &UIBalloonPassView::PaintFooter}});
    // Comes after `Start`, since the list has no items to move to before that.
    _track->JumpTo(_activity->ShowLevel() - 1, kRestingOffset);
    // The lambda holds the activity itself and not the page, so it adds no reference back to the
    // view.
    _track->UpdateStarPos(_uiProgressStar->GetNode(), [pass = _activity] { return pass->LastShowLevel(); });
    _countDown.EverySecond({this, &UIBalloonPassView::ShowTimeLeft});
    IntroduceMgr::Instance().ShowActivityIntroduce(_activity->Type(), true);
}

void UIBalloonPassView::RefreshUI() {
    const int collected = _activity->CurLevelExp(), needed = _activity->CurLevelExpLimit();
    if (const TActivityRes* res = _activity->ConfigRes()) _uiTxtTitle->SetText(LangMgr::GetTxt(res->EventName));
    // Levels count from 0 inside and from 1 on screen: level 4 reads "5". `PaintRow` does the same
    // with its ids.
    _uiTxtLevel->SetText(std::to_string(_activity->CurLevel() + 1));
    _uiTxtProgress->SetText(Format("{0}/{1}", collected, needed));
    // Both are cast because integer division would leave the bar empty until the level is full: 3
    // of 10 has to give 0.3, not 0.
    _uiSlider->SetValue(static_cast<float>(collected) / static_cast<float>(needed));

    Skin(_uiProgressStar, kBalloon);
    Skin(_uiImgTargetBalloon, kBalloon);
    Skin(_progress, "collect_img_levelBB");
    Skin(_uiProgressBackground, "collect_pgb_levelBG");
    Skin(_uiBG, kGround);
    Skin(_garden, "collect_img_garden");
    for (const Ref<Node>& stem : _bouquet->Children()) Skin(stem->Find<Image>("Balloon"), kBalloon);
}

void UIBalloonPassView::Skin(const Ref<Image>& image, std::string_view family) const {
    // The first pass gives 1, so its balloon is "collect_img_icon_1". The other passes must follow
    // it in the enum in the order of their sprite numbers.
    const int skin = ToInt(_activity->Type()) - ToInt(EActivityType::BalloonPass1) + 1;
    SetSprite(image, fmt::format("{}_{}", family, skin));
}

void UIBalloonPassView::PaintHeader(const Ref<Node>& header) {
    Skin(header->Find<Image>("ExpBarBG"), kGroove);
}

void UIBalloonPassView::PaintFooter(const Ref<Node>& footer) {
    Skin(footer->Find<Image>("Image"), kGround);
}

void UIBalloonPassView::PaintRow(const Ref<Node>& row, int id) {
    Skin(row->Find<Image>("Level"), "collect_img_level");
    Skin(row->Find<Image>("ExpBarBG"), kGroove);
    Skin(row->Find<Image>("ImageBg"), kGround);
    row->Find<Text>("uiTxtLevel")->SetText(std::to_string(id + 1));
    PassRow::FillSlots(row->Require("Normal/Rewards"), _activity->RewardOf(Config().cfgTCollectBalloonReward.At(id)));

    // The last level shown has neither badge: the marker stands there.
    const int shown = _activity->LastShowLevel();
    PassRow::ShowProgress(row, id, shown);
    row->Require("Level")->SetActive(id > shown);
    row->Require("PassedLevel")->SetActive(id < shown);

    using enum PassRow::Prize;
    // Whether a level has been reached is asked first, so the claimed flag matters only up to
    // `shown`. With `shown` at 4, row 5 is locked, while rows 0 to 4 are claimed or claimable.
    const PassRow::Prize prize = id > shown ? Locked : _activity->IsClaimedNormalReward(id) ? Claimed : Claimable;
    PassRow::ShowPrize(row->Require("Normal"), prize, {this, &UIBalloonPassView::Claim, id});
}

// The claim is recorded before the repaint, because `PaintRow` asks the activity whether to show
// the claim button or the claimed mark. The bubbles are made in between, from the slots as they
// were last painted.
void UIBalloonPassView::Claim(int id) {
    TrackLogic::TrackEventFinish(kEventName, id, 0);
    SoundExtend::PlaySound(SoundId::Click);
    _activity->ClaimNormalReward(id);
    PopNormalRewardItemsBubble(id);
    _track->Repaint();
}

void UIBalloonPassView::PopNormalRewardItemsBubble(int id) {
    constexpr float kRise = 100;
    const Ref<Node> row = _track->RowOf(id);
    // A row scrolled out of view has no node to rise from. The reward is claimed all the same.
    if (!row) return;
    for (const Ref<Node>& slot : row->Require("Normal/Rewards")->Children()) {
        // `FillSlots` hides the slots that have no reward.
        if (!slot->IsActive()) continue;
        std::string amount = slot->Find<Text>("Text")->text;
        // The slot's label is reused without its multiplication sign: "x5" becomes "+5".
        std::erase(amount, 'x');

        const Ref<Node> bubble = _uiBubbleItem->Clone(_uiBubbleArea);
        bubble->SetPosition(slot->Position() + Vec3(0, 0.03f, 0));
        bubble->Find<Image>("Icon")->SetSprite(slot->GetComponent<Image>()->sprite);
        bubble->Find<Text>("Count")->SetText("+" + amount);
        bubble->SetActive(true);
        // Relative, so the bubble rises 100 from where it was put and not to a height of 100. It
        // destroys itself at the end, as nothing else keeps track of it.
        bubble->LocalMoveYTo(kRise, 600ms).SetRelative().OnComplete([bubble] { Destroy(bubble); });
    }
}

void UIBalloonPassView::OnClickInfo() {
    IntroduceMgr::Instance().ShowActivityIntroduce(_activity->Type(), false);
}

void UIBalloonPassView::OnClosed() {
    // The base class finishes its own closing before the rest of the game is told to check for the
    // next push.
    EventPageView::OnClosed();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

}  // namespace HotFix
