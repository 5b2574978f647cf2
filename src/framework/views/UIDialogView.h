// A view built from its own template, animated in and out, and destroyed when it closes. UIDialogManager shows dialogs
// one at a time; `UIDialogView::Create<T>(args)->Push()->Show()` shows one as an overlay outside that queue, and then
// OnActive does not run and the view-scoped listeners stay silent.
#pragma once

#include "framework/views/UIBaseView.h"

namespace Engine {
class Image;
}

namespace VFramework::HotFix {

ENUM(DialogAniType, None, FadeIn, FadeOut, MoveIn, MoveOut, FadeMoveIn, FadeMoveOut);

class UIDialogView : public UIBaseView {
public:
    /// A new T, bound to an instance of its template when that exists.
    template <class T>
    static Ref<T> Create(const Args& args = {}) {
        Ref<T> view = Make<T>();
        view->Build(args);
        return view;
    }

    /// Puts the dialog under `parent`, by default the middle layer.
    Ref<UIDialogView> Push(const Ref<Node>& parent = nullptr);
    /// Does nothing for a dialog that has begun to close, as one given bad arguments does inside Create.
    void Show(DialogAniType aniType = DialogAniType::None);
    /// A dialog closes once, and also gets there when it is hidden on the way.
    void Close(DialogAniType aniType = DialogAniType::None);

    /// From the moment Close is called.
    bool IsClosing() const { return _isClosing; }
    bool IgnoresClicks() const override { return IsPlaying || IsDestroyed(); }

    /// True while an opening or closing animation runs.
    bool IsPlaying = false;
    Action<> OnClosedEvent;

protected:
    explicit UIDialogView(std::string uiViewName) : _uiViewName(std::move(uiViewName)) {}

    virtual void OnShowing() { IsPlaying = true; }
    virtual void OnShowed() { IsPlaying = false; }
    virtual void OnClosing() { IsPlaying = true; }
    /// Runs OnClosedEvent and destroys the view.
    virtual void OnClosed();

    /// "uiMask" and "Root/Content", where the template has them; found before any hook runs.
    Ref<Image> _uiMask;
    Ref<Node> _uiContentNode;

private:
    friend class UIDialogManager;

    void Build(const Args& args);
    /// The tween whose end is the animation's end; no tween for a kind that is not an opening, or a closing.
    Tween AnimateIn(DialogAniType aniType);
    Tween AnimateOut(DialogAniType aniType);
    void StopAnimation();
    void FinishClosing();

    std::string _uiViewName;
    bool _isManaged = false, _isClosing = false, _isClosed = false;
};

}  // namespace VFramework::HotFix
