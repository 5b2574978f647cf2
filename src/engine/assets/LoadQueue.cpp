#include "engine/assets/LoadQueue.h"

#include <deque>

#include "engine/Loop.h"
#include "engine/base/Single.h"

namespace Engine::LoadQueue {
namespace {

constexpr size_t kBytesPerFrame = 1024 * 1024;
// Even a load that reads nothing takes some time, and an endless chain of them must let the frame end.
constexpr size_t kLeastCost = 2 * 1024;

class Queue {
public:
    Queue() { Loop::Add(Phase::Services, {this, &Queue::Serve}); }

    Task<> Add(size_t bytes) { return _loads.emplace_back(std::max(bytes, kLeastCost), Signal<>()).second.Wait(); }

private:
    void Serve() {
        for (size_t spent = 0; spent < kBytesPerFrame && !_loads.empty();) {
            const auto [cost, turn] = _loads.front();
            _loads.pop_front();
            spent += std::min(cost, kBytesPerFrame);
            turn.Set();
        }
    }

    std::deque<std::pair<size_t, Signal<>>> _loads;
};

}  // namespace

Task<> Turn(size_t bytes) {
    return Single<Queue>().Add(bytes);
}

}  // namespace Engine::LoadQueue
