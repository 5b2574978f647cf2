/// A clip tied to the nodes of one tree. It remembers how they stood, so that it can put them back.
#pragma once

#include <memory>

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

namespace Engine {

class CanvasGroup;
class Graphic;

class ClipBinding {
public:
    /// Throws when a track's node, or the component it needs, is missing.
    ClipBinding(std::shared_ptr<const Clip> clip, const Ref<Node>& root);

    const Clip& GetClip() const { return *_clip; }
    /// Poses the nodes as at `time`; a `weight` below 1 mixes that with how they stood.
    void Sample(float time, float weight = 1);
    void Restore() { Sample(0, 0); }

private:
    struct Target {
        Ref<Node> node;
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Vec4 rest{0};
        Vec4 moved{0};
        Ref<Sprite> restSprite;
    };

    static Target Bind(const Clip::Track& track, const Ref<Node>& root);
    static Vec4 Read(Clip::Property property, const Target& target);
    static void Write(const Clip::Track& track, Target& target, Vec4 value);

    std::shared_ptr<const Clip> _clip;
    std::vector<Target> _targets;
};

}  // namespace Engine
