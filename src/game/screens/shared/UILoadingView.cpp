/*
 * Keeps the curtain up for LoadDuration and then lets it go in one of two ways. With IsHide set,
 * CloseWhenDue withdraws it and opens the next window. Otherwise both the timer and Hide must have
 * come, in either order, and the later one runs the callback. Two flags remember which came first,
 * and Show clears them for each showing.
 */
#include "game/screens/shared/UILoadingView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "game/contracts/Screens.h"
#include "game/player/DB.h"
#include "game/screens/UIWindowHelper.h"

namespace HotFix {
namespace {

// Weak, so this record does not keep the view alive.
struct TheCurtain {
    Weak<UILoadingView> view;
};

/// A copy that takes no taps parts the clouds over the new window, so the curtain itself is gone on time.
void PartClouds(const Ref<Node>& curtain) {
    constexpr auto kClip = "leave";
    const Ref<Node> copy = curtain->Clone(curtain->Parent());
    copy->SetName("PartingClouds");
    copy->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    const Ref<Animator> animator = copy->GetComponent<Animator>();
    // The curtain's own animator is off while it waits for Hide, and the copy may have taken that
    // over.
    animator->SetEnabled(true);
    animator->Play(kClip);
    Tween::DelayedCall(animator->ClipLength(kClip), [copy] { Destroy(copy); }).SetLink(copy);
}

}  // namespace

UILoadingView::UILoadingView()
    : UIDialogView("uiLoading"), _uiEff(this, "Root/Content/uiTxtLoading/uiEff"), _anim(this, "") {}

UILoadingView::~UILoadingView() = default;

Ref<UILoadingView> UILoadingView::I() {
    return Single<TheCurtain>().view.Lock();
}

void UILoadingView::ParseComponentExt() {
    Single<TheCurtain>().view = this;
}

void UILoadingView::Show(const Param& param) {
    _isComplete = _isAnimComplete = false;
    SetActive(true, {param});
    _uiEff->SetAnimation(0, "animation", false);
}

void UILoadingView::OnActive(const Args& args) {
    Root->SetAsLastSibling();
    _params = args.Get<Param>(0);
    _anim->SetEnabled(_params.IsHide);
    _showing.Renew();  // The wait of an earlier showing must not end this one.
    CloseWhenDue(_showing.Token());
}

Task<> UILoadingView::CloseWhenDue(CancelToken showing) {
    co_await Delay(LoadDuration, showing);
    if (_params.IsHide) {
        Withdraw();
        ChangeScene();
    } else if (_isComplete) {
        HideAndCallBack();
    } else {
        // Hide after 0.5 seconds sets _isComplete, and the curtain leaves at 1.3; Hide after 2
        // seconds finds this flag and ends it at once.
        _isAnimComplete = true;
    }
}

void UILoadingView::Hide() {
    if (std::exchange(_isAnimComplete, false)) return HideAndCallBack();
    _isComplete = true;
}

void UILoadingView::HideAndCallBack() {
    Withdraw();
    // The callback is taken out before it runs, so one that shows the curtain again does not lose
    // the new callback.
    std::exchange(_params.Callback, nullptr)();
}

void UILoadingView::Withdraw() {
    // Copied while the curtain is still active, or the copy would be inactive too.
    PartClouds(Root);
    SetActive(false);
}

void UILoadingView::ChangeScene() {
    if (_params.WindowId == UIWindowId::UI_GAME_SKYBURST) {
        Screens::I().OpenLevel({.Level = DB::User().Level, .Type = LevelType::Main, .Placement = _params.Placement});
    } else {
        // An id other than the home window's also leads home, but its placement is replaced by
        // "normal".
        Screens::I().OpenHome(_params.WindowId == UIWindowId::UI_HOME_BALLOON_WINDOW ? _params.Placement : "normal");
    }
}

}  // namespace HotFix
