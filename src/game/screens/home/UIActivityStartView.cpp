/*
 * Fills one dialog for whichever event it is given and leads the player on from there. OnActive
 * stores the type and the event, and Present loads the art and texts behind a hidden root before
 * it shows the unlocked or the locked form. The buttons work on the stored event. Closing asks for
 * the next pop-up, while starting joins the event and opens the screen that follows.
 */
#include "game/screens/home/UIActivityStartView.h"

#include "core/localization/LanguageText.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SpriteAtlasMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/player/models/HeartDataModel.h"
#include "game/screens/events/UIGetInfiniteHeartView.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

struct PassArt {
    EActivityType pass;
    const char* badge;
    const char* prize;
};

// An event that is not listed here is treated as no balloon pass, and both pass images are hidden
// for it.
constexpr std::array<PassArt, 3> kPassArt{{
    {EActivityType::BalloonPass1, "collect_img_unicorn", "collect_img_prize_1"},
    {EActivityType::BalloonPass2, "collect_img_doubleXI", "collect_img_prize_2"},
    {EActivityType::BalloonPass3, "collect_img_constellation", "collect_img_prize_3"},
}};

}  // namespace

void UIActivityStartView::ParseComponentExt() {
    AddClickEvent(_closeBtn, &UIActivityStartView::OnClose);
}

void UIActivityStartView::OnActive(const Args& args) {
    const auto type = args.Find<EActivityType>(0);
    if (!type) return;  // Woken after another dialog, it keeps what it shows.
    _activityType = *type;
    _activity = GlobalMgr::ActivityMgr().GetActivity(*type);
    // A missing second argument counts as no finger. If the manager has no such event, nothing is
    // presented.
    if (_activity) Present(args.Find<bool>(1).value_or(false));
}

Task<> UIActivityStartView::Present(bool showFinger) {
    co_await WhileAlive(this);
    // Hidden while the art loads, so that the player does not see a half-filled dialog.
    Root->SetActive(false);
    UITopBannerView::I()->SetShopActive(false);

    const TActivityRes* res = _activity->ConfigRes();
    // Not awaited, so a slow picture does not hold the dialog back and may appear after it. The
    // pass art below is awaited.
    if (res && !res->StartViewIcon.empty()) LoadPicture(res->StartViewIcon);
    TrackWaiting();
    co_await ShowPassArt();
    // Without a resource row, the title and the description keep the text they already have.
    if (res) {
        _titleText->SetText(LangMgr::GetTxt(res->EventName));
        _desText->SetText(LangMgr::GetTxt(res->EventDesc));
    }

    co_await NextFrame();
    // If a newer dialog has come meanwhile, the manager shows this one when its turn returns.
    Root->SetActive(UIDialogManager::Instance().CurrentView().Get() == this);
    if (_activity->IsUnlock()) {
        ShowUnlocked(showFinger);
    } else {
        ShowLocked();
    }
}

// The name is taken by value because the caller does not wait, and a reference might not last
// through the load.
Task<> UIActivityStartView::LoadPicture(std::string name) {
    co_await WhileAlive(this);
    const Ref<Sprite> picture = co_await ResourceManager::LoadAssetAsync<Sprite>("ActivityIcon/" + name + ".png");
    // After a failed load the image is left as it was; it is enabled only once it has a picture to
    // show.
    if (!picture) co_return;
    _icon->SetSprite(picture);
    _icon->SetEnabled(true);
}

Task<> UIActivityStartView::ShowPassArt() {
    co_await WhileAlive(this);
    const auto art = std::ranges::find(kPassArt, _activityType, &PassArt::pass);
    const bool isPass = art != kPassArt.end();
    _uiImgBalloonPassIcon->GetNode()->SetActive(isPass);
    _uiImgBalloonPassPrize->GetNode()->SetActive(isPass);
    if (!isPass) co_return;
    // `art` points into a constant array, so it stays valid across both waits.
    _uiImgBalloonPassIcon->SetSprite(co_await SpriteAtlasMgr::Instance().LoadSprite(art->badge));
    _uiImgBalloonPassPrize->SetSprite(co_await SpriteAtlasMgr::Instance().LoadSprite(art->prize));
}

