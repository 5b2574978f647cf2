// The game's real tables, templates and sprites for a test of the core or a layer above it.
#pragma once

#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "core/resources/SpriteAtlasMgr.h"
#include "tests/support/TestApp.h"

namespace Testing {

/// Does the start-up's asset step on the built bundles and indexes their sprites. Call it again after a restart.
inline void LoadShippedAssets(TestApp& app) {
    using namespace VFramework::Core;
    app.Await(AssetBundleVersion::Instance().LoadVersion());
    if (!app.Await(AssetLoadModule::Load())) throw std::runtime_error("the shipped bundles do not load");
    app.Await(SpriteAtlasMgr::Instance().ReloadAtlasInfo());
}

}  // namespace Testing
