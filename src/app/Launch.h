#pragma once

namespace Skyburst {

/// Puts the first scene into the running App; its boot component does the rest. Throws when the scene is missing.
void Launch();

}  // namespace Skyburst
