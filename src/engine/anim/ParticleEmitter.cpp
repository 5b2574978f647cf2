/*
 * Simulates a list of particles and turns each into one quad. Play clears the list and the clocks;
 * after that each late update ages and moves the living, makes those that are due and removes the
 * dead. Positions are kept flat, in authored units from an origin, and Populate alone carries them
 * into the world through the EffectPlane. All quads of an emitter share one texture.
 */
#include "engine/anim/ParticleEmitter.h"

#include <random>

#include "engine/anim/EffectPlane.h"
#include "engine/base/Single.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

// Emit drops whatever would go beyond this.
constexpr size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 0.05f;
constexpr float kSwaysASecond = 0.6f;

/// Effects roll their own dice, so that changing one never changes what the game deals.
struct Dice {
    std::mt19937 engine;
};

float Between(Vec2 range) {
    return glm::mix(range.x, range.y, std::uniform_real_distribution<float>()(Single<Dice>().engine));
}

float Around(float width) {
    return Between({-width / 2, width / 2});
}

// Gives 0 for an empty list, so the caller must still check the index, as Populate does.
size_t IndexBelow(size_t count) {
    return count > 0 ? Single<Dice>().engine() % count : 0;
}

// Counts from the right towards up, so 90 degrees is straight up.
Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Awake() {
    std::erase(sprites, nullptr);
    const float bursts = every > 0 ? std::ceil(life.y / every) + 1 : 1;
    // An estimate for reserving memory. A burst of 10 every 0.5 s, a rate of 20 and a longest life
    // of 2 s make 10 * (4 + 1) + 20 * 2 + 1 = 91.
    const int mostAlive = CeilToInt(static_cast<float>(burst) * bursts + rate * life.y) + 1;
    _particles.reserve(std::min(static_cast<size_t>(mostAlive), kMostParticles));
    for (const auto& sprite : sprites) {
        // Populate sets the geometry's texture once, from the first sprite, so the others must be
        // on it too.
        if (sprite->texture != sprites.front()->texture) {
            throw std::runtime_error(GetNode()->Path() + ": the sprites of one emitter must share an atlas page");
        }
    }
}

void ParticleEmitter::Play() {
    _particles.clear();
    _seconds = _nextBurst = _owed = 0;
    _emitting = true;
}

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = GetNode()->Position();
    for (; count > 0 && _particles.size() < kMostParticles; --count) {
        const Vec2 heading = Heading(direction + Around(spread));
        const Vec2 inBox{Around(box.x), Around(box.y)};
        _particles.push_back({.origin = origin,
                              .position = inBox + heading * Between(radius),
                              .velocity = heading * Between(speed),
                              .age = 0,
                              .life = Between(life),
                              .size = Between(size),
                              .rotation = Between(rotation),
                              .spin = Between(spin),
                              .phase = Around(2 * kPi),
                              .sprite = IndexBelow(sprites.size()),
                              .color = colors.empty() ? kWhite : colors[IndexBelow(colors.size())]});
    }
}

// Late, so that an effect which is shown and then placed starts in its place.
void ParticleEmitter::LateUpdate() {
    // The clock stands at 0 just after Play, so this runs once per play. Small steps spread the
    // births over the lifetime; one long step would give all of them the same age.
    if (prewarm && _seconds == 0) {
        for (float warmed = 0; warmed < life.y; warmed += kPrewarmStep) Simulate(kPrewarmStep);
    }
    Simulate(Time::Delta());
}

void ParticleEmitter::Simulate(float seconds) {
    // An exponential, so that two short frames slow a particle as much as one long frame of the
    // same length.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    _seconds += seconds;
    // Comes after the movement, so that new particles are first shown where they start, at age 0.
    if (_emitting && _seconds >= delay) EmitDue(seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::EmitDue(float seconds) {
    const double running = _seconds - delay;
    if (running >= _nextBurst) {
        Emit(burst);
        // One burst at most per call, and a long frame drops the ones it missed. With a burst due
        // at 1, one every second and 4.5 s running, the next is due at 4.5 and not at 2.
        _nextBurst = every > 0 ? std::max(_nextBurst + every, running) : INFINITY;
    }
    // Carries the fraction over: a rate of 20 at 60 frames a second owes a third of a particle per
    // frame, and so makes one about every third frame.
    _owed += rate * seconds;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
    if (duration > 0 && running >= duration) Stop();
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    Color tint = (endColor ? Lerp(particle.color, *endColor, lived) : particle.color) * color;
    // Without a curve the alpha stays full for two thirds of the life; at 0.9 it is 3 * 0.1 = 0.3.
    tint.a *= alphaOverLife ? alphaOverLife->Evaluate(lived) : Clamp01(3 * (1 - lived));
    return tint;
}

void ParticleEmitter::Populate(Geometry& geometry) {
    if (_particles.empty()) return;
    const EffectPlane plane = EffectPlane::Of(*GetNode(), geometry);
    const Vec3 here = GetNode()->Position();
    if (!sprites.empty()) geometry.texture = sprites.front()->texture.Get();
    for (const Particle& particle : _particles) {
        const Sprite* sprite = particle.sprite < sprites.size() ? sprites[particle.sprite].Get() : nullptr;
        const float turn = particle.age * 2 * kPi;
        Vec2 half(particle.size / 2 * (sizeOverLife ? sizeOverLife->Evaluate(particle.age / particle.life) : 1));
        // The height follows the sprite's proportions, so a sprite of 64 by 32 is half as high as
        // it is wide.
        half.y *= stretch * (sprite ? sprite->size.y / sprite->size.x : 1);
        // The cosine narrows the quad to a line and then turns it over, which looks like a sheet
        // turning about its width.
        if (flutter > 0) half.y *= std::cos(particle.phase + turn * flutter);

        // A particle that stands still has no heading to normalize, and falls back to its
        // rotation.
        const bool aligned = alignToMotion && particle.velocity != Vec2(0);
        const Vec2 top = aligned ? glm::normalize(particle.velocity) : Heading(particle.rotation + 90);
        // The right side is the top turned a quarter clockwise: (0, 1) becomes (1, 0).
        const Vec3 right = plane.ToWorld(Vec2(top.y, -top.x) * half.x), up = plane.ToWorld(top * half.y);
        const Vec2 swing(sway * std::sin(particle.phase + turn * kSwaysASecond), 0);
        const Vec3 centre = (worldSpace ? particle.origin : here) + plane.ToWorld(particle.position + swing);
        const Vec2 low = sprite ? sprite->uvMin : Vec2(0), high = sprite ? sprite->uvMax : Vec2(0);
        const Color32 tint = ColorOf(particle);
        geometry.AddQuad({centre - right - up, low, tint}, {centre - right + up, {low.x, high.y}, tint},
                         {centre + right + up, high, tint}, {centre + right - up, {high.x, low.y}, tint});
    }
}

}  // namespace Engine
