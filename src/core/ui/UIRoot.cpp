/*
 * Makes the interface from its template and lets the rest of the program reach it. Awake records
 * the component in one shared weak slot, which Instance locks, and then looks up the public
 * members by path.
 */
#include "core/ui/UIRoot.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace VFramework::Core {

REGISTER_COMPONENT(UIRoot);

Ref<UIRoot> UIRoot::Create() {
    const Ref<Node> root = Assets::Load<Template>("Prefabs/UIRoot.prefab")->Instantiate();
    root->SetName("UIRoot");
    root->SetLocalPosition(Vec3(0));
    return root->GetComponent<UIRoot>();
}

Ref<UIRoot> UIRoot::Instance() {
    return Single<Weak<UIRoot>>().Lock();
}

void UIRoot::Awake() {
    Single<Weak<UIRoot>>() = this;
    const Ref<Node> root = GetNode();
    // These paths must match the node names in the template; renaming a node there means changing
    // it here.
    UICamera = root->Find<Camera>("UICamera");
    UICanvas = root->Find<Canvas>("UICanvas");
    UIRootBottom = root->Find("UICanvas/BottomRoot");
    UIRootMiddle = root->Find("UICanvas/MiddleRoot");
    UIRootTop = root->Find("UICanvas/TopRoot");
    UIRootGuide = root->Find("UICanvas/GuideRoot");
    UIRootSound = root->Find("SoundRoot");
}

}  // namespace VFramework::Core
