#pragma once

#include "framework/views/UIWindowManager.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

namespace UIWindowId {
inline constexpr uint32_t UI_HOME_BALLOON_WINDOW = 1;
inline constexpr uint32_t UI_GAME_SKYBURST = 40;
}  // namespace UIWindowId

/// Makes the game's two windows known to the window manager, which creates each when it is first opened.
class UIWindowHelper {
public:
    static void Init() {
        UIWindowManager::Instance().Init();
        RegisterUIModule(UIWindowId::UI_HOME_BALLOON_WINDOW, nullptr);
        RegisterUIModule(UIWindowId::UI_GAME_SKYBURST, nullptr);
    }
    static void RegisterUIModule(uint32_t moduleId, Ref<UIWindowBase> window) {
        UIWindowManager::Instance().RegisterWindow(moduleId, std::move(window));
    }
};

}  // namespace HotFix
