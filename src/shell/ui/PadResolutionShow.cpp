/*
 * Decides once, at Start: 1536 by 2048 (1.33) keeps the node, while 1080 by 1920 (1.778) exceeds
 * 1919/1080 (1.777) and hides it.
 */
#include "shell/ui/PadResolutionShow.h"

#include "engine/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(PadResolutionShow);

void PadResolutionShow::Start() {
    GetNode()->SetActive(Screen::Size().y / Screen::Size().x < Height / Width);
}

}  // namespace Shell
