/*
 * Keeps one managed dialog current and the hidden ones in a queue. Showing calls MakeRoom, creates
 * the dialog and hands it to Present; closing attaches OnClosed, which lets Recover wake the next
 * in line.
 */
#include "framework/views/UIDialogManager.h"

namespace VFramework::HotFix {

bool UIDialogManager::MakeRoom() {
    const Ref<UIDialogView> former = std::exchange(_currentView, nullptr);
    if (!former) return false;
    former->SetActive(false);
    // A dialog that is already closing is hidden but not queued, so the caller has nobody to bring
    // back.
    if (former->IsClosing()) return false;
    _stackDialogs.push_back(former);
    return true;
}

void UIDialogManager::Present(const Ref<UIDialogView>& view, DialogAniType aniType, const Args& args, bool madeRoom) {
    view->_isManaged = true;
    if (!view->Root || view->IsClosing()) {
        // It never reached the screen, so nobody is left hidden on its account.
        if (madeRoom && !_currentView) Recover();
        return;
    }
    MakeRoom();  // Creating it may have shown another.
    _currentView = view;
    view->Push()->Show(aniType);
    view->SetActive(true, args);
}

void UIDialogManager::Close(const Ref<UIDialogView>& view, DialogAniType aniType) {
    if (!view) return;
    // Set before closing, because a close without animation finishes inside the call. The weak
    // reference keeps the view from owning itself through its own event.
    view->OnClosedEvent = {this, &UIDialogManager::OnClosed, Weak<UIDialogView>(view)};
    view->Close(aniType);
}

void UIDialogManager::OnClosed(const Weak<UIDialogView>& closed) {
    // Closing a managed dialog that is not current leaves the one on screen alone.
    if (!closed->_isManaged || closed.Lock() == _currentView) Recover();
}

void UIDialogManager::Recover() {
    _currentView = nullptr;
    // Skips entries whose dialog has been destroyed in the meantime.
    while (!_currentView && !_stackDialogs.empty()) {
        _currentView = std::move(_stackDialogs.front());
        _stackDialogs.pop_front();
    }
    if (const Ref<UIDialogView> woken = _currentView) woken->SetActive(true);
}

void UIDialogManager::Forget(const Ref<UIDialogView>& view) {
    // Reached on a direct close too, where no dialog is woken.
    if (view == _currentView) _currentView = nullptr;
}

}  // namespace VFramework::HotFix
