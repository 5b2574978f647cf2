/*
 * Keeps balloons in groups by key, each group holding a numbered place that sets its position from
 * left to right. _places runs parallel to _groups and stays sorted, so both must change together.
 * When a group goes, its place is kept in _freedPlaces and the next new key takes it over, so the
 * other groups keep their order.
 */
#include "game/level/board/BalloonGroups.h"

namespace HotFix {

IntList BalloonGroups::Keys() const {
    IntList keys;
    for (const Group& group : _groups) keys.push_back(group.Key);
    return keys;
}

BalloonList BalloonGroups::All() const {
    BalloonList all;
    for (const Group& group : _groups) all.insert(all.end(), group.Balloons.begin(), group.Balloons.end());
    return all;
}

// The pointer leads into _groups, so don't hold it across a call that adds or removes a group.
BalloonList* BalloonGroups::Find(int key) {
    const auto group = std::ranges::find(_groups, key, &Group::Key);
    return group == _groups.end() ? nullptr : &group->Balloons;
}

const BalloonList* BalloonGroups::Find(int key) const {
    return const_cast<BalloonGroups*>(this)->Find(key);
}

// A known key just grows its group. A new one takes the place freed last, or the next one at the
// end: if the group at place 1 of 0, 1, 2 is gone, the next new key appears between the other two.
void BalloonGroups::Add(int key, const Ref<Balloon>& balloon) {
    if (BalloonList* balloons = Find(key)) return balloons->push_back(balloon);

    int place = Count();
    if (!_freedPlaces.empty()) {
        place = _freedPlaces.back();
        _freedPlaces.pop_back();
    }
    const auto next = std::ranges::upper_bound(_places, place);
    // The index is taken from `next` before _places changes, because the insert below invalidates
    // that iterator.
    _groups.insert(_groups.begin() + (next - _places.begin()), {key, {balloon}});
    _places.insert(next, place);
}

bool BalloonGroups::Remove(const Ref<Balloon>& balloon) {
    for (Group& group : _groups) {
        const auto found = std::ranges::find(group.Balloons, balloon);
        if (found == group.Balloons.end()) continue;
        group.Balloons.erase(found);
        // An emptied group is dropped at once to free its place. That erases from the list being
        // looped over, so the method must return right after.
        if (group.Balloons.empty()) RemoveGroup(group.Key);
        return true;
    }
    return false;
}

void BalloonGroups::RemoveGroup(int key) {
    const auto group = std::ranges::find(_groups, key, &Group::Key);
    if (group == _groups.end()) return;
    // Finds the matching place by index, which works only while neither list has been erased from.
    const auto place = _places.begin() + (group - _groups.begin());
    _freedPlaces.push_back(*place);
    _places.erase(place);
    _groups.erase(group);
}

void BalloonGroups::Clear() {
    *this = {};
}

}  // namespace HotFix
