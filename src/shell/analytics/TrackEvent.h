/// Builds and sends every analytics event: `TrackEvent::I().Track("name").Add("key", 1).Send(platform)`. There is one
/// event under construction at a time, so build and send it in one go. It stays until the next `Track`.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

enum class TrackPlatform { ThinkingAnalytics, Appsflyer, Firebase };

class TrackEvent {
public:
    static TrackEvent& I();

    /// Off, `Send` and `LogAdRevenue` deliver nothing; user properties still go out.
    bool Enable = true;
    /// On, `Send` echoes each event to the log.
    bool EnableLog = false;

    /// Begins an event with no parameters.
    TrackEvent& Track(std::string key);

    /// Sets a text, number, flag or any JSON value, in place of one of the same name.
    TrackEvent& Add(const std::string& key, Json value);
    /// A missing value counts as 0.
    template <std::same_as<std::optional<double>> Optional>
    TrackEvent& Add(const std::string& key, Optional value) {
        return Add(key, Json(value.value_or(0.0)));
    }
    /// A float keeps its shortest digits: 4.99 does not become 4.989999771.
    template <std::same_as<float> Float>
    TrackEvent& Add(const std::string& key, Float value) {
        return Add(key, Json(WidenAsWritten(value)));
    }

    /// Platforms are served in the order given.
    template <std::same_as<TrackPlatform>... More>
    TrackEvent& Send(TrackPlatform normalPlatform, More... more) {
        return SendTo({normalPlatform, more...});
    }

    /// Applies the parameters as user properties.
    template <std::same_as<TrackPlatform>... More>
    TrackEvent& UserSet(TrackPlatform normalPlatform, More... more) {
        return UserSetOn({normalPlatform, more...});
    }
    TrackEvent& UserSetOnce();
    TrackEvent& UserAdd();

    /// Starts the timing of an event, without touching the current one.
    TrackEvent& TimeEvent(const std::string& key);

    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
                      const std::string& country, const std::string& adUnit, const std::string& adType,
                      const std::string& placement, const std::string& ecpmPayLoad);

private:
    static double WidenAsWritten(float value);

    TrackEvent& SendTo(std::initializer_list<TrackPlatform> platforms);
    TrackEvent& UserSetOn(std::initializer_list<TrackPlatform> platforms);
    void Echo() const;

    std::string _name;
    Json _parameters = Json::object();
};

}  // namespace Shell
