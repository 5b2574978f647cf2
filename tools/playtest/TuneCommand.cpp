// Lets a script settle what the tables leave to chance or to a late level.
#include "game/config/ConfigMgr.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

Json Tune(Driver&, const Arguments& arguments) {
    HotFix::TConstant& constants = HotFix::ConfigMgr::Instance().cfgTConstant;
    Json columns = ToJson(constants);
    if (!columns.contains(arguments[0])) Fail("there is no constant {}", arguments[0]);
    const Json former = std::exchange(columns[arguments[0]], Json::parse(arguments.From(1)));
    constants = FromJson<HotFix::TConstant>(columns);
    return former;
}

const Command kTune{"tune", "CONSTANT JSON", Tune};

}  // namespace
}  // namespace Playtest
