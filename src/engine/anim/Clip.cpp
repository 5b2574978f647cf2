/*
 * Reads a clip from its template element and works out a track's value at a given time. Parse
 * takes the clip's length and loop flag first, because AddTracks needs them to spread keys that
 * give no time. AddTracks makes a track of each animated attribute, and its text passes through
 * ParseKeys, ParseKey and ParseValue before CheckTrack looks at the whole. ValueAt relies on what
 * ParseKeys enforces: at least one key, in times that never fall.
 */
#include "engine/anim/Clip.h"

#include <pugixml.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

using Property = Clip::Property;

// An absent attribute yields the default that was passed in.
template <class T>
T Attribute(const pugi::xml_node& element, const char* name, T value = {}) {
    if (const auto attribute = element.attribute(name)) ParseField(attribute.value(), value);
    return value;
}

void AllowOnly(const pugi::xml_node& element, std::initializer_list<std::string_view> names) {
    for (const auto& attribute : element.attributes()) {
        if (std::ranges::count(names, attribute.name()) == 0) ThrowNotA("known attribute", attribute.name());
    }
}

Property PropertyNamed(std::string_view name) {
    using enum Clip::Property;
    static const std::map<std::string_view, Property> kNames{
        {"pos", Pos},   {"x", X},           {"y", Y},          {"move", Move},
        {"size", Size}, {"scale", Scale},   {"alpha", Alpha},  {"color", Color},
        {"fill", Fill}, {"active", Active}, {"frame", Sprite}, {"rotation", Rotation}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) ThrowNotA("property of a track", name);
    return found->second;
}

Vec4 ParseValue(Property property, std::string_view text) {
    if (property == Property::Active) {
        bool active = false;
        ParseField(text, active);
        return Vec4(active ? 1 : 0);
    }
    if (property == Property::Color) {
        Color color;
        ParseField(text, color);
        return color;
    }
    // A lone number is the roll about z, so "90" becomes (0, 0, 90).
    if (const auto roll = ParseNumber<float>(text); roll && property == Property::Rotation) return {0, 0, *roll, 0};
    Vec3 value(property == Property::Scale ? 1 : 0);
    ParseField(text, value);
    return {value, 0};
}

/// "[time:] value [ease]"
Clip::Key ParseKey(Property property, std::string_view text, Clip::Key key) {
    // The optional parts come off from both ends: "0.5: 1 Linear" gives time 0.5, ease Linear and
    // value 1. What is left out keeps the value that ParseKeys passed in.
    if (const size_t colon = text.find(':'); colon != text.npos) {
        ParseField(Trim(text.substr(0, colon)), key.time);
        text = Trim(text.substr(colon + 1));
    } else if (std::isnan(key.time)) {
        throw std::runtime_error("keys without times need the clip's length");
    }
    // Only a capital after the last space marks an ease, so a value such as "10 20" stays whole.
    if (const size_t space = text.rfind(' '); space != text.npos && std::isupper(text[space + 1])) {
        ParseField(text.substr(space + 1), key.ease);
        text = Trim(text.substr(0, space));
    }
    key.value = ParseValue(property, text);
    return key;
}

void ParseKeys(Clip::Track& track, std::string_view text, float span, Ease ease) {
    const auto keys = Split(text, ',');
    if (keys.empty()) ThrowNotA("list of keys", text);
    // Each step lasts as long as the others, while a motion has to arrive at its last key.
    const auto intervals = static_cast<float>(keys.size() - (track.IsStepped() ? 0 : 1));
    for (const std::string_view key : keys) {
        const auto index = static_cast<float>(track.keys.size());
        // The first key is at 0 without a division, as a single motion key has no intervals. NAN
        // tells ParseKey that no time can be worked out.
        const float evenTime = index == 0 ? 0 : span > 0 ? span * index / intervals : NAN;
        const Clip::Key parsed = ParseKey(track.property, key, {evenTime, {}, ease});
        // Equal times are allowed and make the value jump.
        if (!track.keys.empty() && parsed.time < track.keys.back().time) ThrowNotA("list of keys in rising time", text);
        track.keys.push_back(parsed);
    }
}

