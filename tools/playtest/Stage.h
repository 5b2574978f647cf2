/// A place to look at templates without the code that fills them.
#pragma once

namespace Playtest {

class Driver;

/// In place of the boot: the bundles, the texts and an empty interface root, and nothing of the game.
void SetEmptyStage(Driver& driver);

}  // namespace Playtest
