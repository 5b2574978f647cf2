// The base of every piece of the interface. A view is bound to one node tree, shown and hidden any number of times and
// destroyed once, at the latest together with its root. docs/screens.md shows a whole one.
#pragma once

#include "core/timer/ScopedTimer.h"
#include "engine/scene/Node.h"
#include "framework/events/UIEvent.h"
#include "framework/views/UIBaseViewExtensions.h"

namespace Engine {
class InputField;
}

namespace VFramework::HotFix {

class UIBaseView : public Object, public IDispose {
public:
    /// A new T bound to `root`.
    template <class T>
    static Ref<T> Bind(const Ref<Node>& root, const Args& args = {}) {
        Ref<T> view = Make<T>();
        view->BindView(root, args);
        return view;
    }
    /// Ends the view's listeners, timers and button tweens, disposes of it and destroys its root.
    static void Destroy(const Ref<Object>& view) { Engine::Destroy(view); }

    /// Fills the Bound members, then runs ParseComponent, ParseComponentExt, RegisterUIEvent and Refresh. It neither
    /// shows nor hides the root. Empty when there is no root.
    Ref<UIBaseView> BindView(const Ref<Node>& rootView, const Args& args = {});
    /// Ends the view and its click handlers but spares the root, which can go back to its pool. Binding a new view of
    /// the same class to that root does this by itself.
    void Unbind();
    /// Shows or hides the root and, with it, switches the view's listeners. Showing runs OnActive.
    void SetActive(bool status, const Args& args = {});
    Ref<UIBaseView> SetParent(const Ref<Node>& parent, bool worldPositionStays = false);

    Vec3 Position() const { return Root ? Root->Position() : Vec3(0); }
    Vec3 LocalPosition() const { return Root ? Root->LocalPosition() : Vec3(0); }
    void SetPosition(Vec3 position);
    void SetLocalPosition(Vec3 position);
    template <class T>
    Ref<T> GetComponent() const {
        return Root ? Root->GetComponent<T>() : nullptr;
    }

    void Dispose() override;
    /// Whether clicks wired with this view are ignored just now.
    virtual bool IgnoresClicks() const { return false; }
    /// Runs `cleanUp` the moment the view is destroyed or unbound.
    void WhenDestroyed(Action<> cleanUp) { _cleanUps.push_back(std::move(cleanUp)); }

    /// Empty before binding and after disposal.
    Ref<Node> Root;
    std::vector<Ref<Button>> Buttons;

protected:
    /// Finds what the Bound members cannot.
    virtual void ParseComponent() {}
    /// Wires the buttons.
    virtual void ParseComponentExt() {}
    /// Adds the listeners that live while the view is shown.
    virtual void RegisterUIEvent() {}
    /// Receives the arguments of creation.
    virtual void Refresh(const Args&) {}
    /// Receives the arguments of each activation.
    virtual void OnActive(const Args&) {}
    virtual void EventClose(const BaseEvent&) {}

    Ref<Node> Find(std::string_view path) const { return Root ? Root->Find(path) : nullptr; }
    template <class T>
    Ref<T> Find(std::string_view path) const {
        return Root ? Root->Find<T>(path) : nullptr;
    }

    /// A listener on the interface's bus that is live only while the view is shown, from its next activation on.
    template <class T>
    void AddEventListener(std::string_view name, EventListener listener) {
        _uiEvents.push_back({UIEvent::ContactEventName<T>(name), std::move(listener)});
    }
    /// A listener on any dispatcher (a model, `Global::Dispatcher()`) that is live from now until the view ends.
    void Listen(EventDispatcher& dispatcher, std::string_view type, EventListener listener);
    /// Runs `handler` at each change of language until the view ends.
    void ListenLanguage(Action<> handler);
    void ListenInput(const Ref<InputField>& field, Action<const std::string&> onEndEdit,
                     Action<const std::string&> onValueChanged, std::string_view defaultStr = "");

    /// The standard click, with press animation and sound: `AddClickEvent(_uiBtnOk, &UIFooView::OnOk)`.
    template <class View, class Result>
    void AddClickEvent(const Ref<Button>& button, Result (View::*method)(), ClickOptions options = {}) {
        AddClickEvent(button, {static_cast<View*>(this), method}, options);
    }
    void AddClickEvent(const Ref<Button>& button, Action<> action, ClickOptions options = {});

private:
    template <class T>
    friend class Bound;

    struct ScopedListener {
        std::string key;
        EventListener listener;
    };

    void OnMarked() override;
    void SilenceListeners();
    Ref<Node> RequireNode(std::string_view path) const;
    [[noreturn]] void ThrowMissingComponent(std::string_view path, std::string_view type) const;

    std::vector<ScopedListener> _uiEvents;      // waiting for the next activation
    std::vector<ScopedListener> _uiEventPools;  // live on the bus
    std::vector<std::function<void()>> _binders;
    std::vector<Action<>> _cleanUps;
};

/// A member that is declared and bound in one line: a Node, a component, or a sub-view that is created on that node.
///
///     Bound<Button> _uiBtnQuit{this, "Root/Content/uiBtnQuit"};
///     Bound<Text> _uiTxtTips{this, "//uiTxtTips"};   // the nearest node of that name, at any depth
///
/// Binding throws an error that names the path when the template lacks it.
template <class T>
class Bound : public Ref<T> {
public:
    Bound(UIBaseView* view, const char* path) {
        view->_binders.emplace_back([this, view, path] { Fill(*view, path); });
    }
    Bound(const Bound&) = delete;

private:
    void Fill(const UIBaseView& view, std::string_view path) {
        const Ref<Node> node = view.RequireNode(path);
        Ref<T>& self = *this;
        if constexpr (std::same_as<T, Node>) {
            self = node;
        } else if constexpr (std::derived_from<T, UIBaseView>) {
            self = UIBaseView::Bind<T>(node);
        } else if (!(self = node->GetComponent<T>())) {
            view.ThrowMissingComponent(path, SimpleName<T>());
        }
    }
};

/// A real-time timer that stops by itself when its view ends: `ViewTimer _countDown{this};`
class ViewTimer : public ScopedTimer {
public:
    explicit ViewTimer(UIBaseView* view) {
        view->WhenDestroyed([this] { Stop(); });
    }
};

}  // namespace VFramework::HotFix
