// A canvas of 1080 x 1920 pixels, one to a canvas unit, and a finger to touch it with. Points count from its centre.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Pointer.h"

namespace Testing {

class Stage : public TestApp {
public:
    /// `nodes` are the canvas's children, written as in a template.
    explicit Stage(std::string_view nodes) : TestApp({.screenWidth = 1080, .screenHeight = 1920}) {
        _canvas = Engine::Template::Parse(fmt::format("<Node><c.Canvas/>{}</Node>", nodes))->Instantiate();
    }

    Engine::Ref<Engine::Node> operator[](std::string_view path) const { return _canvas->Require(path); }
    template <class T>
    Engine::Ref<T> Get(std::string_view path) const {
        return (*this)[path]->GetComponent<T>();
    }

    void Finger(Engine::Vec2 point, bool down) {
        Engine::Input::FeedPointer(point + Engine::Screen::Size() / 2.f, down);
        Frames();
    }
    void Tap(Engine::Vec2 point) { Stroke(*this, {point + Engine::Screen::Size() / 2.f}); }
    /// In ten frames, and without letting go.
    void Pull(Engine::Vec2 from, Engine::Vec2 to) {
        for (int step = 0; step <= 10; ++step) Finger(Engine::Lerp(from, to, static_cast<float>(step) / 10), true);
    }

private:
    Engine::Ref<Engine::Node> _canvas;
};

}  // namespace Testing