void CheckTrack(const Clip::Track& track) {
    if (track.property == Property::Active && track.path.empty()) {
        throw std::runtime_error("a clip cannot switch the node that plays it");
    }
    if (track.property != Property::Sprite) return;
    for (const auto& key : track.keys) {
        // Checking here makes a bad index fail at load and not in the middle of play. It also
        // keeps negative numbers free for ClipBinding's rest frame.
        if (key.value.x < 0 || key.value.x >= static_cast<float>(track.sprites.size())) {
            throw std::runtime_error("a frame is not among the track's sprites");
        }
    }
}

void AddTracks(Clip& clip, const pugi::xml_node& element, Ease clipEase) {
    static const std::set<std::string_view> kSettings{"path", "delay", "ease", "frameSprites"};
    for (const auto& attribute : element.attributes()) {
        if (kSettings.contains(attribute.name())) continue;
        Clip::Track track{element.attribute("path").value(), PropertyNamed(attribute.name()),
                          Attribute<float>(element, "delay")};
        if (track.property == Property::Sprite) track.sprites = Attribute(element, "frameSprites", track.sprites);
        // A loop's delay only shifts its phase, so the keys fill the whole length. Otherwise they
        // share what the delay leaves: a length of 2 and a delay of 0.5 give 1.5.
        const float span = clip.loop ? clip.length : clip.length - track.delay;
        ParseKeys(track, attribute.value(), span, Attribute(element, "ease", clipEase));
        CheckTrack(track);
        clip.tracks.push_back(std::move(track));
    }
}

float LastMoment(const Clip& clip) {
    float last = 0;
    // A last key at 1 with a delay of 0.5 ends at 1.5, or at 1 in a loop, where the delay adds no
    // time.
    for (const auto& track : clip.tracks) last = std::max(last, track.keys.back().time + (clip.loop ? 0 : track.delay));
    for (const auto& cue : clip.cues) last = std::max(last, cue.time);
    return last;
}

}  // namespace

// The try covers the whole body, so an error from any of the helpers gains the clip's name.
Clip Clip::Parse(const pugi::xml_node& element) try {
    if (element.name() != std::string_view("Clip")) ThrowNotA("<Clip>", element.name());
    AllowOnly(element, {"name", "length", "loop", "next", "ease"});
    Clip clip{element.attribute("name").as_string("animation"), Attribute<float>(element, "length"),
              Attribute<bool>(element, "loop"), element.attribute("next").value()};
    for (const auto& child : element.children()) {
        if (child.name() == std::string_view("Track")) {
            AddTracks(clip, child, Attribute(element, "ease", Ease::InOutSine));
        } else if (child.name() == std::string_view("Event")) {
            AllowOnly(child, {"at", "name"});
            clip.cues.push_back({Attribute<float>(child, "at"), child.attribute("name").value()});
        } else {
            ThrowNotA("<Track> or an <Event>", child.name());
        }
    }
    if (clip.length <= 0) clip.length = LastMoment(clip);
    return clip;
} catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("clip \"{}\": {}", element.attribute("name").value(), failure.what()));
}

// Before the first key its value holds, and after the last key that one's. In between, the ease of
// the key ahead shapes the way: from 10 at time 0 to 20 at time 1, a linear ease gives 12.5 at
// 0.25. The upper bound is strictly later than `time`, so the division never meets a zero
// interval.
Vec4 Clip::Track::ValueAt(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = std::prev(to);
    if (to == keys.end() || IsStepped()) return from->value;
    return glm::mix(from->value, to->value, Evaluate(to->ease, (time - from->time) / (to->time - from->time)));
}

}  // namespace Engine
