/// How every ranked event shows a place: its medal, its chest, its row, and the long list made of such rows.
#pragma once

#include "framework/views/ListView.h"
#include "game/screens/Prelude.h"

namespace HotFix {

namespace RankDisplay {

/// The places up to this one have a medal and a chest of their own.
inline constexpr int kLastMedalPlace = 3;
inline constexpr auto kOwnRowFrame = "common_img_popupframeY";

/// Hides the medal for a place without one.
void ShowMedal(const Ref<Image>& medal, int place);
void ShowChestIcon(const Ref<Image>& icon, int place);
/// Previews `rewards` in a bubble whose tail ends `gap` world units to the left of `beside`.
void ShowRewardBubble(const Ref<Node>& beside, float gap, const IntGrid& rewards);

}  // namespace RankDisplay

struct RankEntry {
    int Place = 0;  // from 1
    std::string Name;
    int Score = 0;
    bool IsPlayer = false;
};

class RankRow : public ListItemBase {
protected:
    /// Where a template keeps the pieces of its row.
    struct Paths {
        const char *Backdrop, *Place, *Medal, *MedalPlace, *Name, *Score, *Chest;
    };

    explicit RankRow(const Paths& paths);

    void ShowEntry(const RankEntry& entry);
    /// The tap is a plain one, and replaces that of the place which the row showed before.
    void ShowChest(int place, Action<> onTap);
    void HideChest();

    Bound<Text> _place, _medalPlace;
    Bound<Button> _chest;

private:
    Bound<Image> _backdrop, _medal;
    Bound<Text> _name, _score;
};

class RankList : public ListView {
protected:
    /// Activates the row of each index below `count` with the arguments made for it. Built rows stay where they are.
    void Fill(int count, const Ref<ListItemBase>& templateRow, Delegate<Args(int)> argumentsOf);
};

}  // namespace HotFix
