#pragma once

namespace HotFix {

/// Makes the real screens answer the requests that lower layers send through `Screens`.
void InstallGameScreens();

}  // namespace HotFix
