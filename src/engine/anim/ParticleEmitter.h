/// Throws out sprites in bursts or in a stream, on a canvas or in the 3D scene (docs/animation.md). It plays from the
/// start whenever it is enabled. Each `Vec2` that is not a size or a place is a range to draw from.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

using SpriteList = std::vector<Ref<Sprite>>;
using ColorList = std::vector<Color>;

class ParticleEmitter : public Graphic {
public:
    RECORD_EXTENDS(ParticleEmitter, Graphic);
    FIELD(SpriteList, sprites);  ///< of one atlas; none: plain squares
    FIELD(ColorList, colors);    ///< times `color`

    FIELD(int, burst, 0);
    FIELD(float, every, 0.f);     ///< seconds between bursts; 0: only one
    FIELD(float, rate, 0.f);      ///< a second
    FIELD(float, duration, 0.f);  ///< of the stream and the repeated bursts; 0: without end
    FIELD(float, delay, 0.f);
    FIELD(bool, prewarm, false);  ///< starts as if it had run for a lifetime

    FIELD(Vec2, box, 0.f);     ///< the size of the rectangle they start in
    FIELD(Vec2, radius, 0.f);  ///< how far along their direction they start
    FIELD(float, direction, 90.f);
    FIELD(float, spread, 360.f);
    FIELD(Vec2, speed, 0.f);
    FIELD(float, gravity, 0.f);
    FIELD(float, drag, 0.f);         ///< the speed falls to a third in 1 / drag seconds
    FIELD(float, sway, 0.f);         ///< how far they swing to the sides
    FIELD(bool, worldSpace, false);  ///< they stay behind when the node moves

    FIELD(Vec2, life, 1.f);
    FIELD(Vec2, size, 40.f);     ///< a range of widths
    FIELD(float, stretch, 1.f);  ///< times their height
    FIELD(Vec2, rotation, 0.f);
    FIELD(Vec2, spin, 0.f);
    FIELD(float, flutter, 0.f);         ///< turns over a second, as paper falls
    FIELD(bool, alignToMotion, false);  ///< their top points the way they fly
    FIELD(std::optional<Curve>, sizeOverLife);
    FIELD(std::optional<Curve>, alphaOverLife);  ///< default: they fade in their last third
    FIELD(std::optional<Color>, endColor);

    /// Starts over, without the particles that are alive.
    void Play();
    /// Makes no more; those alive live on.
    void Stop() { _emitting = false; }
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Populate(Geometry& geometry) override;

private:
    struct Particle {
        Vec3 origin;
        Vec2 position, velocity;
        float age, life, size, rotation, spin, phase;
        size_t sprite;
        Color color;
    };

    void Simulate(float seconds);
    void EmitDue(float seconds);
    Color ColorOf(const Particle& particle) const;

    void Awake() override;
    void OnEnable() override { Play(); }
    void LateUpdate() override;

    std::vector<Particle> _particles;
    double _seconds = 0, _nextBurst = 0;
    float _owed = 0;  ///< the fraction of a particle that the stream has yet to make
    bool _emitting = false;
};

}  // namespace Engine
