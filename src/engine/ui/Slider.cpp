#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

namespace {

void SetAnchorsAlong(Node& node, int axis, float from, float to) {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    node.SetAnchors(min, max);
}

}  // namespace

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
            SetAnchorsAlong(*node, vertical ? 1 : 0, 0, share);
        }
    }
    if (const auto node = GetNode()->Find(handle)) SetAnchorsAlong(*node, vertical ? 1 : 0, share, share);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto point = RectUtility::ScreenPointToLocalPoint(*GetNode(), event.position);
    const Rect rect = GetNode()->GetRect();
    if (!point || !IsInteractable()) return;
    const float share = vertical ? (point->y - rect.y) / rect.height : (point->x - rect.x) / rect.width;
    SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace Engine
