/// The two chests at the top of the home page's columns: one fills with won levels, the other with stars. A tap shows
/// what is still missing, or opens the star chest once it can be paid for. Bound to the page's safe area.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class HomeChests : public UIBaseView {
public:
    void SetBoxProgress();

private:
    void ParseComponentExt() override;
    void OnStarBoxClick();
    void PayForStarChest(int goal);

    Bound<Button> _levelBox{this, "ActivityIconLeft/LevelBox"};
    Bound<Image> _levelBoxProgress{this, "ActivityIconLeft/LevelBox/LevelBoxProgress"};
    Bound<Text> _levelProgressTxt{this, "ActivityIconLeft/LevelBox/levelProgressTxt"};
    Bound<Button> _starBox{this, "ActivityIconRight/StarBox"};
    Bound<Node> _starBoxImage{this, "ActivityIconRight/StarBox/Image"};
    Bound<Image> _starBoxProgress{this, "ActivityIconRight/StarBox/StarBoxProgress"};
    Bound<Text> _starProgressTxt{this, "ActivityIconRight/StarBox/StarProgressTxt"};
};

}  // namespace HotFix
