/// Blurs what its camera has drawn, by copying the picture through ever smaller targets. A mask keeps its dark parts
/// sharp. Only the scene's first blur hands its settings to the material.
#pragma once

#include "engine/render/PostEffect.h"

namespace Shell {

class Blur : public Engine::PostEffect {
public:
    static constexpr float INTENSITY_MIN_VALUE = 0, INTENSITY_MAX_VALUE = 4;
    static constexpr int PASSES_MIN_VALUE = 1, PASSES_MAX_VALUE = 5;

    RECORD(Blur);
    FIELD(bool, isActive, true);
    FIELD(int, passes, 3);
    FIELD(float, intensity, 1.f);
    FIELD(bool, increaseKernelSize, false);
    FIELD(Engine::Ref<Engine::Texture>, maskTexture);
    FIELD(Engine::Ref<Engine::Material>, material);

    static Engine::Ref<Blur> Instance();

    /// These two ignore a value out of range.
    void SetPasses(int value);
    void SetIntensity(float value);
    void SetIncreaseKernelSize(bool value);
    void SetMaskTexture(Engine::Ref<Engine::Texture> value);

    void OnRenderImage(Engine::PostProcess& post, const Engine::RenderTarget& source,
                       const Engine::RenderTarget& destination) override;

private:
    void OnEnable() override;
    void ApplySettings();

    Engine::Ref<Engine::Texture> _prevMaskTexture;
};

}  // namespace Shell