void UIActivityStartView::TrackWaiting() {
    if (_activityType == EActivityType::FireworkRush) {
        TrackLogic::TrackEventInfo("fireworks_rush", 1, "waiting", _activity->GetRank());
    } else if (_activityType == EActivityType::BalloonChallenge) {
        TrackLogic::TrackEventInfo("balloon_challenge", 1, "waiting", _activity->GetRank());
    }
}

void UIActivityStartView::ShowUnlocked(bool showFinger) {
    // Set only in the unlocked form. A player who sees the locked one can therefore still be
    // offered the event after reaching its level.
    DB::ActivityData().ActivityStartPushStatus.Set(ToInt(_activityType), true);
    _startBtn->GetNode()->SetActive(true);
    _uiFingerClick->SetActive(showFinger);
    // Start gets its handler here and not in ParseComponentExt, so in the locked form it leads
    // nowhere.
    AddClickEvent(_startBtn, &UIActivityStartView::OnStart);
    ShowTimeAndLives();
}

void UIActivityStartView::ShowLocked() {
    _lockContent->SetActive(true);
    // The label's own text is the format. It has to stop following the language, which would bring that back.
    const Ref<LanguageText> localized = _unlockLevelText->GetComponent<LanguageText>();
    localized->SetText();
    localized->SetLanguageID("");
    // The translated format has to be in the label before it is read here. A text such as "Level
    // {0}" with level 25 becomes "Level 25", and the placeholder is then gone from the label.
    _unlockLevelText->SetText(Format(_unlockLevelText->GetText(), _activity->Config().UnlockLevel));
    // These two events show their time left even while locked; for the others the timer is hidden.
    if (_activityType == EActivityType::FireworkRush || _activityType == EActivityType::Treasure) {
        ShowTimeAndLives();
    } else {
        _uiTimerObject->SetActive(false);
    }
}

void UIActivityStartView::ShowTimeAndLives() {
    _uiTimerObject->SetActive(true);
    KeepTimeFresh();
    // The same condition decides in OnStart whether lives are granted, so the badge promises only
    // what Start gives.
    _uiInfiniteHeart->SetActive(_activity->Config().InfiniteHeart > 0);
}

Task<> UIActivityStartView::KeepTimeFresh() {
    co_await WhileAlive(this);
    // The loop has no exit of its own and relies on WhileAlive to end it with the view. The wait
    // for the next frame is what lets the rest of the game run.
    while (true) {
        _timerText->SetText(_activity->GetRemainTimeFormat());
        co_await NextFrame();
    }
}

void UIActivityStartView::OnClose() {
    UITopBannerView::I()->SetShopActive(true);
    UIDialogManager::Instance().Close(this);
    // Sent after Close, so that a pop-up opened in response does not find this dialog still open.
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

void UIActivityStartView::OnStart() {
    // With 30 minutes configured, the time is added and the infinite heart screen follows. With 0,
    // the event's own screen opens directly.
    const int minutes = _activity->Config().InfiniteHeart;
    if (minutes > 0) {
        HeartDataModel::Instance().AddHeartInfiniteTime(minutes, ItemPlacement::activityrefill,
                                                        /*dispatchEvent=*/false);
    }
    // The event is joined before either of the next screens opens, so both find it already joined.
    _activity->ManualJoining();
    UIDialogManager::Instance().Close(this);
    if (minutes > 0) {
        UIDialogManager::Instance().Show<UIGetInfiniteHeartView>(DialogAniType::None, {_activity});
    } else {
        RuntimeUtils::ShowActivityView(_activityType);
    }
}

}  // namespace HotFix
