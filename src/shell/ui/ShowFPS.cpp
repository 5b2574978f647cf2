/*
 * Collects the rate of each frame and, when the interval runs out, writes their mean to a label
 * that Start creates from a prefab. The weak singleton finds the overlay without keeping it alive.
 */
#include "shell/ui/ShowFPS.h"

#include "engine/App.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"

namespace Shell {

REGISTER_COMPONENT(ShowFPS);

Ref<ShowFPS> ShowFPS::Instance() {
    return Single<Weak<ShowFPS>>().Lock();
}

void ShowFPS::Awake() {
    Single<Weak<ShowFPS>>() = this;
}

void ShowFPS::Start() {
    _timeleft = updateInterval;
    _label = Assets::Load<Template>("Prefabs/FpsOverlay.prefab")->Instantiate(GetNode())->Find<Text>("uiTxtFps");
}

void ShowFPS::Update() {
    // A frame without time would divide by zero below.
    if (Time::Delta() <= 0) return;
    _timeleft -= Time::Delta();
    _accum += 1 / Time::Delta();
    ++_frames;
    if (_timeleft > 0) return;

    _label->SetText(Format("{0:F2} FPS - {1} DPI", _accum / _frames, Screen::Dpi()));
    _accum = 0;
    _frames = 0;
    _timeleft = updateInterval;
}

}  // namespace Shell
