/// The curtain that covers a change of window for at least 1.3 seconds. It either changes the window itself, or waits
/// for `Hide` and then calls back. There is one, made at the start and from then on only shown and hidden.
#pragma once

#include "game/screens/Prelude.h"

namespace Engine {
class Animator;
class Skeleton;
}  // namespace Engine

namespace HotFix {

class UILoadingView : public UIDialogView {
public:
    static constexpr Seconds LoadDuration = 1300ms;

    struct Param {
        uint32_t WindowId = 0;
        std::string Placement;
        bool IsHide = false;  // true: the curtain opens the window itself; false: it waits for Hide
        Action<> Callback{};
    };

    UILoadingView();
    ~UILoadingView() override;
    static Ref<UILoadingView> I();

    void Show(const Param& param);
    /// The caller's loading is done.
    void Hide();
    void ChangeScene();

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;
    Task<> CloseWhenDue(CancelToken showing);
    void HideAndCallBack();
    void Withdraw();

    Bound<Skeleton> _uiEff;
    Bound<Animator> _anim;
    Param _params;
    CancelSource _showing;
    bool _isComplete = false;      // Hide came before the time was up
    bool _isAnimComplete = false;  // the time is up and Hide has not come
};

}  // namespace HotFix
