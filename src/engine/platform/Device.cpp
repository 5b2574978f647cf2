/*
 * Forwards each question or request to the DeviceBackend installed at that moment. The slot is
 * looked up anew in every call, so a back end installed later takes over at once, and installing
 * null brings the default answers back.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Installed.h"

namespace Engine {

using Slot = Installed<DeviceBackend>;

std::string DeviceBackend::AppVersion() {
    return SKYBURST_VERSION;
}

void Device::Install(std::shared_ptr<DeviceBackend> backend) {
    Slot::Set(std::move(backend));
}

bool Device::IsOnline() {
    return Slot::Get().IsOnline();
}

SystemLanguage Device::Language() {
    return Slot::Get().Language();
}

std::string Device::UniqueId() {
    return Slot::Get().UniqueId();
}

std::string Device::AppVersion() {
    return Slot::Get().AppVersion();
}

void Device::Vibrate(Haptic kind) {
    Slot::Get().Vibrate(kind);
}

void Device::KeepScreenOn() {
    Slot::Get().KeepScreenOn();
}

void Device::OpenUrl(const std::string& url) {
    Slot::Get().OpenUrl(url);
}

}  // namespace Engine
