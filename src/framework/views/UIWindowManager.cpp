/*
 * Opens, switches and closes windows by id. _allWindows tells which ids are registered, while
 * _showWindows holds the windows already built, hidden ones included. Both ways of opening end in
 * Open, which hides the current window, builds the requested one if needed and makes it current.
 * OpenAsync has it built beforehand, so that Open finds it ready.
 */
#include "framework/views/UIWindowManager.h"

#include "core/Logger.h"
#include "engine/App.h"

namespace VFramework::HotFix {

void UIWindowManager::Init() {
    _currentWindow = nullptr;
    _allWindows.clear();
    _showWindows.clear();
}

void UIWindowManager::RegisterWindow(uint32_t moduleId, Ref<UIWindowBase> uiWindow) {
    if (!_allWindows.emplace(moduleId, std::move(uiWindow)).second) {
        Logger::LogMagenta(fmt::format("重复注册Module, window id:{}", moduleId));
    }
}

bool UIWindowManager::CheckRegistered(uint32_t windowId) const {
    if (_allWindows.contains(windowId)) return true;
    Logger::LogError(fmt::format("打开Window失败，windowId:{}未注册", windowId));
    return false;
}

Ref<UIWindowBase> UIWindowManager::Open(uint32_t windowId, Factory make, const Args& args) {
    if (!CheckRegistered(windowId)) return nullptr;
    // Also applies when the requested window is the current one, which is then hidden and shown
    // again with the new args.
    if (_currentWindow) _currentWindow->Hide();
    if (!GetWindow(windowId)) {
        const Ref<UIWindowBase> window = make();
        window->Build(args);
        _showWindows[windowId] = window;
    }
    _currentWindow = GetWindow(windowId);
    return _currentWindow->Open(args);
}

Task<Ref<UIWindowBase>> UIWindowManager::OpenAsync(uint32_t windowId, Factory make, Args args) {
    if (!CheckRegistered(windowId)) co_return nullptr;
    if (!GetWindow(windowId)) {
        // A second request for a window that is still loading shares that load.
        if (!_creations[windowId].IsPending()) _creations[windowId] = CreateAsync(windowId, make, args);
        // Callers that share a load each go on to Open with their own args, but the window is
        // built with those of the first.
        co_await Task<>(_creations[windowId]);
    }
    co_return Open(windowId, make, args);
}

Task<> UIWindowManager::CreateAsync(uint32_t windowId, Factory make, Args args) {
    const Ref<UIWindowBase> window = make();
    co_await window->BuildAsync(args);
    // Stored only after the build has finished, so GetWindow does not hand out a window that is
    // still loading.
    _showWindows[windowId] = window;
}

void UIWindowManager::CloseWindow(uint32_t windowId) {
    if (!CheckRegistered(windowId)) return;
    // Leaves the map before it closes, so the next Open builds a new window.
    if (const auto entry = _showWindows.extract(windowId); entry && entry.mapped()) entry.mapped()->Close();
}

Ref<UIWindowBase> UIWindowManager::GetWindow(uint32_t windowId) const {
    const auto entry = _showWindows.find(windowId);
    return entry == _showWindows.end() ? nullptr : entry->second;
}

Ref<UIWindowBase> UIWindowManager::RequireWindow(uint32_t windowId) const {
    Ref<UIWindowBase> window = GetWindow(windowId);
    if (!window) Logger::LogError(fmt::format("打开Window失败，windowId:{}未初始化", windowId));
    return window;
}

// A screen 1536 wide gives 768 / 1536 = 0.5.
float UIWindowManager::GetAdapterFactor() {
    constexpr float kReferenceWidth = 768;
    return kReferenceWidth / static_cast<float>(Screen::Width());
}

}  // namespace VFramework::HotFix
