/// The desktop as a phone: the user's language, and an id that is drawn at random and kept in the data folder, so it
/// tells nothing about the machine.
#pragma once

#include <filesystem>

#include "app/desktop/StandIns.h"
#include "engine/platform/Device.h"

namespace Desktop {

struct Locale {
    SystemLanguage Language = SystemLanguage::English;
    std::string Country = "US";

    /// From codes such as "pt" and "BR"; the country may be empty.
    static Locale Of(std::string_view language, std::string_view country);
    static Locale OfSystem();
};

class DesktopDevice : public DeviceBackend {
public:
    DesktopDevice(SystemLanguage language, std::filesystem::path idFile)
        : _language(language), _idFile(std::move(idFile)) {}

    bool IsOnline() override { return StandIns::I().IsOnline(); }
    SystemLanguage Language() override { return _language; }
    std::string UniqueId() override;
    void Vibrate(Haptic kind) override;
    /// Opens no browser.
    void OpenUrl(const std::string& url) override;

private:
    SystemLanguage _language;
    std::filesystem::path _idFile;
};

}  // namespace Desktop
