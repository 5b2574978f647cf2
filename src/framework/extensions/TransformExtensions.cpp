/*
 * Recolours, measures, names and clears nodes, mostly by walking a subtree or the chain of
 * parents.
 */
#include "framework/extensions/TransformExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace VFramework::HotFix::TransformExtensions {

Ref<Graphic> SetAlpha(const Ref<Graphic>& graphic, float alpha) {
    graphic->color.a = alpha;
    return graphic;
}

void SetColors(NodeRef node, Color color) {
    for (const Ref<Graphic>& graphic : node->GetComponentsInChildren<Graphic>()) graphic->color = color;
}

void SetShadowColors(NodeRef node, Color color) {
    for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) {
        // Only effects already in use are recoloured, so a text without an outline does not gain
        // one. A clear colour therefore makes later calls skip the outline.
        if (text->outlineColor.a > 0) text->outlineColor = color;
        if (text->dropColor) text->dropColor = color;
    }
}

Vec3 ConvertToWorld(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    // Depth is the distance along the world's z axis alone.
    const float depth = std::abs(camera->GetNode()->Position().z - position.z);
    return camera->ScreenToWorldPoint(Vec3(Vec2(camera->WorldToScreenPoint(position)), depth));
}

float ToAngle(NodeRef node, Vec2 position) {
    const Vec3 local = node->InverseTransformPoint({position, 0});
    // The arctangent covers half a turn, and the sign of x picks the half: (1, 0) gives 90, (0, 1)
    // gives 180 and (-1, 0) gives 270.
    return glm::degrees(std::atan(local.y / local.x)) + (local.x >= 0 ? 90.0f : 270.0f);
}

std::string GetFullName(NodeRef node) {
    const Ref<Node> parent = node->Parent();
    if (!parent) return node->Name();
    std::string prefix = GetFullName(parent) + ".";
    // Drops this canvas from the path: its child "Panel" is named "Panel", and an "Icon" below
    // that "Panel.Icon".
    if (constexpr std::string_view kStage = "Canvas (Environment)."; prefix.ends_with(kStage)) {
        prefix.resize(prefix.size() - kStage.size());
    }
    return prefix + node->Name();
}

void DestroysInChildren(NodeRef node) {
    // Iterates over a copy, since destroying a child may change the list.
    for (const Ref<Node>& child : std::vector(node->Children())) {
        child->KillTweens();
        Destroy(child);
    }
}

}  // namespace VFramework::HotFix::TransformExtensions
