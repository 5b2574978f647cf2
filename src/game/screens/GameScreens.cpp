#include "game/screens/GameScreens.h"

#include "game/contracts/Screens.h"
#include "game/screens/Prelude.h"
#include "game/screens/UIWindowHelper.h"

namespace HotFix {
namespace {

class GameScreens : public Screens {
public:
    // Levels.

    // The economy.

    // Events.

    // The heads-up display.
};

}  // namespace

void InstallGameScreens() {
    Screens::Install(std::make_unique<GameScreens>());
}

}  // namespace HotFix
