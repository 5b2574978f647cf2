/// The boosters that a play starts with: those the player chose, and the winning streak's. Their icons appear over the
/// dimmed board, then rockets fly and seconds are counted in, while the board takes no touches.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class PreLevelBoosters : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// Notes which boosters are free just now; they stay so for this play.
    void BeginPlay();
    /// Ends when the play is the player's; at once when there are no boosters.
    Task<> StartBuff();

private:
    void ParseComponent() override;
    void AddWinningStreak() const;
    void HideIcons() const;
    Task<> OnBoosterItemEffect(ItemID id, Ref<Image> icon);
    Task<> FlyTime(int seconds, Ref<Node> icon);
    void Spend(ItemID id, ItemPlacement placement) const;

    Bound<Node> _uiBuffEffectBg{this, "Content/uiBuffEffectBg"};
    Bound<Node> _uiBuffEffect{this, "Content/uiBuffEffect"};
    std::array<Ref<Node>, 3> _listNodes;  // the layouts for one, two and three icons
    std::set<ItemID> _free;
    int _addTotalTime = 0;
};

}  // namespace HotFix
