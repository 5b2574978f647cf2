// Shared ownership for the engine's own small state blocks: no control block, no atomics, no fate.
#pragma once

#include <utility>

namespace Engine::Detail {

// The count lives in the block and starts at 0; the first Counted makes it 1. The virtual
// destructor lets a handle delete the block through this base.
struct CountedBase {
    CountedBase() = default;
    CountedBase(const CountedBase&) = delete;
    CountedBase& operator=(const CountedBase&) = delete;
    virtual ~CountedBase() = default;

    int holders = 0;
};

template <class T>
class Counted {
public:
    Counted() = default;
    // Because the count is in the block, wrapping the same raw pointer twice shares one count.
    Counted(T* block) : _block(block) { Hold(); }
    Counted(const Counted& other) : _block(other._block) { Hold(); }
    Counted(Counted&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    ~Counted() {
        if (_block && --_block->holders == 0) delete _block;
    }
    // Taking the argument by value covers copy, move and self-assignment: the new block is held
    // before the old one is released, when `other` goes out of scope.
    Counted& operator=(Counted other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }

    T* Get() const { return static_cast<T*>(_block); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return _block != nullptr; }
    bool operator==(const Counted&) const = default;

private:
    void Hold() {
        if (_block) ++_block->holders;
    }

    CountedBase* _block = nullptr;
};

}  // namespace Engine::Detail
