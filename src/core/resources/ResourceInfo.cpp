/*
 * Hands out waiting instances first in, first out, and instantiates the template only when none
 * waits.
 */
#include "core/resources/ResourceInfo.h"

#include "core/Logger.h"

namespace VFramework::Core {

Ref<Node> ResourceInfo::Pop() {
    if (!res) return nullptr;
    // Instances may be destroyed while they wait; their empty Refs must go before the front is
    // taken.
    std::erase_if(_freeList, [](const Ref<Node>& waiting) { return !waiting; });
    if (_freeList.empty()) Push(res->Instantiate(), false);

    const Ref<Node> oldest = _freeList.front();
    _freeList.pop_front();
    return oldest;
}

void ResourceInfo::Push(const Ref<Node>& go, bool isDestroyImmediate) {
    if (!res) return Logger::LogMagenta("这个地方有点问题，正常不应该走这个Push:" + go->Name());
    if (isDestroyImmediate) return Destroy(go);
    go->SetParent(nullptr);
    go->SetActive(false);
    _freeList.push_back(go);
}

}  // namespace VFramework::Core
