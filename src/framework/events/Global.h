/*
 * Forwards static calls to a single shared dispatcher, so senders and listeners can meet without
 * holding a reference to each other.
 */
#pragma once

#include "framework/events/EventDispatcher.h"

namespace VFramework::HotFix {

/// The game-wide bus, keyed by plain event names.
class Global {
public:
    static void AddEventListener(std::string_view type, EventListener listener) {
        Dispatcher().AddEventListener(type, std::move(listener));
    }
    static void RemoveEventListener(std::string_view type, const EventListener& listener) {
        Dispatcher().RemoveEventListener(type, listener);
    }
    static void DispatchEvent(std::string_view type, Any eventObj = {}) {
        Dispatcher().DispatchEvent(type, std::move(eventObj));
    }
    static void DispatchEvent(const BaseEvent& evt) { Dispatcher().DispatchEvent(evt); }

    // Gives access to the whole dispatcher; calling RemoveAllEventListener() on it would drop the
    // listeners of every user of this bus.
    static EventDispatcher& Dispatcher() { return Single<Global>()._dispatcher; }

private:
    EventDispatcher _dispatcher;
};

}  // namespace VFramework::HotFix
