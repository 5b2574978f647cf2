/*
 * Parses the dependency table and walks it as a graph. The constructor fills the whole table
 * before it checks each bundle, because the check for cycles already follows the dependencies of
 * other bundles.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"

namespace Engine {

AssetBundleManifest::AssetBundleManifest(std::string_view json) {
    Json::parse(json).at("dependencies").get_to(_direct);
    for (const auto& [bundle, direct] : _direct) {
        if (!std::ranges::all_of(direct, Assets::IsSafePath)) {
            throw std::runtime_error("a dependency of '" + bundle + "' leaves the bundle folder");
        }
        // The walk visits a name once, so it ends even on a cycle: for a -> b -> a it gives b, a,
        // and finding a throws.
        if (std::ranges::count(AllDependencies(bundle), bundle) > 0) {
            throw std::runtime_error("the bundle '" + bundle + "' depends on itself");
        }
    }
}

AssetBundleManifest::Names AssetBundleManifest::DirectDependencies(const std::string& bundle) const {
    const auto found = _direct.find(bundle);
    return found == _direct.end() ? Names() : found->second;
}

AssetBundleManifest::Names AssetBundleManifest::AllDependencies(const std::string& bundle) const {
    Names all;
    Names toVisit;
    // Pushed in reverse so that the first one listed is popped first: if a needs b and c, and b
    // needs d, the result is b, d, c.
    const auto visitDependenciesOf = [&](const std::string& name) {
        const Names direct = DirectDependencies(name);
        toVisit.insert(toVisit.end(), direct.rbegin(), direct.rend());
    };
    std::set<std::string> seen;
    for (visitDependenciesOf(bundle); !toVisit.empty();) {
        const std::string name = std::move(toVisit.back());
        toVisit.pop_back();
        if (seen.insert(name).second) visitDependenciesOf(all.emplace_back(name));
    }
    return all;
}

}  // namespace Engine
