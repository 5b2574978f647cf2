#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float to) {
    to = to > minValue ? std::min(to, maxValue) : minValue;
    if (std::exchange(value, to) == to) return;
    ShowValue();
    onValueChanged(to);
}

Tween Slider::ValueTo(float to, Seconds duration) {
    return Tween::Property(
        this, [this] { return Vec4(value); }, [this](Vec4 now) { SetValue(now.x); }, Vec4(to), duration);
}

void Slider::ShowValue() const {
    const float share = Clamp01((value - minValue) / (maxValue - minValue));
    if (const auto node = GetNode()->Find(fill)) {
        if (const auto image = node->GetComponent<Image>(); image && image->type == ImageType::Filled) {
            image->SetFillAmount(share);
        } else {
            node->SetAnchors({0, node->AnchorMin().y}, {share, node->AnchorMax().y});
        }
    }
    if (const auto node = GetNode()->Find(handle)) {
        node->SetAnchors({share, node->AnchorMin().y}, {share, node->AnchorMax().y});
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto point = RectUtility::ScreenPointToLocalPoint(*GetNode(), event.position);
    const Rect rect = GetNode()->GetRect();
    if (point && IsInteractable()) SetValue(Lerp(minValue, maxValue, (point->x - rect.x) / rect.width));
}

}  // namespace Engine
