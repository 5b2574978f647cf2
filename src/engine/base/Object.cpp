/*
 * Takes objects apart in stages. Destroy marks an object and queues it; ReleaseDestroyed later
 * runs its release hook and finalizers. Memory goes separately, when the last Ref drops, and the
 * destructor then blanks the cell that Weak handles share.
 */
#include "engine/base/Object.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Single.h"
#include "engine/base/TypeName.h"

namespace Engine {
namespace {

int liveObjects = 0;

struct Graveyard {
    std::vector<Ref<Object>> marked;
};

}  // namespace

struct Object::Extras {
    std::shared_ptr<Object*> weakCell;
    std::vector<std::function<void()>> finalizers;
};

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    if (_extras && _extras->weakCell) *_extras->weakCell = nullptr;
    --liveObjects;
}

int Object::LiveCount() {
    return liveObjects;
}

Object::Extras& Object::GetExtras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

std::shared_ptr<Object*> Object::WeakCell() {
    auto& cell = GetExtras().weakCell;
    if (!cell) cell = std::make_shared<Object*>(this);
    return cell;
}

void Object::WhenReleased(std::function<void()> finalizer) {
    // The finalizer list is not run again after release, so a latecomer runs at once.
    if (_fate == Fate::Released) return finalizer();
    GetExtras().finalizers.push_back(std::move(finalizer));
}

void Object::ThrowUnusable(const Object* object) {
    Log::TraceIfAsked();
    if (!object) throw std::logic_error("followed an empty reference");
    throw std::logic_error("used a destroyed " + SimpleName(typeid(*object)));
}

void Destroy(const Ref<Object>& object) {
    if (!object) return;
    Ref<Object> held = object;  // The hook may clear the caller's own reference.
    // Marked before the hook runs, so a nested Destroy of the same object returns early.
    held->_fate = Object::Fate::Marked;
    Single<Graveyard>().marked.push_back(held);
    held->OnMarked();
}

void Object::ReleaseNow(Object& part) {
    if (part._fate == Fate::Released) return;
    Ref<Object> held = &part;
    // A part that went through Destroy has already had this hook; one released directly by its
    // owner gets it here.
    if (std::exchange(part._fate, Fate::Marked) == Fate::Alive) Guarded([&] { part.OnMarked(); });
    Guarded([&] { part.OnRelease(); });
    while (part._extras && !part._extras->finalizers.empty()) {
        // The list is swapped out first because a finalizer may add another; the outer loop then
        // picks that up.
        for (auto& finalizer : std::exchange(part._extras->finalizers, {})) Guarded(finalizer);
    }
    part._fate = Fate::Released;
}

void Object::ReleaseDestroyed() {
    auto& marked = Single<Graveyard>().marked;
    // An index survives the vector's growth, where an iterator would not.
    for (size_t i = 0; i < marked.size(); ++i) ReleaseNow(*marked[i].Get());  // Releasing may mark more.
    marked.clear();
}

}  // namespace Engine
