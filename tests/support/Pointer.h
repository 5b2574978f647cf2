// A finger for tests: real presses and moves through the engine's input, in pixels from the bottom left.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectUtility.h"
#include "tests/support/TestApp.h"

namespace Testing {

/// Presses at the first point, moves to each further one in a frame of its own, and lets go at the last.
inline void Stroke(TestApp& app, const std::vector<Engine::Vec2>& points) {
    for (const Engine::Vec2& point : points) {
        Engine::Input::FeedPointer(point, true);
        app.Frames();
    }
    Engine::Input::FeedPointer(points.back(), false);
    app.Frames();
}

inline void Tap(TestApp& app, const Engine::Ref<Engine::Node>& node) {
    Stroke(app, {Engine::RectUtility::ScreenRect(*node).Center()});
}

}  // namespace Testing
