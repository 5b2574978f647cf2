/// Presents the balloon kinds that the next level brings, as real balloons borrowed from the pool. When it closes it
/// goes on to the star multiplier or the settlement, as its UIUnlockBalloonParam says.
#pragma once

#include "game/screens/results/UISettlementView.h"

namespace Shell {
class Balloon3D;
}

namespace HotFix {

struct TBalloonType;
struct TBalloonUnlock;

struct UIUnlockBalloonParam {
    UIUnlockBalloonParam() = default;
    UIUnlockBalloonParam(bool isShowDouble, const TBalloonUnlock* cfg, std::string placement, int starCount)
        : IsShowDouble(isShowDouble), UnlockCfg(cfg), Placement(std::move(placement)), StarCount(starCount) {}
    UIUnlockBalloonParam(bool isShowDouble, const TBalloonUnlock* cfg, UISettlementView::Param settlementParam)
        : IsShowDouble(isShowDouble), UnlockCfg(cfg), SettlementParam(settlementParam) {}

    bool IsShowDouble = false;
    const TBalloonUnlock* UnlockCfg = nullptr;
    std::string Placement;  // this and the count go to the star multiplier
    int StarCount = 0;
    UISettlementView::Param SettlementParam;
};

class UIUnlockBalloonView : public UIDialogView {
public:
    UIUnlockBalloonView();
    ~UIUnlockBalloonView() override;

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnActive(const Args& args) override;
    void OnClosed() override;

    Task<> Present();
    Task<> LoadBalloon(const TBalloonType* kind, Ref<Node> slot);
    Task<> Turn();
    void ReturnBalloons();
    void OnGet();

    Bound<Node> _balloonContent{this, "Content/BalloonContent"};
    Bound<Button> _getBtn{this, "Content/GetBtn"};

    UIUnlockBalloonParam _param;
    std::vector<Ref<Shell::Balloon3D>> _balloonList;
    std::vector<Ref<Node>> _balloonModelList;
    bool _isLoaded = false;
};

}  // namespace HotFix
