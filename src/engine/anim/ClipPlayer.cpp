/*
 * Plays clips on a fixed set of tracks, each with its own Playback. The last binding of a playback
 * is the clip being played, and those before it are kept so that their nodes can be put back.
 * Begin ends what the track held and poses the first moment, Update moves each track on through
 * Advance, and a finished clip may lead to its next through FollowOn. End restores the nodes at
 * once or after a fade, while Halt leaves them posed.
 */
#include "engine/anim/ClipPlayer.h"

#include <pugixml.hpp>
#include <ranges>

#include "engine/base/Log.h"

namespace Engine {

void ClipPlayer::LoadChildren(const pugi::xml_node& element) {
    for (const auto& child : element.children()) _clips.push_back(std::make_shared<const Clip>(Clip::Parse(child)));
    // Names are checked once all clips are loaded, so `next` may point to a later one.
    if (!play.empty()) RequireClip(play);
    for (const auto& clip : _clips) {
        if (!clip->next.empty()) RequireClip(clip->next);
    }
}

std::shared_ptr<const Clip> ClipPlayer::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    return found != _clips.end() ? *found : nullptr;
}

std::shared_ptr<const Clip> ClipPlayer::RequireClip(std::string_view name) const {
    if (auto clip = FindClip(name)) return clip;
    throw std::runtime_error(fmt::format("{} has no clip \"{}\"", GetNode() ? GetNode()->Path() : "the player", name));
}

std::string ClipPlayer::FirstClip() const {
    return _clips.empty() ? "" : _clips.front()->name;
}

bool ClipPlayer::IsPlaying(int track) const {
    return _playbacks.at(static_cast<size_t>(track)).running;
}

std::string ClipPlayer::CurrentClip(int track) const {
    const auto& bindings = _playbacks.at(static_cast<size_t>(track)).bindings;
    return bindings.empty() ? "" : bindings.back().GetClip().name;
}

void ClipPlayer::Begin(std::string_view name, const Cueing& cueing) {
    Guarded([&] {
        // An unknown name throws before End, which leaves the current clip playing.
        const auto clip = RequireClip(name);
        // The nodes go back first, so that the new binding records their rest and not a pose
        // midway.
        End(cueing.track);
        Playback& playback = _playbacks.at(static_cast<size_t>(cueing.track));
        playback.bindings.emplace_back(clip, GetNode());
        playback.time = Clamp01(cueing.normalizedTime) * clip->length;
        playback.speed = cueing.speed;
        playback.loop = cueing.loop.value_or(clip->loop);
        playback.running = playback.fresh = true;
        playback.bindings.back().Sample(playback.time);
    });
}

void ClipPlayer::End(int track, float mixSeconds) {
    Playback& playback = _playbacks.at(static_cast<size_t>(track));
    playback.running = false;
    // Without bindings there is nothing to fade, and Update would find no last one to sample.
    playback.mixLeft = playback.mixLength = playback.bindings.empty() ? 0 : mixSeconds;
    if (playback.mixLeft > 0) return;
    // A clip that followed another recorded the pose it found, so the newest is undone first.
    for (auto& binding : playback.bindings | std::views::reverse) binding.Restore();
    playback.bindings.clear();
}

void ClipPlayer::Halt(int track) {
    _playbacks.at(static_cast<size_t>(track)).running = false;
}

void ClipPlayer::OnEnable() {
    if (!play.empty() && !IsPlaying()) Begin(play, {});
}

void ClipPlayer::Update() {
    const float seconds = Time::Delta() * timeScale;
    for (size_t track = 0; track < kTracks; ++track) {
        Playback& playback = _playbacks[track];
        if (playback.running) {
            Advance(playback, seconds * playback.speed);
        } else if (playback.mixLeft > seconds) {
            playback.mixLeft -= seconds;
            // The weight falls from 1 towards 0: with 0.1 left of 0.4 it is 0.25. End then
            // restores every binding.
            playback.bindings.back().Sample(playback.time, playback.mixLeft / playback.mixLength);
        } else if (playback.mixLeft > 0) {
            End(static_cast<int>(track));
        }
    }
}

void ClipPlayer::Advance(Playback& playback, float seconds) {
    const Clip& clip = playback.bindings.back().GetClip();  // It outlives whatever the listeners do.
    const float from = playback.time, to = from + seconds;
    // Cues count when they lie after `from`, so one exactly at the starting point needs this flag
    // to be raised.
    const bool fresh = std::exchange(playback.fresh, false);
    const bool ended = seconds < 0 ? to <= 0 : to >= clip.length;
    const bool wrapped = ended && playback.loop && clip.length > 0;
    // At length 2, a step of 0.3 from 1.9 reaches 2.2 and wraps to 0.2, so cues after 1.9 and cues
    // up to 0.2 are both raised.
    const float time = wrapped ? Repeat(to, clip.length) : std::clamp(to, 0.f, clip.length);
    playback.time = time;
    playback.running = !ended || wrapped;
    playback.bindings.back().Sample(time);
    // Following on comes before the listeners, so a clip that a listener begins is not replaced by
    // the next one.
    if (!playback.running && !clip.next.empty()) FollowOn(playback, clip.next);

    for (const auto& cue : clip.cues) {
        const bool passed = (cue.time > from || (fresh && cue.time == from)) && cue.time <= to;
        // Playing backwards raises no cues, and a step raises each cue once at most, however long
        // it is.
        if (seconds > 0 && (passed || (wrapped && cue.time <= time))) onEvent(cue.name);
    }
    // A looping clip reports completion at every wrap.
    if (ended) onComplete(clip.name);
}

// The next clip goes on from the pose that this one leaves.
void ClipPlayer::FollowOn(Playback& playback, const std::string& next) {
    const auto clip = RequireClip(next);
    auto& bindings = playback.bindings;
    const auto earlier =
        std::ranges::find_if(bindings, [&](const auto& bound) { return &bound.GetClip() == clip.get(); });
    if (earlier != bindings.end()) {
        // Clips that lead to each other in a ring would otherwise add a binding each round. The
        // one found moves to the end, where the playing clip is expected.
        std::rotate(earlier, earlier + 1, bindings.end());
    } else {
        bindings.emplace_back(clip, GetNode());
    }
    playback.time = 0;
    playback.speed = 1;
    playback.loop = clip->loop;
    playback.running = playback.fresh = true;
}

void ClipPlayer::OnDestroy() {
    onEvent.Clear();
    onComplete.Clear();
    // The bindings go without a Restore, so the nodes keep their pose.
    for (Playback& playback : _playbacks) playback = {};
}

}  // namespace Engine
