/*
 * Adds a repeating or one-time offset to one property of a node. Every update advances the clock,
 * finds the place of rest, works out the displaced value from it and writes that. What was written
 * is remembered, and this is how a change by other code is told from the motion's own. Disabling
 * puts the rest value back under the same test.
 */
#include "engine/anim/IdleMotion.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

enum class Channel { Scale, Roll, X, Y, Alpha };

// The amount is a share for Scale and Alpha, degrees for Roll and a distance for X and Y. The
// component's own amount and period go before these.
struct Preset {
    Channel channel;
    float amount, period;
};

const Preset& PresetOf(MotionKind kind) {
    using enum Channel;
    static const std::map<MotionKind, Preset> kPresets{
        {MotionKind::Pulse, {Scale, 0.06f, 1.2f}}, {MotionKind::Squash, {Scale, 0.04f, 1.6f}},
        {MotionKind::PopIn, {Scale, 1, 0.35f}},    {MotionKind::Sway, {Roll, 5, 3}},
        {MotionKind::Wiggle, {Roll, 10, 2.5f}},    {MotionKind::Spin, {Roll, -360, 12}},
        {MotionKind::Bob, {Y, 12, 2.4f}},          {MotionKind::Hop, {Y, 24, 0.8f}},
        {MotionKind::Drift, {X, 60, 16}},          {MotionKind::Travel, {X, 1800, 60}},
        {MotionKind::Twinkle, {Alpha, 0.7f, 1.5f}}};
    // Throws for a kind that is not in the table, so a new kind needs an entry here as well as a
    // case in Displaced.
    return kPresets.at(kind);
}

/// A few quick swings at the start of each round, and then a rest.
float Wiggle(float round) {
    constexpr float kBusyShare = 0.25f, kSwings = 3;
    const float busy = round / kBusyShare;
    // The second sine is an envelope that is zero at both ends of the busy quarter, so the swings
    // grow out of the rest and die back into it.
    return busy < 1 ? std::sin(busy * kSwings * 2 * kPi) * std::sin(busy * kPi) : 0;
}

}  // namespace

REGISTER_COMPONENT(IdleMotion);

// Single numbers fill all three components, and Write takes x alone. So Displaced and the
// comparison in Apply can treat each channel alike.
Vec3 IdleMotion::Read() const {
    const auto node = GetNode();
    switch (PresetOf(kind).channel) {
        case Channel::Scale: return node->LocalScale();
        case Channel::Roll: return node->LocalEulerAngles();
        case Channel::X: return Vec3(node->AnchoredPosition().x);
        case Channel::Y: return Vec3(node->AnchoredPosition().y);
        case Channel::Alpha: return Vec3(GetComponent<Graphic>()->color.a);
    }
    return Vec3(0);
}

void IdleMotion::Write(Vec3 value) const {
    const auto node = GetNode();
    switch (PresetOf(kind).channel) {
        case Channel::Scale: return node->SetLocalScale(value);
        case Channel::Roll: return node->SetLocalEulerAngles(value);
        case Channel::X: return node->SetAnchoredPosition({value.x, node->AnchoredPosition().y});
        case Channel::Y: return node->SetAnchoredPosition({node->AnchoredPosition().x, value.x});
        case Channel::Alpha: return GetComponent<Graphic>()->SetAlpha(value.x);
    }
}

Vec3 IdleMotion::Displaced(Vec3 rest) const {
    const Preset& preset = PresetOf(kind);
    const float size = amount.value_or(preset.amount), length = period.value_or(preset.period);
    // The motion stands at its phase until the delay is over. With a period of 2, a delay of 1 and
    // a phase of 0.25, second 2 is at 0.5 + 0.25 = 0.75 rounds. A period of 0 counts as one
    // finished round.
    const double rounds = length == 0 ? 1 : std::max(_seconds - delay, 0.0) / length + phase;
    const auto round = static_cast<float>(rounds - std::floor(rounds));
    const float wave = std::sin(round * 2 * kPi), swell = (1 - std::cos(round * 2 * kPi)) / 2;
    switch (kind) {
        case MotionKind::Pulse: return rest * (1 + size * swell);
        case MotionKind::Squash: return rest * Vec3(1 + size * wave, 1 - size * wave, 1);
        // Takes the rounds and not the round, so that it ends at rest and does not repeat:
        // Evaluate clamps whatever is past 1.
        case MotionKind::PopIn: return rest * (1 - size * (1 - Evaluate(Ease::OutBack, static_cast<float>(rounds))));
        case MotionKind::Sway: return rest + Vec3(0, 0, size * wave);
        case MotionKind::Wiggle: return rest + Vec3(0, 0, size * Wiggle(round));
        case MotionKind::Spin: return rest + Vec3(0, 0, size * round);
        case MotionKind::Bob:
        case MotionKind::Drift: return rest + size * wave;
        // A parabola that is 0 at both ends of the round and reaches the full size at its middle.
        case MotionKind::Hop: return rest + size * 4 * round * (1 - round);
        case MotionKind::Travel: return rest + size * (round - 0.5f);
        case MotionKind::Twinkle: return rest * (1 - size * swell);
    }
    return rest;
}

void IdleMotion::Apply() {
    // A value that is not the one written last was set by somebody else, and is the new place of rest.
    if (const Vec3 now = Read(); now != _written) _rest = now;
    Write(Displaced(_rest));
    // Read back instead of kept from Displaced, so that a value the node returns slightly changed
    // is not taken for somebody else's.
    _written = Read();
}

void IdleMotion::OnEnable() {
    _seconds = 0;
    if (kind == MotionKind::PopIn) Apply();  // The others wait, so that code which sets the node up finds it at rest.
}

void IdleMotion::Update() {
    _seconds += Time::Delta();
    Apply();
}

void IdleMotion::OnDisable() {
    // Emptying it makes the next Apply take its place of rest anew. A node that was moved since
    // the last write is left where it is.
    const auto written = std::exchange(_written, std::nullopt);
    if (written && GetNode() && Read() == written) Write(_rest);
}

}  // namespace Engine
