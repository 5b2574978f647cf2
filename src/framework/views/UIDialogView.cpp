/*
 * Creates a dialog from its template and carries it through showing and closing. Build loads and
 * binds, Show and Close start an animation, and OnShowed or FinishClosing follows when it
 * completes, or at once when there is none. _isClosing is set when closing begins and _isClosed
 * when it ends, so each stage runs once even if Close is called repeatedly.
 */
#include "framework/views/UIDialogView.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/views/UIDialogManager.h"

namespace VFramework::HotFix {
namespace {

const Vec3 kDropStart{0, 150, 0};
constexpr float kOffScreenY = 2000;
constexpr float kLiftedY = 80;

/// A template that was not found stays as an empty entry, so it is asked for only once.
struct UIAssets : std::unordered_map<std::string, Ref<Template>> {};

}  // namespace

void UIDialogView::Build(const Args& args) {
    const auto [entry, isNew] = Single<UIAssets>().try_emplace(_uiViewName);
    Ref<Template>& source = entry->second;
    if (isNew)
        source = ResourceManager::LoadAssetSync<Template>(ResPathUtils::GetTemplatePath("UI/UIDialog/" + _uiViewName));
    // Root stays empty, which is how UIDialogManager::Present recognises a dialog that could not
    // be made.
    if (!source) return;
    // Made under the canvas from the start, so that its rectangles already have their size while it is bound.
    const Ref<Node> root = source->Instantiate(UIRoot::Instance()->UIRootMiddle);
    // Looked up before BindView, since the hooks it runs may already show or close the dialog.
    _uiMask = root->Find<Image>("uiMask");
    _uiContentNode = root->Find("Root/Content");
    BindView(root, args);
}

Ref<UIDialogView> UIDialogView::Push(const Ref<Node>& parent) {
    SetParent(parent ? parent : UIRoot::Instance()->UIRootMiddle);
    if (Root) Root->SetAsLastSibling();
    return this;
}

void UIDialogView::Show(DialogAniType aniType) {
    if (_isClosing) return;
    OnShowing();
    // An empty tween does not accept the callback, so OnShowed is called directly.
    if (!AnimateIn(aniType).OnComplete({this, &UIDialogView::OnShowed})) OnShowed();
}

void UIDialogView::Close(DialogAniType aniType) {
    if (_isClosed || IsDestroyed()) return;
    const Ref<UIDialogView> self = this;
    // A second Close skips this block but still picks an animation anew: Close(None) during a
    // fade-out ends the dialog immediately.
    if (!std::exchange(_isClosing, true)) {
        UIDialogManager::Instance().Dequeue(self);
        OnClosing();
    }
    if (!AnimateOut(aniType).OnComplete({this, &UIDialogView::FinishClosing})) FinishClosing();
}

void UIDialogView::FinishClosing() {
    // Both a tween and a later Close can get here; only the first one counts.
    if (std::exchange(_isClosed, true)) return;
    OnClosed();
    // Comes after OnClosed, because the manager's handler compares the closed dialog with
    // _currentView to decide whether to wake another. If one was woken, Forget leaves it in place.
    UIDialogManager::Instance().Forget(this);
}

void UIDialogView::OnClosed() {
    IsPlaying = false;
    // Destroys the dialog after the event has run, even if a handler throws.
    const ScopeExit destroy([this] { Destroy(this); });
    std::exchange(OnClosedEvent, nullptr)();
}

void UIDialogView::StopAnimation() {
    // Ends movement and fading alike, so a dialog closed while still appearing is not pulled two
    // ways.
    _uiContentNode->KillTweens();
    Tween::KillAll(_uiContentNode->GetComponent<CanvasGroup>());
}

Tween UIDialogView::AnimateIn(DialogAniType aniType) {
    using enum DialogAniType;
    // None or a closing type gives an empty tween, and so does a template without a content node.
    if (!_uiContentNode || (aniType != MoveIn && aniType != FadeIn && aniType != FadeMoveIn)) return {};
    StopAnimation();
    if (aniType != FadeIn) _uiContentNode->SetLocalPosition(kDropStart);
    if (aniType == MoveIn) return _uiContentNode->LocalMoveYTo(0, 350ms).SetEase(Ease::OutBack);

    _uiContentNode->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    if (aniType == FadeIn) return _uiContentNode->FadeTo(1, 500ms).SetEase(Ease::Linear);

    _uiContentNode->LocalMoveYTo(0, 300ms);
    if (_uiMask) {
        Tween::KillAll(_uiMask);
        // Reads the mask's own alpha as the target and sets it to 0 in one step: a mask of 0.6
        // starts at 0 and fades back to 0.6.
        _uiMask->FadeTo(std::exchange(_uiMask->color.a, 0), 300ms);
    }
    // The longest of the three tweens is returned, so OnShowed waits until the move and the mask,
    // at 300 ms each, are done.
    return _uiContentNode->FadeTo(1, 500ms);
}

Tween UIDialogView::AnimateOut(DialogAniType aniType) {
    using enum DialogAniType;
    if (!_uiContentNode || (aniType != MoveOut && aniType != FadeOut && aniType != FadeMoveOut)) return {};
    StopAnimation();
    // InBack dips slightly the other way before the content leaves upwards.
    if (aniType == MoveOut) return _uiContentNode->LocalMoveYTo(kOffScreenY, 500ms).SetEase(Ease::InBack);
    if (aniType == FadeOut) return _uiContentNode->FadeTo(0, 300ms).SetEase(Ease::Linear);

    _uiContentNode->LocalMoveYTo(kLiftedY, 300ms);
    if (_uiMask) {
        Tween::KillAll(_uiMask);
        _uiMask->FadeTo(0, 300ms);
    }
    // All three tweens last 300 ms, so waiting for this one covers the others before the dialog is
    // destroyed.
    return _uiContentNode->FadeTo(0, 300ms);
}

}  // namespace VFramework::HotFix
