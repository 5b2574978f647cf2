/// The base of objects that their owner ticks, from `OnInitialize` until `Dispose`.
#pragma once

#include "engine/base/Object.h"

namespace VFramework::HotFix {

class UpdateBase : public Engine::Object {
public:
    void Update(float deltaTime) {
        if (_isInitialed) OnUpdate(deltaTime);
    }

    virtual void Dispose() {
        OnDispose();
        _isInitialed = false;
    }

protected:
    virtual void OnInitialize() { _isInitialed = true; }
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnDispose() {}

    bool _isInitialed = false;
};

}  // namespace VFramework::HotFix
