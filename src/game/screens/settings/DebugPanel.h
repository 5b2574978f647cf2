/// The testers' shortcuts around the settings dialog. It is bound only when the debug switch is on, so in any other
/// build its controls are neither shown nor wired.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class DebugPanel : public UIBaseView {
public:
    /// A node's orientation as a level's CameraAngle column takes it, such as "[-12.5,30,0]".
    static std::string CameraAngleText(const Ref<Node>& anchor);

private:
    void ParseComponentExt() override;
    void WirePlayer();
    void WireEvents();
    void WireBattleSwitch();
    void CopyCameraAngle();
    void CreateBundle();

    void OnTap(const std::string& button, Action<> action);
    /// The button hands on the field's number, if it holds one.
    void OnNumber(const std::string& button, const std::string& field, Action<int> apply);
    std::optional<int> NumberIn(const std::string& field) const;
};

}  // namespace HotFix
