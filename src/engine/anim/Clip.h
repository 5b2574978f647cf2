/// Keyframes for the nodes of a tree, read from a template (docs/animation.md). A clip never changes, so all copies of
/// a template share it.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/base/Object.h"

namespace pugi {
class xml_node;
}

namespace Engine {

class Sprite;

struct Clip {
    enum class Property { Pos, X, Y, Move, Size, Scale, Rotation, Alpha, Color, Fill, Active, Sprite };

    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;  ///< of the way from the key before
    };

    /// One property of one node.
    struct Track {
        Vec4 ValueAt(float time) const;
        bool IsStepped() const { return property == Property::Active || property == Property::Sprite; }

        std::string path;
        Property property = Property::Pos;
        float delay = 0;
        std::vector<Key> keys;
        std::vector<Ref<Sprite>> sprites;  ///< which the keys of a sprite track index
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    /// Throws an error that names the clip and what is wrong in it.
    static Clip Parse(const pugi::xml_node& element);

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

}  // namespace Engine
