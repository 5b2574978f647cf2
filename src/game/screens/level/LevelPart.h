/// The base of the level window's parts. Each is a view on the window's own root, so it binds the nodes it needs by
/// their full paths, and reaches the rules and its sibling parts through the window.
#pragma once

#include "game/screens/level/UIBalloonGameWindow.h"

namespace HotFix {

class LevelPart : public UIBaseView {
public:
    explicit LevelPart(UIBalloonGameWindow* window) : _window(window) {}

protected:
    UIBalloonGameWindow& Window() const { return *_window.Lock(); }
    UIBalloonGameControl& Control() const { return Window().Control(); }
    PlayScope& Play() const { return Window().Play(); }

private:
    Weak<UIBalloonGameWindow> _window;
};

}  // namespace HotFix
