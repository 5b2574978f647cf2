/// One atlas and the names of its sprites. The atlas index template carries one of these for each atlas.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

class SpriteAtlasInfo : public Component {
public:
    RECORD(SpriteAtlasInfo);
    FIELD(std::string, key);
    FIELD(StringList, pngNames);
};

}  // namespace VFramework::Core
