/// The boot object of the launch scene. On its first frame it shows the launch view, starts the SDKs, readies the
/// bundles and the language table, and hands over to the game's entry object; after that it only ticks the timers. A
/// failure in any step ends the start there, on the launch view.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class ApplicationMainEntry : public Component {
public:
    RECORD_EXTENDS(ApplicationMainEntry, Component);

private:
    void Start() override { Boot(); }
    void Update() override;

    Task<> Boot();
    void SetFrameworkConfig();
    void SetEnvironment();
    void SetUIRoot();
    Task<> RunModule();
    Task<> RunAssetModule();
    void OnLoadAssetErrorFunc() { _restartAssets = true; }
    Task<> RunApplicationHotFixEntry();

    bool _restartAssets = false;
};

}  // namespace Shell
