#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VFramework::Core {

/// A binary min-heap whose entries can also be removed by key. Equal priorities count as "higher", which fixes the
/// order of ties: of three equal entries A, B, C added in that order, C leaves first, then A, then B. An empty
/// result is a default-constructed value.
template <class K, class V, class P>
class KeyedPriorityQueue {
public:
    struct HeadChangedEventArgs {
        V oldFirstElement;
        V newFirstElement;
    };

    /// Told whenever another value comes to stand at the head.
    std::function<void(KeyedPriorityQueue&, const HeadChangedEventArgs&)> FirstElementChanged;

    int Count() const { return static_cast<int>(_heap.size()) - 1; }

    const V& Peek() const { return _heap[Count() > 0 ? Head : Placeholder].Value; }

    /// Keys are not checked for uniqueness.
    void Enqueue(K key, V value, P priority) {
        const V oldHead = Peek();
        _heap.push_back({std::move(key), std::move(value), std::move(priority)});
        Rise(Count());
        RaiseHeadChangedEvent(oldHead);
    }

    V Dequeue() {
        if (Count() == 0) return V{};
        V taken = TakeAt(Head);
        RaiseHeadChangedEvent(V{});
        return taken;
    }

    V Remove(const K& key) {
        for (int slot = Head; slot <= Count(); ++slot) {
            if (_heap[slot].Key != key) continue;
            const V oldHead = Peek();
            V taken = TakeAt(slot);
            RaiseHeadChangedEvent(oldHead);
            return taken;
        }
        return V{};
    }

private:
    struct HeapNode {
        K Key{};
        V Value{};
        P Priority{};
    };

    // Entries start at slot 1, so that the children of slot i are 2i and 2i + 1.
    static constexpr int Placeholder = 0;
    static constexpr int Head = 1;

    bool IsHigher(int slot, int other) const { return !(_heap[other].Priority < _heap[slot].Priority); }

    V TakeAt(int slot) {
        std::swap(_heap[slot], _heap.back());
        V taken = std::move(_heap.back().Value);
        _heap.pop_back();
        if (slot <= Count() && Heapify(slot) == slot) Rise(slot);
        return taken;
    }

    void Rise(int slot) {
        for (; slot > Head && IsHigher(slot, slot / 2); slot /= 2) std::swap(_heap[slot], _heap[slot / 2]);
    }

    /// Sinks an entry and returns the slot where it comes to rest.
    int Heapify(int slot) {
        while (true) {
            int best = slot;
            for (const int child : {2 * slot, 2 * slot + 1}) {
                if (child <= Count() && IsHigher(child, best)) best = child;
            }
            if (best == slot) return slot;
            std::swap(_heap[slot], _heap[best]);
            slot = best;
        }
    }

    void RaiseHeadChangedEvent(const V& oldHead) {
        if (FirstElementChanged && !(oldHead == Peek())) FirstElementChanged(*this, {oldHead, Peek()});
    }

    std::vector<HeapNode> _heap = std::vector<HeapNode>(1);
};

}  // namespace VFramework::Core
