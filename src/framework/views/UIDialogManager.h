// Shows dialogs one at a time. A dialog that has to make room is hidden and waits; when a dialog is closed through the
// manager, the one that has waited longest comes back. A dialog that has begun to close never waits or comes back.
#pragma once

#include "framework/Singleton.h"
#include "framework/views/UIDialogView.h"

namespace VFramework::HotFix {

class UIDialogManager : public Singleton<UIDialogManager> {
public:
    template <class T>
    Ref<T> Show(DialogAniType aniType = DialogAniType::None, const Args& args = {}) {
        const bool madeRoom = MakeRoom();
        const Ref<T> view = UIDialogView::Create<T>(args);
        Present(view, aniType, args, madeRoom);
        return view;
    }
    /// Closing an overlay this way also wakes a waiting dialog.
    void Close(const Ref<UIDialogView>& view, DialogAniType aniType = DialogAniType::None);

    /// The managed dialog on screen, if any.
    const Ref<UIDialogView>& CurrentView() const { return _currentView; }

private:
    friend class UIDialogView;

    /// Hides the current dialog; true when it now waits in the queue.
    bool MakeRoom();
    void Present(const Ref<UIDialogView>& view, DialogAniType aniType, const Args& args, bool madeRoom);
    void OnClosed(const Weak<UIDialogView>& closed);
    void Recover();
    void Dequeue(const Ref<UIDialogView>& view) { std::erase(_stackDialogs, view); }
    void Forget(const Ref<UIDialogView>& view);

    Ref<UIDialogView> _currentView;
    std::deque<Ref<UIDialogView>> _stackDialogs;  // first in, first out
};

}  // namespace VFramework::HotFix
