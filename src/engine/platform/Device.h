/// What the phone knows about itself and the small things it does on request. Until a port installs its back end the
/// device is an English one that is online and does nothing.
#pragma once

#include <memory>
#include <string>

namespace Engine {

/// The numbers are stored in saves and tables.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

enum class Haptic { Selection, LightImpact };

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    virtual bool IsOnline() { return true; }
    virtual SystemLanguage Language() { return SystemLanguage::English; }
    virtual std::string UniqueId() { return "unknown-device"; }
    /// The version of this build, unless a back end knows better.
    virtual std::string AppVersion();
    virtual void Vibrate(Haptic) {}
    virtual void KeepScreenOn() {}
    virtual void OpenUrl(const std::string&) {}
};

class Device {
public:
    static void Install(std::shared_ptr<DeviceBackend> backend);

    static bool IsOnline();
    static SystemLanguage Language();
    static std::string UniqueId();
    static std::string AppVersion();
    static void Vibrate(Haptic kind);
    /// From now on the screen neither dims nor sleeps.
    static void KeepScreenOn();
    static void OpenUrl(const std::string& url);
};

}  // namespace Engine
