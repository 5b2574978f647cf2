// The object through which the shell hands over to the game. It starts the game's systems in their fixed order, opens
// the first window, and moves the launch view's bar until both are done. A step that fails ends the start, and the
// launch view stays.
#pragma once

#include "engine/scene/Component.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

class ApplicationHotFixEntry : public Component {
private:
    /// The length of the launch bar, in the seconds that it takes to fill by itself.
    static constexpr float InitLoadingDuration = 3;

    void Awake() override;
    void Start() override { StartUp(); }
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    Task<> StartUp();
    static void GenerateUserGrayLabel();
    static void Open();
    static void InitDataModel();
    static void PreLoadScene();
    Task<> RunGame();
    void AdvanceLaunchBar();

    float _initLoadingTime = 0;
    float _loadingAddTime = 0;
    bool _isInitFinished = false;
    bool _isShowLaunchLoading = true;
};

}  // namespace HotFix
