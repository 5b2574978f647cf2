/*
 * Keeps one list of listeners per event name and passes each dispatched event to the list under
 * its name. Dispatching looks the name up without inserting it, so an event nobody listens to is
 * dropped and leaves no entry.
 */
#include "framework/events/EventDispatcher.h"

namespace VFramework::HotFix {

void BaseEvent::Reset(std::string_view type, Any eventObj) {
    evtType = type;
    evtObj = std::move(eventObj);
}

void EventDispatcher::AddEventListener(std::string_view type, EventListener listener) {
    _dictEventActions[std::string(type)].Add(std::move(listener));
}

void EventDispatcher::RemoveEventListener(std::string_view type, const EventListener& listener) {
    const auto entry = _dictEventActions.find(type);
    if (entry == _dictEventActions.end()) return;
    entry->second.Remove(listener);
    // An empty list must go, since HasEventListener() only asks whether the key exists.
    if (entry->second.Empty()) _dictEventActions.erase(entry);
}

void EventDispatcher::RemoveAllEventListener() {
    // Swaps in an empty map first, so the member is already empty while the old listeners are
    // destroyed.
    std::exchange(_dictEventActions, {});
}

void EventDispatcher::DispatchEvent(std::string_view type, Any eventObj) const {
    const auto entry = _dictEventActions.find(type);
    if (entry != _dictEventActions.end()) entry->second(BaseEvent(type, std::move(eventObj)));
}

void EventDispatcher::DispatchEvent(const BaseEvent& evt) const {
    const auto entry = _dictEventActions.find(evt.Type());
    if (entry != _dictEventActions.end()) entry->second(evt);
}

}  // namespace VFramework::HotFix
