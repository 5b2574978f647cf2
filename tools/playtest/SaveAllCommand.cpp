// Lets a tool see every key that a save can hold: a field is otherwise stored only once it changes.
#include "core/db/DBServlet.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

Json SaveAll(Driver&, const Arguments&) {
    VFramework::Core::DBServlet::I().WriteLocalDataAll();
    return nullptr;
}

const Command kSaveAll{"save-all", "", SaveAll};

}  // namespace
}  // namespace Playtest
