/// The small views of the treasure dig: a cell of the board, a slot for a gem and a level's chest. They draw what the
/// event says and report taps; the screen does the recording. Their effects are pooled, and go back to the pool at once
/// when the token that they were given is cancelled.
#pragma once

#include "game/managers/events/treasure/TreasureLevelData.h"
#include "game/screens/Prelude.h"

namespace HotFix {

/// Activated with its cell index.
class TreasureCellItem : public UIBaseView {
public:
    static constexpr auto ClickCellItem = "clickCellItem";
    static constexpr float kSize = 110;

    /// Swings the pickaxe, and ends when it strikes.
    Task<> Dig(Ref<Node> effectLayer, CancelToken token);
    /// Bursts the cover, unless the cell is dug already.
    void ShowBreakEffect(const Ref<Node>& effectLayer, CancelToken token);
    /// Lets a cell whose dig was refused be tapped again.
    void UnlockButtonStatus() { _lockBtn = false; }

    /// Lays the gem under the cells that begin at this one.
    void AddGem(const GemData& gemData);
    Ref<Node> GemIconRectTransform() const { return _gemIcon->GetNode(); }
    Vec3 GuideWorldPosition() const { return _uiIcon->Position(); }

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;
    void OnClick();

    Bound<Node> _uiIcon{this, "uiIcon"};
    Bound<Image> _gemIcon{this, "uiGemIcon"};
    Bound<Node> _uiPickaxe{this, "uiPickaxe"};
    int _cellIndex = 0;
    bool _lockBtn = false;
};

/// A slot of a collect bar, which takes one gem of one kind.
class TreasureCollectTarget : public Component {
public:
    RECORD(TreasureCollectTarget);
    FIELD(int, targetIndex);      // unique within the bar
    FIELD(int, collectTargetId);  // the kind of gem
    FIELD(std::string, shadowIcon, "Shadow");
    FIELD(std::string, gemIcon, "Gem");

    bool IsFilled() const { return _isFilled; }
    void SetIsFilled() { _isFilled = true; }
    void Empty();
    void ShowGem();
    void ShowEffect(CancelToken token) const;
    Ref<Node> GemIcon() const { return GetNode()->Require(gemIcon); }

private:
    void Awake() override { Empty(); }

    bool _isFilled = false;
};

class TreasureRewardItem : public UIBaseView {
public:
    static constexpr auto ClaimTreasureReward = "claimTreasureReward";

    TreasureRewardItem(int level, IntGrid reward) : _level(level), _reward(std::move(reward)) {}

    /// The chest is locked from `curLevel` up, and below it claimable or claimed.
    void RefreshRewardStatus(int curLevel);
    /// Pays a claimable chest and records that itself.
    void AutoCollectReward(int curLevel);
    void ShowEffect(CancelToken token) const;

private:
    void ParseComponentExt() override;
    void OnShowRewardTips() const;
    void OnClaimReward();
    void PopRewards();

    Bound<Node> _uiNameObj{this, "uiNameObj"};
    Bound<Button> _uiOffObj{this, "uiOffObj"};
    Bound<Button> _uiBtnCollect{this, "uiBtnCollect"};
    Bound<Node> _uiCollectedFlag{this, "uiCollectedFlag"};
    Bound<Node> _uiOpenObj{this, "uiOpenObj"};
    int _level;
    IntGrid _reward;
    bool _isCanClaimReward = false;
};

}  // namespace HotFix
