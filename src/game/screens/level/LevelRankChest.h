/// The chest in the top bar that popped triples fill, over all plays. When it is full the play pauses until its
/// rewards are claimed; the last chest of the chain repeats for ever.
#pragma once

#include "engine/ui/Slider.h"
#include "game/screens/level/LevelPart.h"

namespace HotFix {

struct TRankChest;

class LevelRankChest : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// Finds the player's place in the chain and shows it.
    void InitRankChestView();
    /// Counts a popped triple, and hands out the chest when that fills it.
    void UpdateRankChestView();
    /// Ends when no chest is being claimed.
    Task<> WaitClaimRankChest();

private:
    void InitRankChest();
    /// True when the score fills the chest.
    bool AddRankScore(int score);
    float Progress() const;
    void ShowPercent(float progress) const;
    Task<> Claim();
    void OnClaimed();
    void OnChestClosed(CancelToken play);

    Bound<Image> _uiRankChest{this, "uiSafeArea/uiTop/uiSteps/uiRankChest"};
    Bound<Slider> _progress{this, "uiSafeArea/uiTop/uiSteps/Progress"};
    Bound<Text> _uiProgressTxt{this, "uiSafeArea/uiTop/uiSteps/Progress/uiProgressTxt"};
    Bound<Text> _curStep{this, "uiSafeArea/uiTop/uiSteps/Progress/Image/curStep"};

    std::vector<const TRankChest*> _rankChestList;
    const TRankChest* _curRankChest = nullptr;
    const TRankChest* _waitClaimRankChest = nullptr;
    int _curRankLevel = 1;
    int _curRankScore = 0;
    bool _isClaimingRankChest = false;
};

}  // namespace HotFix
