/*
 * Sends the camera's picture through a chain of temporary targets with the material's blur pass,
 * then composes the source with the final result. The pass count picks a row of `kPlans`, which
 * sets the size and order of the targets. Intensity and kernel size reach the material through
 * ApplySettings, which acts only for the instance in the weak singleton.
 */
#include "shell/visual/Blur.h"

#include "engine/App.h"
#include "engine/base/Single.h"
#include "engine/scene/Registry.h"

namespace Shell {

using namespace Engine;

namespace {

enum Target { M, A, B };

struct Plan {
    /// Of the screen size, for each target; 0 for one not used.
    std::array<int, 3> divisors;
    /// The targets that the picture goes through, as many as there are passes.
    std::array<Target, Blur::PASSES_MAX_VALUE> route;
};

// Row n - 1 serves n passes. Each route ends in M, which the compose pass reads, and never writes
// the target it is reading. Four passes on a 1600-wide screen go through widths 400, 200, 100 and
// 200.
constexpr Plan kPlans[] = {
    {{2, 0, 0}, {M}},
    {{2, 4, 0}, {A, M}},
    {{4, 8, 0}, {M, A, M}},
    {{8, 16, 4}, {B, M, A, M}},
    {{8, 16, 16}, {M, A, B, A, M}},
};

constexpr int kBlurPass = 0, kComposePass = 1;

}  // namespace

REGISTER_COMPONENT(Blur);

Ref<Blur> Blur::Instance() {
    return Single<Weak<Blur>>().Lock();
}

void Blur::SetPasses(int value) {
    if (value >= PASSES_MIN_VALUE && value <= PASSES_MAX_VALUE) passes = value;
}

void Blur::SetIntensity(float value) {
    // The negated range also rejects NaN, which fails both comparisons.
    if (!(value >= INTENSITY_MIN_VALUE && value <= INTENSITY_MAX_VALUE)) return;
    intensity = value;
    ApplySettings();
}

void Blur::SetIncreaseKernelSize(bool value) {
    increaseKernelSize = value;
    ApplySettings();
}

void Blur::SetMaskTexture(Ref<Texture> value) {
    maskTexture = std::move(value);
    ApplySettings();
}

void Blur::OnRenderImage(PostProcess& post, const RenderTarget& source, const RenderTarget& destination) {
    if (!isActive || intensity == 0 || !material) return post.Blit(source, destination);
    if (maskTexture != _prevMaskTexture) {
        material->SetTexture("_MaskTex", maskTexture);
        _prevMaskTexture = maskTexture;
    }

    // The field can hold a value that never went through SetPasses, and the index below must stay
    // within the table.
    const int count = std::clamp(passes, PASSES_MIN_VALUE, PASSES_MAX_VALUE);
    const Plan& plan = kPlans[count - 1];
    std::array<RenderTarget, 3> targets;
    for (Target target : {M, A, B}) {
        if (const int divisor = plan.divisors[target])
            targets[target] = post.GetTemporary(Screen::Width() / divisor, Screen::Height() / divisor);
    }
    const RenderTarget* from = &source;
    for (Target target : std::span(plan.route).first(count)) {
        post.Blit(*from, targets[target], material.Get(), kBlurPass);
        from = &targets[target];
    }
    // A and B are finished once the chain ends; M has to last until the compose pass has read it.
    for (Target target : {A, B}) {
        if (plan.divisors[target] > 0) post.ReleaseTemporary(targets[target]);
    }
    material->SetTarget("_BlurTex", targets[M]);
    post.Blit(source, destination, material.Get(), kComposePass);
    post.ReleaseTemporary(targets[M]);
}

void Blur::OnEnable() {
    if (!Instance()) Single<Weak<Blur>>() = this;
    if (material) material->SetTexture("_MaskTex", nullptr);
    ApplySettings();
}

void Blur::ApplySettings() {
    if (Instance() != this || !material) return;
    material->SetKeyword("KERNELSIZE", increaseKernelSize);
    material->SetFloat("_Intensity", intensity);
    // Restores a mask that OnEnable has just cleared, since OnRenderImage would see no change and
    // not send it again. A new mask waits for the next render.
    if (maskTexture && maskTexture == _prevMaskTexture) material->SetTexture("_MaskTex", maskTexture);
}

}  // namespace Shell
