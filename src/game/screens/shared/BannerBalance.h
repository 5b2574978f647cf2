/// The numbers of the top banner and the coins that fly into them. Stars are shown as they are. Credited coins are held
/// back and counted in as the flying coins land; those that nobody sends flying are counted in after two seconds.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

/// Bound to the banner's root.
class BannerBalance : public UIBaseView {
public:
    /// Forgets what is held back, and shows the inventory.
    void Reset();
    void Render();
    void HoldBack(int coins);

    /// How many coins are to fly for the last credit. Each credit gives them once.
    int TakeFlightCount() { return std::exchange(_changeNumber, 0); }
    /// Sends `count` coins off, after `waitFrames`, and ends a little after the last has landed.
    Task<> ShowCoinAnis(int count, ItemID item, Vec3 startPos, int waitFrames);

private:
    /// The flight's duration in seconds.
    float DoCoinAni(ItemID item, Vec3 startPos);
    Ref<Node> TakeFlyingCoin();
    void OnArrival(const Ref<Node>& coin, ItemID item);
    void CountInOneCoin();
    Task<> SettleWhenIdle(CancelToken newestCredit);

    Bound<Node> _uiAniPoint{this, "uiAniPoint"};
    Bound<Node> _uiIcon{this, "Content/uiGlobalCoin/uiIcon"};
    Bound<Text> _uiTxtValue{this, "Content/uiGlobalCoin/uiTxtValue"};
    Bound<Text> _uiStarValue{this, "Content/uiStar/uiStarValue"};

    std::vector<Ref<Node>> _coinPool;
    int _scrollNumber = 0;  // credited, but not yet shown
    int _changeNumber = 0;  // coins to fly for the last credit
    int _aniCount = 0;      // coins still to land
    int _runningBatches = 0;
    CancelSource _settling;
};

}  // namespace HotFix
