// Keeps one window for each registered id and shows exactly one of them.
#pragma once

#include "framework/Singleton.h"
#include "framework/views/UIWindowBase.h"

namespace VFramework::HotFix {

class UIWindowManager : public Singleton<UIWindowManager> {
public:
    void Init();
    void InitCanvas() {}
    /// An id keeps its first registration.
    void RegisterWindow(uint32_t moduleId, Ref<UIWindowBase> uiWindow = nullptr);

    /// Empty for an id that is not registered or a window without a template.
    template <class T>
    Ref<T> OpenWindow(uint32_t windowId, const Args& args = {}) {
        return Open(windowId, &New<T>, args).template As<T>();
    }
    /// The old window stays on screen while the new one loads.
    template <class T>
    Task<Ref<T>> OpenAsyncWindow(uint32_t windowId, Args args = {}) {
        const Ref<UIWindowBase> window = co_await OpenAsync(windowId, &New<T>, args);
        co_return window.As<T>();
    }
    void CloseWindow(uint32_t windowId);

    /// The window, if it has been created.
    Ref<UIWindowBase> GetWindow(uint32_t windowId) const;
    /// Logs an error when it has not.
    template <class T>
    Ref<T> GetWindow(uint32_t windowId) const {
        return RequireWindow(windowId).As<T>();
    }
    const Ref<UIWindowBase>& CurrentWindow() const { return _currentWindow; }

    static float GetAdapterFactor();
    static bool FixedWithWidth() { return true; }

private:
    using Factory = Ref<UIWindowBase> (*)();
    template <class T>
    static Ref<UIWindowBase> New() {
        return Make<T>();
    }

    Ref<UIWindowBase> Open(uint32_t windowId, Factory make, const Args& args);
    Task<Ref<UIWindowBase>> OpenAsync(uint32_t windowId, Factory make, Args args);
    Task<> CreateAsync(uint32_t windowId, Factory make, Args args);
    Ref<UIWindowBase> RequireWindow(uint32_t windowId) const;
    bool CheckRegistered(uint32_t windowId) const;

    std::map<uint32_t, Ref<UIWindowBase>> _allWindows, _showWindows;
    std::map<uint32_t, Task<>> _creations;
    Ref<UIWindowBase> _currentWindow;
};

}  // namespace VFramework::HotFix
