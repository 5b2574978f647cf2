/// The base of the managers that GlobalMgr starts. They live as long as the app; a long-running loop of one ends once
/// the manager is disposed.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

class BaseMgr {
public:
    BaseMgr() = default;
    BaseMgr(const BaseMgr&) = delete;
    BaseMgr& operator=(const BaseMgr&) = delete;
    virtual ~BaseMgr() = default;

    virtual void SetUp() = 0;
    virtual void Destroy() = 0;
    virtual void Dispose() { _isDispose = true; }
    bool IsDispose() const { return _isDispose; }

private:
    bool _isDispose = false;
};

}  // namespace HotFix
