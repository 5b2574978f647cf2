/// One racer of the balloon challenge: a name, and a balloon that rises with its wins and is crowned at the finish.
#pragma once

#include "engine/ui/Slider.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class RaceLane : public UIBaseView {
public:
    /// A name of more than seven characters is cut, and ends in two points.
    void ShowName(std::string_view name);
    /// Puts the balloon at the height of `wins`, where it stays until it is flown.
    void StartAt(int wins);
    Tween FlyTo(int wins, Seconds duration);
    /// The wins at which the balloon stands, or which it is flying to.
    int Goal() const { return _goal; }

private:
    void ParseComponentExt() override;
    void ShowScore();

    Bound<Text> _nameText{this, "NameBG/NameText"};
    Bound<Slider> _slider{this, "Slider"};
    Bound<Text> _scoreText{this, "Slider/FillArea/Fill/SliderContent/ScoreText"};
    Bound<Node> _scoreBG{this, "Slider/FillArea/Fill/SliderContent/ScoreBG"};
    Bound<Node> _firstRankBG{this, "Slider/FillArea/Fill/SliderContent/FirstRankBG"};
    int _goal = 0;
};

}  // namespace HotFix
