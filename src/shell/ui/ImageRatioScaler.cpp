/*
 * Remembers the node's laid-out size at Awake and fits each sprite into that box, not into the
 * current size, so repeated refreshes don't shrink the image.
 */
#include "shell/ui/ImageRatioScaler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace Shell {

REGISTER_COMPONENT(ImageRatioScaler);

void ImageRatioScaler::Awake() {
    if (!GetComponent<Image>()) return Log::Error("没有找到Image组件！");
    // A clone of a fitted image keeps the box of its source.
    if (!_originalSize) _originalSize = GetNode()->Size();
}

void ImageRatioScaler::Refresh() {
    const auto image = GetComponent<Image>();
    if (!_originalSize || !image || !image->sprite) return;
    const Vec2 box = *_originalSize;
    const Vec2 sprite = image->sprite->NativeSize();
    const float aspect = sprite.x / sprite.y;
    // A 200 by 100 box (2) with a square sprite (1) is bound by its height and gives 100 by 100.
    GetNode()->SetSize(box.x / box.y > aspect ? Vec2(box.y * aspect, box.y) : Vec2(box.x, box.x / aspect));
}

}  // namespace Shell
