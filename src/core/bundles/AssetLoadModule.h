/// The second half of the start-up's asset step: prepares the bundle loader.
#pragma once

#include "core/Prelude.h"

namespace VFramework::Core {

class AssetLoadModule {
public:
    /// The first three failures of a run each call `errorCallfunc`, which is to repeat the asset step; later ones fall
    /// back to the shipped bundles. True when the loader is ready.
    static Task<bool> Load(Action<> errorCallfunc = nullptr);
};

}  // namespace VFramework::Core
