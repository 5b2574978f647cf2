/// Which bundles each bundle needs: {"dependencies": {"bundle": ["direct dependency", ...]}}.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetBundleManifest {
public:
    using Names = std::vector<std::string>;

    AssetBundleManifest() = default;
    /// Throws for a text of another shape, a name that leaves the bundle folder, and bundles that need each other.
    explicit AssetBundleManifest(std::string_view json);

    /// Both are empty for a bundle that the manifest does not know.
    Names DirectDependencies(const std::string& bundle) const;
    /// Each dependency is followed by its own.
    Names AllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, Names> _direct;
};

}  // namespace Engine
