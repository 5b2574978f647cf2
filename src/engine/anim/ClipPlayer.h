/// The one keyframe player behind animators, animations and skeletons. It holds the clips of its template and plays one
/// on each track. A clip that ends holds its last pose; starting another first puts back what the last one changed.
#pragma once

#include "engine/anim/ClipBinding.h"

namespace Engine {

class ClipPlayer : public Component {
public:
    RECORD_EXTENDS(ClipPlayer, Component);
    FIELD(std::string, play);  ///< the clip that starts whenever the player is enabled with nothing playing
    FIELD(float, timeScale, 1.f);

    /// With the name of an `<Event>` that the time has passed.
    Event<const std::string&> onEvent;
    /// With the clip's name, when it reaches its end; a loop does so every round.
    Event<const std::string&> onComplete;

    struct Cueing {
        int track = 0;
        std::optional<bool> loop;  ///< default: as the clip says
        float normalizedTime = 0;
        float speed = 1;
    };

    /// Shows the clip's pose at once. A clip that is missing is logged.
    void Begin(std::string_view name, const Cueing& cueing);

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Throws when there is no such clip.
    float ClipLength(std::string_view name) const { return RequireClip(name)->length; }
    bool IsPlaying(int track = 0) const;
    /// The clip that the track plays or holds; empty when there is none.
    std::string CurrentClip(int track = 0) const;

    void LoadChildren(const pugi::xml_node& element) override;

protected:
    /// Empties the track, and lets its nodes return to how they stood within `mixSeconds`.
    void End(int track, float mixSeconds = 0);
    void Halt(int track);
    std::string FirstClip() const;

    void OnEnable() override;

private:
    static constexpr size_t kTracks = 4;

    struct Playback {
        std::vector<ClipBinding> bindings;  ///< the clip last, after those that led to it by `next`
        float time = 0, speed = 1;
        bool loop = false, running = false, fresh = false;
        float mixLeft = 0, mixLength = 0;
    };

    /// A clone starts with nothing playing.
    struct Playbacks : std::array<Playback, kTracks> {
        Playbacks() = default;
        Playbacks(const Playbacks&) : array() {}
    };

    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    std::shared_ptr<const Clip> RequireClip(std::string_view name) const;
    void Advance(Playback& playback, float seconds);
    void FollowOn(Playback& playback, const std::string& next);
    void Update() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<const Clip>> _clips;
    Playbacks _playbacks;
};

}  // namespace Engine
