/// A waiting flag that can be awaited: the wait lasts while the flag is set.
#pragma once

#include "core/Prelude.h"

namespace VFramework::Core {

class InternalYieldInstruction : public Object {
public:
    bool KeepWaiting() const { return b_Waiting; }
    void InternalSetWaiting(bool waiting) { b_Waiting = waiting; }
    Task<> Wait() {
        return WaitUntil({this, [this] { return !b_Waiting; }});
    }

private:
    bool b_Waiting = false;
};

}  // namespace VFramework::Core
