/*
 * Hands out balloon views and stars from two stacks, making a new one only when a stack has no
 * live entry left. What is handed out leaves its stack, and comes back through Recycle or
 * RecycleStar, which hide it and park it under another node. Getting a balloon or a texture may
 * suspend the caller, while GetStar loads its template in place.
 */
#include "game/level/piece/BalloonPool.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "shell/visual/Balloon3D.h"

namespace HotFix {
namespace {

using Shell::Balloon3D;

constexpr int PreloadedViews = 10;

/// The object given back last that has not been destroyed since, or empty.
template <class T>
Ref<T> Pop(std::vector<Ref<T>>& stack) {
    Ref<T> top;
    // The pop runs after each assignment, so the entry returned is off the stack too, and
    // destroyed ones are dropped on the way.
    for (; !top && !stack.empty(); stack.pop_back()) top = stack.back();
    return top;
}

}  // namespace

Task<> BalloonPool::PreloadBalloons() {
    if (!_balloonPool.empty()) co_return;
    std::vector<Ref<Balloon3D>> views;
    for (int i = 0; i < PreloadedViews; ++i) {
        // All views are held until the loop ends. Giving each back at once would let the next
        // GetBalloon take the same one again, and the pool would end up with a single view.
        views.push_back(co_await GetBalloon());
        co_await NextFrame();
    }
    for (const auto& view : views) Recycle(view);
}

Task<Ref<Balloon3D>> BalloonPool::GetBalloon() {
    Ref<Balloon3D> view = Pop(_balloonPool);
    if (!view) view = co_await LoadBalloon();
    const Ref<Node> node = view->GetNode();
    node->SetName("balloon");
    node->SetActive(true);
    node->SetPosition(Vec3(0));
    node->SetLocalScale(1);
    co_return view;
}

Task<Ref<Balloon3D>> BalloonPool::LoadBalloon() {
    if (!_balloonAsset) {
        _balloonAsset =
            co_await ResourceManager::LoadAssetAsync<Template>(ResPathUtils::GetTemplatePath("BalloonGame/Balloon3D"));
    }
    co_return _balloonAsset->Instantiate()->GetComponent<Balloon3D>();
}

void BalloonPool::Recycle(const Ref<Balloon3D>& balloon) {
    if (!_balloonPoolNode) {
        const auto root = UIRoot::Instance();
        _balloonPoolNode = Node::Create("BalloonPool", root ? root->GetNode() : nullptr);
    }
    balloon->GetNode()->SetActive(false);
    balloon->GetNode()->SetParent(_balloonPoolNode, true);
    _balloonPool.push_back(balloon);
}

Task<Ref<Texture>> BalloonPool::GetTexture(std::string name) {
    std::string key = name;
    // "a/b" is cached as "a.b" but loaded from "Balloon/a/b.png".
    std::ranges::replace(key, '/', '.');
    if (const auto cached = _textures.find(key); cached != _textures.end()) co_return cached->second;
    const auto texture = co_await ResourceManager::LoadAssetAsync<Texture>("Balloon/" + name + ".png");
    // Another call for the same name can finish during the wait; try_emplace then keeps the entry
    // already there.
    _textures.try_emplace(key, texture);
    co_return texture;
}

Ref<Node> BalloonPool::GetStar(const Ref<Node>& parent) {
    if (!_starAsset) {
        _starAsset = ResourceManager::LoadAssetSync<Template>(ResPathUtils::GetTemplatePath("UI/Componet/uiStar"));
    }
    Ref<Node> star = Pop(_starPool);
    if (!star) star = _starAsset->Instantiate();
    star->SetParent(parent);
    return star;
}

void BalloonPool::RecycleStar(const Ref<Node>& star) {
    const auto root = UIRoot::Instance();
    star->SetActive(false);
    star->SetParent(root ? root->UICanvas->GetNode() : nullptr, true);
    _starPool.push_back(star);
}

}  // namespace HotFix
