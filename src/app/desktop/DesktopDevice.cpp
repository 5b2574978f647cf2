/*
 * Supplies the device's answers on a desktop. The locale is worked out from SDL's preferred
 * languages, the id comes from a file, and vibrations and links are only noted in StandIns.
 */
#include "app/desktop/DesktopDevice.h"

#include <SDL.h>

#include "engine/storage/Files.h"

namespace Desktop {
namespace {

// Chinese is split by region: "zh" with "HK" is traditional, and with "CN" or no country
// simplified. Other languages ignore the country, and a code outside the table gives Unknown.
SystemLanguage LanguageOf(std::string_view language, std::string_view country) {
    using enum SystemLanguage;
    if (language == "zh") {
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    }
    constexpr std::pair<std::string_view, SystemLanguage> Codes[]{
        {"en", English},    {"fr", French},  {"de", German},  {"id", Indonesian}, {"ja", Japanese}, {"ko", Korean},
        {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish}, {"th", Thai},       {"hi", Hindi}};
    for (const auto& [code, known] : Codes) {
        if (code == language) return known;
    }
    return Unknown;
}

void Note(const char* method, const std::string& argument) {
    StandIns::I().NoteCall({{"class", "Device"}, {"method", method}, {"args", Json::array({argument})}});
}

}  // namespace

Locale Locale::Of(std::string_view language, std::string_view country) {
    Locale locale{LanguageOf(language, country)};
    // An empty country keeps the default, so "pt" alone gives Portuguese with "US".
    if (!country.empty()) locale.Country = country;
    return locale;
}

Locale Locale::OfSystem() {
    // SDL returns one allocation with the most preferred locale first, and the caller must free
    // it. Its country may be null, which becomes an empty string below.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return {};
    return Of(preferred->language, preferred->country ? preferred->country : "");
}

std::string DesktopDevice::UniqueId() {
    std::string id = Files::Read(_idFile).value_or("");
    // A missing and an empty file are treated alike. The new id is 16 hexadecimal digits, padded
    // with zeros, and is written at once so that later calls read the same one.
    if (id.empty()) {
        id = fmt::format("{:016x}", Random::Bits());
        Guarded([&] { Files::Write(_idFile, id); });
    }
    return id;
}

void DesktopDevice::Vibrate(Haptic kind) {
    // Every kind other than Selection is noted as LightImpact.
    Note("vibrate", kind == Haptic::Selection ? "Selection" : "LightImpact");
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Note("openUrl", url);
}

}  // namespace Desktop
