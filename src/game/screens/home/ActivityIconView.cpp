/*
 * Keeps one home icon in step with one event. SetActivityType takes the event, hooks the icon to
 * its signals and to the change of day, and starts loading the art; it leaves the marks and the
 * visibility to CheckActivityStatus, which the caller or a signal must run. Recycle, or the end of
 * the view, removes the handlers through _unsubscribe. _lastProgress holds the progress the ring
 * was last sent to, so that a later gain can be told from a new lap.
 */
#include "game/screens/home/ActivityIconView.h"

#include "core/resources/ResourceManager.h"
#include "core/resources/SpriteAtlasMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/RuntimeUtils.h"
#include "game/screens/home/UIActivityStartView.h"

namespace HotFix {
namespace {

using ShowType = ActivityBase::ActivityViewType;

constexpr int kLeftColumn = 1;  // TActivityRes::IconPosType
// The "+N" badge starts on the side that faces the middle of the screen.
constexpr Vec2 LeftDefaultAnchorPos{135, 0};
constexpr Vec2 RightDefaultAnchorPos{-135, 0};
// Both sides end at this x: the badge slides 175 units from the left default and 95 from the right
// one.
constexpr float kBadgeEndX = -40;

}  // namespace

void ActivityIconView::ParseComponentExt() {
    AddClickEvent(GetComponent<Button>(), &ActivityIconView::OnClick);
    WhenDestroyed([this] { ForgetActivity(); });
}

void ActivityIconView::RegisterUIEvent() {
    AddEventListener<ActivityIconView>(EventRefresh, {this, &ActivityIconView::OnEventRefresh});
}

// An icon that already follows an event has to go through Recycle first: _unsubscribe is replaced
// here, and the old handlers could no longer be removed.
void ActivityIconView::SetActivityType(EActivityType type) {
    _type = type;
    _activity = Root ? GlobalMgr::ActivityMgr().GetActivity(type) : nullptr;
    if (!_activity) return;
    Root->SetName(Format("uiActivityIcon{0}", NameOf(type)));

    const Action<> check{this, &ActivityIconView::CheckActivityStatus};
    const Action<ActivityBase::ViewChangeType> redraw{this, &ActivityIconView::OnViewStateChanged};
    PlayerTimeMgr* days = &GlobalMgr::PlayerTimeMgr();
    _activity->OnStateChanged.Add(check);
    _activity->OnViewStateChanged.Add(redraw);
    days->OnEnteredNextDay.Add(check);
    _unsubscribe = [=, activity = _activity] {
        activity.Get()->OnStateChanged.Remove(check);
        activity.Get()->OnViewStateChanged.Remove(redraw);
        days->OnEnteredNextDay.Remove(check);
    };

    _lastProgress = _activity->HasProgress() ? _activity->GetProgress() : 0;
    _uiProgressObj->SetActive(_activity->HasProgress());
    _uiImgProgress->SetFillAmount(_lastProgress);
    if (const TActivityRes* art = _activity->ConfigRes()) LoadArt(*art);
}

// The row is taken by value because the loads outlast the call.
Task<> ActivityIconView::LoadArt(TActivityRes art) {
    co_await WhileAlive(this);
    _activityIcon =
        co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/Componet/" + art.IconPrefab));
    if (_activityIcon) {
        _activityIcon->SetActive(true);
        _activityIcon->SetParent(Root);
        _activityIcon->SetPosition(_uiProgressObj->Position());
        _activityIcon->SetSiblingIndex(1);  // inside the ring, below the marks
    }
    if (art.AddScoreIcon.empty()) co_return;
    if (const Ref<Sprite> sprite = co_await SpriteAtlasMgr::Instance().LoadSprite(art.AddScoreIcon)) {
        _uiImgAddIcon->SetSprite(sprite);
    }
}

bool ActivityIconView::IsOnLeft() const {
    return _activity && _activity->ConfigRes() && _activity->ConfigRes()->IconPosType == kLeftColumn;
}

void ActivityIconView::CheckActivityStatus() {
    const bool shown = _activity && _activity->GetShowType() != ShowType::Hide;
    SetActive(shown);
    // A hidden icon stops before ShowGainedScore, so the gain is not reset and can still be shown
    // when the icon returns.
    if (!shown) return;
    RefreshActivityStatus();
    ShowGainedScore();
}

void ActivityIconView::RefreshActivityStatus() {
    if (!_activity) return;
    _uiNewObj->SetActive(!_activity->IsUnlock());
    _uiClaimObj->SetActive(_activity->ShowClaim());
    _uiRedPointObj->SetActive(_activity->ShowRedPoint());
    ShowRank();

    _uiCoolDownObj->SetActive(_activity->ShowCoolDown() || _activity->HasFailFinish());
    if (_activity->ShowCoolDown()) {
        StartCountDown();
    } else if (_activity->HasFailFinish()) {
        _uiTxtCoolDown->SetText("Finish");
    }
}

void ActivityIconView::ShowRank() {
    _uiRankObj->SetActive(_activity->ShowRank());
    if (_activity->ShowRank()) _uiTxtRank->SetText(std::to_string(_activity->GetRank()));
}

void ActivityIconView::StartCountDown() {
    _countDown.Stop();
    // RefreshActivityStatus is also the countdown's callback and can lead back here. With no time
    // left a fixed word is set and nothing is started, so that this does not go round again.
    if (_activity->GetRemainTime().Ticks <= 0) {
        return _uiTxtCoolDown->SetText(_activity->HasUnClaimReward() ? "Claim" : "Finish");
    }
    _countDown.Start(_uiTxtCoolDown, {_activity, &ActivityBase::GetRemainTime},
                     {this, &ActivityIconView::RefreshActivityStatus});
}

void ActivityIconView::ShowGainedScore() {
    const Ref<Node> badge = _uiImgAddIcon->GetNode();
    const int gain = _activity->AddTempScore();
    badge->SetActive(gain > 0);
    if (gain <= 0) return;

    // Tweens of an earlier gain may still be waiting out their delay and would move or fade the
    // badge again.
    Tween::KillSubtree(badge);
    badge->SetAnchoredPosition(IsOnLeft() ? LeftDefaultAnchorPos : RightDefaultAnchorPos);
    _uiTxtAddScore->SetText(Format("+{0}", gain));
    badge->SetLocalScale(0);
    badge->ScaleTo(1, 300ms);
    badge->AnchorMoveXTo(kBadgeEndX, 1s).SetDelay(600ms);
    for (const Ref<Graphic>& graphic : {Ref<Graphic>(_uiImgAddIcon), Ref<Graphic>(_uiTxtAddScore)}) {
        // An earlier run leaves both graphics at alpha 0, so they are brought back first. The
        // badge then slides and fades from 0.6 s to 1.6 s.
        graphic->FadeTo(1, 10ms);
        graphic->FadeTo(0, 1s).SetDelay(600ms);
    }

    _activity->ResetAddTempScore();
    if (_activity->HasProgress()) AdvanceRing();
}

void ActivityIconView::AdvanceRing() {
    const float progress = _activity->GetProgress();
    // Less progress than last time means the ring was filled in between: from 0.8 to 0.2 it runs
    // to 1, empties, and runs on to 0.2.
    const bool lapped = progress < std::exchange(_lastProgress, progress);
    const Ref<Image> ring = _uiImgProgress;
    const Tween fill = ring->FillTo(lapped ? 1 : progress, 1s).SetDelay(1s);
    if (!lapped) return;
    // Holds the ring and the number rather than the view, so it does not depend on the view still
    // being there.
    fill.OnComplete([ring, progress] {
        ring->SetFillAmount(0);
        ring->FillTo(progress, 1s).SetDelay(500ms);
    });
}

void ActivityIconView::OnViewStateChanged(ActivityBase::ViewChangeType change) {
    if (change == ActivityBase::ViewChangeType::Rank) return ShowRank();
    _uiRedPointObj->SetActive(_activity->ShowRedPoint());
}

void ActivityIconView::OnEventRefresh(const BaseEvent& event) {
    // The type in the event picks the icon that answers; the others ignore it.
    if (event.EventObj().TryAs<EActivityType>() == _type) RefreshActivityStatus();
}

void ActivityIconView::OnClick() {
    if (!_activity) return;
    const ShowType shown = _activity->GetShowType();
    if (shown == ShowType::PreUnlock || shown == ShowType::OpenCountDown) {
        UIDialogManager::Instance().Show<UIActivityStartView>(DialogAniType::MoveIn, {_type});
    } else {
        RuntimeUtils::ShowActivityView(_type);
    }
}

void ActivityIconView::Recycle() {
    // Empty after the first call, so a second Recycle does nothing.
    if (!_activity) return;
    if (_activityIcon) ResourceManager::CollectObj(std::exchange(_activityIcon, nullptr));
    _countDown.Stop();
    SetActive(false);
    ForgetActivity();
}

void ActivityIconView::ForgetActivity() {
    std::exchange(_unsubscribe, nullptr)();
    _activity = nullptr;
}

}  // namespace HotFix
