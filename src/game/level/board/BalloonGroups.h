/// Balloons grouped by a number, usually their kind. Groups are walked in the order in which they arrived, except that
/// a new group takes the place that was freed last: that is how a new kind takes a popped kind's place in the bar.
#pragma once

#include "game/level/piece/Balloon.h"

namespace HotFix {

class BalloonGroups {
public:
    struct Group {
        int Key = 0;
        BalloonList Balloons;
    };

    auto begin() const { return _groups.begin(); }
    auto end() const { return _groups.end(); }
    /// The number of groups, empty ones included.
    int Count() const { return static_cast<int>(_groups.size()); }
    bool Empty() const { return _groups.empty(); }
    IntList Keys() const;
    /// Every balloon, group after group. A copy, so it can be walked while the groups change.
    BalloonList All() const;

    /// The group's balloons, or null. Good until a group is added or removed.
    BalloonList* Find(int key);
    const BalloonList* Find(int key) const;

    void Add(int key, const Ref<Balloon>& balloon);
    void Add(const Ref<Balloon>& balloon) { Add(balloon->BalloonID(), balloon); }
    /// Takes the balloon out of its group, and removes the group when that empties it. False when no group has it.
    bool Remove(const Ref<Balloon>& balloon);
    void RemoveGroup(int key);
    void Clear();

private:
    std::vector<Group> _groups;
    IntList _places;  // of each group, ascending
    IntList _freedPlaces;
};

}  // namespace HotFix
