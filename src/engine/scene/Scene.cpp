/*
 * Keeps the live tree under one hidden top node, whose children are the roots, and drives
 * components from the loop's Update and Late phases. Enlist puts a component on a shared list;
 * Update starts and updates what is listed, and LateUpdate makes the late calls and then prunes
 * the list. The Notify calls bypass that list and walk the tree instead.
 */
#include "engine/scene/Scene.h"

#include "engine/Loop.h"
#include "engine/base/Log.h"
#include "engine/base/Single.h"

namespace Engine {

Scene::Scene() : _top(Make<Node>()) {
    _top->_activeInHierarchy = true;
    _top->_isTop = true;
    Loop::Add(Phase::Update, {this, &Scene::Update});
    Loop::Add(Phase::Late, {this, &Scene::LateUpdate});
}

Node& Scene::Top() {
    return *Single<Scene>()._top;
}

const std::vector<Ref<Node>>& Scene::Roots() {
    return Top().Children();
}

Ref<Node> Scene::Find(std::string_view path) {
    return Top().Find(path);
}

void Scene::Enlist(Component& component) {
    // One that has not started is listed whatever it wants, because Start is called from Update.
    if (component._started && !component._wantsUpdate && !component._wantsLateUpdate) return;
    if (!std::exchange(component._listed, true)) Single<Scene>()._updating.emplace_back(&component);
}

void Scene::Update() {
    for (size_t i = 0; i < _updating.size(); ++i) {  // Updates enable more components.
        // Refers to the component rather than the list entry, since a call that enlists another
        // may reallocate the list.
        Component& component = *_updating[i].Get();
        if (component._running && !std::exchange(component._started, true)) Guarded([&] { component.Start(); });
        if (component._running && component._wantsUpdate) Guarded([&] { component.Update(); });
    }
}

void Scene::LateUpdate() {
    for (size_t i = 0; i < _updating.size(); ++i) {
        Component& component = *_updating[i].Get();
        if (component._running && component._started && component._wantsLateUpdate) {
            Guarded([&] { component.LateUpdate(); });
        }
    }
    // Prunes after the loop, as erasing inside it would shift the entries being indexed. Clearing
    // `_listed` lets Enlist add the component again later.
    std::erase_if(_updating, [](const Ref<Component>& entry) {
        Component& component = *entry.Get();
        component._listed = component._running && (component._wantsUpdate || component._wantsLateUpdate);
        return !component._listed;
    });
}

void Scene::Notify(const Action<Component&>& call) {
    for (const Ref<Component>& component : Top().GetComponentsInChildren<Component>()) {
        if (component && component->_running) Guarded([&] { call(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Clear() {
    // Components may move nodes to the top as they go, into a pool for one.
    while (!Roots().empty()) {
        // Walks a copy, so that changes to the roots meanwhile cannot upset the loop.
        for (const Ref<Node>& root : std::vector(Roots())) Destroy(root);
        Object::ReleaseDestroyed();
    }
}

}  // namespace Engine
