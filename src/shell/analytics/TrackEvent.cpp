/*
 * Collects a name and a JSON object of parameters in one shared object, and hands them to the SDKs
 * asked for. `Track` resets that state, `Add` fills it, and the sending and user property methods
 * read it without clearing it, so one set of parameters can be used several times. Most methods
 * return the same object for chaining.
 */
#include "shell/analytics/TrackEvent.h"

#include <charconv>

#include "core/Logger.h"
#include "shell/sdk/AppsflyerSDK.h"
#include "shell/sdk/FirebaseSDK.h"
#include "shell/sdk/ThinkingAnalyticsSDK.h"

namespace Shell {
namespace {

// Strings are taken out directly because `dump` would put them in quotes. Integers, arrays and
// objects reach the last line, where invalid UTF-8 is replaced instead of raising an exception.
std::string TextOf(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return fmt::to_string(value.get<double>());
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

TrackEvent& TrackEvent::I() {
    return Single<TrackEvent>();
}

TrackEvent& TrackEvent::Track(std::string key) {
    _parameters.clear();
    _name = std::move(key);
    return *this;
}

TrackEvent& TrackEvent::Add(const std::string& key, Json value) {
    _parameters[key] = std::move(value);
    return *this;
}

double TrackEvent::WidenAsWritten(float value) {
    const std::string digits = fmt::to_string(value);
    // `from_chars` leaves its target alone when it cannot parse, so the plain conversion remains
    // as the fallback. Otherwise 0.1f, which widens to about 0.10000000149, is written as "0.1"
    // and read back as the double nearest to 0.1.
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

TrackEvent& TrackEvent::SendTo(std::initializer_list<TrackPlatform> platforms) {
    // The echo comes before the `Enable` check, so events can be followed in the log while
    // delivery is off.
    if (EnableLog) Echo();
    if (!Enable) return *this;
    for (const TrackPlatform platform : platforms) {
        switch (platform) {
            case TrackPlatform::ThinkingAnalytics: ThinkingAnalyticsSDK::Track(_name, _parameters); break;
            case TrackPlatform::Appsflyer: AppsflyerSDK::SendEvent(_name, _parameters); break;
            case TrackPlatform::Firebase: FirebaseSDK::LogEvent(_name, _parameters); break;
        }
    }
    return *this;
}

void TrackEvent::Echo() const {
    std::string text;
    for (const auto& parameter : _parameters.items()) text += parameter.key() + "=" + TextOf(parameter.value()) + " ";
    Logger::LogYellow("事件名-" + _name + "\n事件参数" + text);
}

TrackEvent& TrackEvent::UserSetOn(std::initializer_list<TrackPlatform> platforms) {
    for (const TrackPlatform platform : platforms) {
        // ThinkingAnalytics takes the whole object at once, while Firebase gets one property per
        // call, each turned into text. Appsflyer has no branch here, so naming it has no effect.
        if (platform == TrackPlatform::ThinkingAnalytics) {
            ThinkingAnalyticsSDK::UserSet(_parameters);
        } else if (platform == TrackPlatform::Firebase) {
            for (const auto& property : _parameters.items()) {
                FirebaseSDK::SetUserProperty(property.key(), TextOf(property.value()));
            }
        }
    }
    return *this;
}

TrackEvent& TrackEvent::UserSetOnce() {
    ThinkingAnalyticsSDK::UserSetOnce(_parameters);
    return *this;
}

TrackEvent& TrackEvent::UserAdd() {
    ThinkingAnalyticsSDK::UserAdd(_parameters);
    return *this;
}

TrackEvent& TrackEvent::TimeEvent(const std::string& key) {
    ThinkingAnalyticsSDK::TimeEvent(key);
    return *this;
}

void TrackEvent::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                              double revenue, const std::string& country, const std::string& adUnit,
                              const std::string& adType, const std::string& placement, const std::string& ecpmPayLoad) {
    // Returning before `Track` leaves the event under construction untouched when delivery is off;
    // otherwise this call replaces it.
    if (!Enable) return;
    Track("ad_revenue")
        .Add("ad_network", mediationNetwork)
        .Add("ad_type", adType)
        .Add("placement", placement)
        .Add("revenue", revenue)
        .Send(TrackPlatform::ThinkingAnalytics);
    // The monetization network, country, ad unit and eCPM payload go only to this SDK; the event
    // above carries the mediation network as its `ad_network`.
    AppsflyerSDK::LogAdRevenue(monetizationNetwork, mediationNetwork, revenue, country, adUnit, adType, placement,
                               ecpmPayLoad);
}

}  // namespace Shell
