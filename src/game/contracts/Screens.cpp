/*
 * Keeps the one current Screens object, which starts as the plain base class, so I() has something
 * to return before Install.
 */
#include "game/contracts/Screens.h"

namespace HotFix {
namespace {

struct InstalledScreens {
    std::unique_ptr<Screens> screens = std::make_unique<Screens>();
};

}  // namespace

Screens& Screens::I() {
    return *Single<InstalledScreens>().screens;
}

// Destroys the previous object, so a reference from I() must not be kept across this call. The
// argument must not be null, because I() dereferences it unchecked.
void Screens::Install(std::unique_ptr<Screens> screens) {
    Single<InstalledScreens>().screens = std::move(screens);
}

}  // namespace HotFix
