// String-keyed events. Listeners run at once, in the order they were added and as the list stood when the dispatch
// began. A listener that fails ends that dispatch, and the failure passes on to the sender.
#pragma once

#include "framework/Prelude.h"

namespace VFramework::HotFix {

class BaseEvent {
public:
    explicit BaseEvent(std::string_view type, Any eventObj = {}) : evtType(type), evtObj(std::move(eventObj)) {}
    virtual ~BaseEvent() = default;

    const std::string& Type() const { return evtType; }
    const Any& EventObj() const { return evtObj; }
    /// The payload; throws when it is not a T.
    template <class T>
    T As() const {
        return evtObj.As<T>();
    }

    virtual void Reset(std::string_view type, Any eventObj = {});
    virtual void Clear() { Reset({}); }

    std::string evtType;
    Any evtObj;
};

/// A method that takes `const BaseEvent&`, or nothing: `{this, &View::OnHeartChange}`.
using EventListener = Action<const BaseEvent&>;

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void Dispose() = 0;
};

class EventDispatcher : public IDispose {
public:
    bool HasEventListener(std::string_view type) const { return _dictEventActions.contains(type); }
    /// A listener added twice runs twice.
    void AddEventListener(std::string_view type, EventListener listener);
    /// Takes out one registration of an equal listener.
    void RemoveEventListener(std::string_view type, const EventListener& listener);
    void RemoveAllEventListener();

    void DispatchEvent(std::string_view type, Any eventObj = {}) const;
    void DispatchEvent(const BaseEvent& evt) const;

    void Dispose() override { RemoveAllEventListener(); }

private:
    std::map<std::string, Event<const BaseEvent&>, std::less<>> _dictEventActions;
};

/// The base of a model that exists once and announces its own changes.
template <class T>
class DataModelBase : public EventDispatcher {
public:
    static T& Instance() { return Single<T>(); }
};

}  // namespace VFramework::HotFix
