/*
 * Connects each track of a clip to the node and component it drives, and poses them. The
 * constructor binds every track in turn, so _targets and the clip's tracks share their indices,
 * and it records each rest value through Read before anything is written. Sample then mixes the
 * rest value with the track's value and hands the result to Write. Restoring is the same path at
 * weight 0, so Write has to accept whatever Read returns for a property.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

using Property = Clip::Property;

// Stands for the sprite the image had when it was bound. No key can hold it, as the parser refuses
// negative frames.
constexpr float kRestFrame = -1;

Image& ImageOf(const Ref<Graphic>& graphic) {
    return *graphic.As<Image>();
}

}  // namespace

ClipBinding::ClipBinding(std::shared_ptr<const Clip> clip, const Ref<Node>& root) : _clip(std::move(clip)) {
    _targets.reserve(_clip->tracks.size());
    for (const auto& track : _clip->tracks) _targets.push_back(Bind(track, root));
}

ClipBinding::Target ClipBinding::Bind(const Clip::Track& track, const Ref<Node>& root) {
    Target target{root->Require(track.path)};
    const auto image = target.node->GetComponent<Image>();
    if (track.property == Property::Alpha) {
        // A node without children can fade through its own graphic. One with children gets a
        // group, so that they fade along with it.
        const bool alone = target.node->ChildCount() == 0 && !target.node->GetComponent<CanvasGroup>();
        if (alone) target.graphic = target.node->GetComponent<Graphic>();
        if (!target.graphic) target.group = target.node->GetOrAddComponent<CanvasGroup>();
    } else if (track.property == Property::Color || track.property == Property::Fill ||
               track.property == Property::Sprite) {
        // A colour works on any graphic, but fill and sprite need an image, which ImageOf takes
        // for granted.
        target.graphic = track.property == Property::Color ? target.node->GetComponent<Graphic>() : Ref<Graphic>(image);
        if (!target.graphic) throw std::runtime_error(target.node->Path() + " has no image for its track");
        if (image) target.restSprite = image->sprite;
    }
    target.rest = Read(track.property, target);
    return target;
}

Vec4 ClipBinding::Read(Property property, const Target& target) {
    const Node& node = *target.node;
    switch (property) {
        case Property::Pos: return {node.AnchoredPosition(), 0, 0};
        case Property::X: return Vec4(node.AnchoredPosition().x);
        case Property::Y: return Vec4(node.AnchoredPosition().y);
        // A move is an offset from wherever the node stands, so its rest is zero.
        case Property::Move: return Vec4(0);
        case Property::Size: return {node.SizeDelta(), 0, 0};
        case Property::Scale: return {node.LocalScale(), 0};
        // Angles go into the range from -180 up to 180, so 350 reads as -10 and a mix towards 0
        // takes the short way.
        case Property::Rotation: return {glm::mod(node.LocalEulerAngles() + 180.f, 360.f) - 180.f, 0};
        case Property::Alpha: return Vec4(target.group ? target.group->alpha : target.graphic->color.a);
        case Property::Color: return target.graphic->color;
        case Property::Fill: return Vec4(ImageOf(target.graphic).fillAmount);
        case Property::Active: return Vec4(node.IsActive() ? 1 : 0);
        case Property::Sprite: return Vec4(kRestFrame);
    }
    return Vec4(0);
}

void ClipBinding::Write(const Clip::Track& track, Target& target, Vec4 value) {
    Node& node = *target.node;
    switch (track.property) {
        case Property::Pos: return node.SetAnchoredPosition(value);
        case Property::X: return node.SetAnchoredPosition({value.x, node.AnchoredPosition().y});
        case Property::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value.x});
        case Property::Move:
            // Only the change since the last write is added: going from an offset of 10 to 15
            // moves the node by 5. Whatever else moves the node is kept, and writing 0 takes back
            // just this track's share.
            return node.SetLocalPosition(node.LocalPosition() + Vec3(value - std::exchange(target.moved, value)));
        case Property::Size: return node.SetSizeDelta(value);
        case Property::Scale: return node.SetLocalScale(Vec3(value));
        case Property::Rotation: return node.SetLocalEulerAngles(value);
        case Property::Alpha: (target.group ? target.group->alpha : target.graphic->color.a) = Clamp01(value.x); return;
        case Property::Color: return target.graphic->SetColor(value);
        case Property::Fill: return ImageOf(target.graphic).SetFillAmount(value.x);
        case Property::Active: return node.SetActive(value.x != 0);
        case Property::Sprite:
            return ImageOf(target.graphic)
                .SetSprite(value.x == kRestFrame ? target.restSprite : track.sprites.at(static_cast<size_t>(value.x)));
    }
}

void ClipBinding::Sample(float time, float weight) {
    for (size_t index = 0; index < _targets.size(); ++index) {
        const Clip::Track& track = _clip->tracks[index];
        Target& target = _targets[index];
        // Skips a target whose node or component has been destroyed since. A reference that was
        // never set does not count as lost.
        if (!target.node || (target.graphic.Get() && !target.graphic) || (target.group.Get() && !target.group))
            continue;
        // In a loop a delay is a shift of phase.
        const bool wraps = _clip->loop && track.delay != 0 && _clip->length > 0;
        // In a loop of length 2 with a delay of 0.5, time 0.2 becomes -0.3 and wraps to 1.7.
        // Without a loop the negative time yields the first key.
        const Vec4 value = track.ValueAt(wraps ? Repeat(time - track.delay, _clip->length) : time - track.delay);
        // A switch or a frame index cannot be blended, so any weight above 0 counts as 1, and only
        // 0 brings back the rest.
        Write(track, target, glm::mix(target.rest, value, track.IsStepped() ? std::ceil(weight) : weight));
    }
}

}  // namespace Engine
