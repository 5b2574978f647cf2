#pragma once

#include "engine/base/TypeName.h"
#include "framework/events/EventDispatcher.h"

namespace VFramework::HotFix {

/// The interface's bus. A key is the simple name of a class T, a point and the event's name; T is the sender or a
/// holder of event names, and need only be declared, so lower layers can name a screen without including it.
class UIEvent {
public:
    template <class T>
    static std::string ContactEventName(std::string_view name) {
        return std::string(SimpleName<T>()).append(".").append(name);
    }

    template <class T>
    static void AddEventListener(std::string_view name, EventListener listener) {
        AddEventListener(ContactEventName<T>(name), std::move(listener));
    }
    template <class T>
    static void RemoveEventListener(std::string_view name, const EventListener& listener) {
        RemoveEventListener(ContactEventName<T>(name), listener);
    }
    template <class T>
    static void DispatchEvent(std::string_view name, Any eventObj = {}) {
        Dispatcher().DispatchEvent(ContactEventName<T>(name), std::move(eventObj));
    }

    /// These two take a key that is joined already.
    static void AddEventListener(std::string_view key, EventListener listener) {
        Dispatcher().AddEventListener(key, std::move(listener));
    }
    static void RemoveEventListener(std::string_view key, const EventListener& listener) {
        Dispatcher().RemoveEventListener(key, listener);
    }

    static EventDispatcher& Dispatcher() { return Single<UIEvent>()._dispatcher; }

private:
    EventDispatcher _dispatcher;
};

}  // namespace VFramework::HotFix
