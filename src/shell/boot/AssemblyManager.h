/// The step at which a game layer shipped apart from the app would be loaded. This one is compiled in.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class AssemblyManager {
public:
    static void Load(const StringList& /*aotAssemblyNames*/) {}
};

}  // namespace Shell
