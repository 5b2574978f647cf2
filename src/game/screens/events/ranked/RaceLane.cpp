/*
 * Lets the slider's value decide what a lane shows. StartAt sets it at once and FlyTo animates it,
 * while ShowScore follows each change with the number and the crown.
 */
#include "game/screens/events/ranked/RaceLane.h"

#include "engine/text/Utf8.h"
#include "game/managers/events/challenge/BalloonChallengeActivity.h"

namespace HotFix {
namespace {

constexpr int kFinish = BalloonChallengeActivity::kTargetScore;
constexpr size_t kLongestName = 7;

}  // namespace

void RaceLane::ParseComponentExt() {
    _slider->maxValue = kFinish;
    _slider->onValueChanged.Add({this, &RaceLane::ShowScore});
}

void RaceLane::ShowName(std::string_view name) {
    // Counts characters, not bytes, so no letter is split: "Charlie" stays whole and "Charlotte"
    // becomes "Charlot..".
    const std::string start(Utf8::First(name, kLongestName));
    _nameText->SetText(start == name ? start : start + "..");
}

void RaceLane::StartAt(int wins) {
    _goal = std::clamp(wins, 0, kFinish);
    _slider->SetValue(static_cast<float>(_goal));
    // Called directly because setting the value the slider already has, such as 0, may raise no
    // change event.
    ShowScore();
}

Tween RaceLane::FlyTo(int wins, Seconds duration) {
    _goal = std::clamp(wins, 0, kFinish);
    return _slider->ValueTo(static_cast<float>(_goal), duration);
}

void RaceLane::ShowScore() {
    // The cast rounds down, so a balloon at 3.9 still reads 3, and the crown waits until the
    // finish is really reached.
    const int wins = static_cast<int>(_slider->Value());
    _scoreText->SetText(std::to_string(wins));
    _scoreBG->SetActive(wins < kFinish);
    _firstRankBG->SetActive(wins >= kFinish);
}

}  // namespace HotFix
