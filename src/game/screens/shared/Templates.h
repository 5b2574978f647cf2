/// Copies of templates for the views that are neither dialogs nor windows.
#pragma once

#include "core/resources/ResourceManager.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

/// A copy of the template of that name ("UI/Componet/uiCoin"), loaded at once. Empty when there is no such template.
inline Ref<Node> InstantiateTemplate(const std::string& name, const Ref<Node>& parent = nullptr) {
    const Ref<Template> source = ResourceManager::LoadAssetSync<Template>(ResPathUtils::GetTemplatePath(name));
    return source ? source->Instantiate(parent) : nullptr;
}

/// Starts loading it, so that its first use does not hold up a frame.
inline void PreloadTemplate(const std::string& name) {
    ResourceManager::LoadAssetAsync<Template>(ResPathUtils::GetTemplatePath(name));
}

}  // namespace HotFix
