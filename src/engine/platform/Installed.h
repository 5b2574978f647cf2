/// The slot of one kind of platform back end. It starts with the interface itself, whose answers are harmless.
#pragma once

#include <memory>

#include "engine/base/Single.h"

namespace Engine {

template <class Backend>
class Installed {
public:
    static Backend& Get() { return *Single<Installed>()._backend; }
    static void Set(std::shared_ptr<Backend> backend) {
        Single<Installed>()._backend = backend ? std::move(backend) : std::make_shared<Backend>();
    }

private:
    std::shared_ptr<Backend> _backend = std::make_shared<Backend>();
};

}  // namespace Engine
