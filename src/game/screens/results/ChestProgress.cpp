/*
 * Writes count and goal as text and fills the bar by their ratio.
 */
#include "game/screens/results/ChestProgress.h"

namespace HotFix {

void ChestProgress::ShowOn(const Ref<Node>& bar, const std::string& name, Seconds fillTime) const {
    bar->SetActive(true);
    bar->Find<Text>(name + "ProgressTxt")->SetText(Format("{0}/{1}", Count, Goal));
    const auto slider = bar->Find<Image>(name + "Slider");
    // Without the casts this would be whole division: 3 of 12 would give 0, not 0.25.
    const float fill = static_cast<float>(Count) / static_cast<float>(Goal);
    if (fillTime.value > 0) {
        slider->FillTo(fill, fillTime);
    } else {
        slider->SetFillAmount(fill);
    }
}

}  // namespace HotFix
