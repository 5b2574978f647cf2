/*
 * Binds a view to a node tree, switches its listeners as it is shown and hidden, and takes
 * everything down at its end. BindView first hands the view to the node's ViewHolder, then fills
 * the Bound members and runs the hooks in a fixed order. Bus listeners wait in _uiEvents while the
 * view is hidden and move to _uiEventPools while it is shown. Listeners on other dispatchers last
 * until the end of the view and are removed by the clean-ups that OnMarked runs.
 */
#include "framework/views/UIBaseView.h"

#include "core/Logger.h"
#include "core/localization/LangMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace VFramework::HotFix {
namespace {

/// Keeps the views of a node alive, and ends them with it.
class ViewHolder : public Component {
public:
    void Hold(const Ref<UIBaseView>& view) {
        const UIBaseView& newcomer = *view;
        // The list is taken out first, so that whatever Unbind sets off cannot disturb the loop.
        // Views that are gone or now sit on another node are dropped, and a view bound again to
        // the same node is not unbound.
        for (const Ref<UIBaseView>& held : std::exchange(_views, {})) {
            if (!IsStillHere(held) || held == view) continue;
            // typeid on a reference gives the dynamic class, so only a view of exactly the same
            // class is replaced; other classes share the node.
            if (const UIBaseView& former = *held; typeid(former) == typeid(newcomer)) {
                held->Unbind();
            } else {
                _views.push_back(held);
            }
        }
        _views.push_back(view);
    }

private:
    bool IsStillHere(const Ref<UIBaseView>& view) const {
        // A view whose Root points to another node has been bound elsewhere and must not end with
        // this one.
        return view && (!view->Root.Get() || view->Root == GetNode());
    }
    void OnDestroy() override {
        for (const Ref<UIBaseView>& view : std::exchange(_views, {})) {
            if (IsStillHere(view)) Guarded([&] { Destroy(view); });
        }
    }

    std::vector<Ref<UIBaseView>> _views;
};

/// Searches level by level, so that the view's own node wins over a namesake inside one of its widgets.
Ref<Node> FindNearest(const Ref<Node>& root, std::string_view path) {
    // Each node's children join the back of the queue, which gives the level order; the search
    // yields null once the queue is empty.
    for (std::deque<Ref<Node>> open{root}; !open.empty(); open.pop_front()) {
        if (Ref<Node> found = open.front()->Find(path)) return found;
        open.insert(open.end(), open.front()->Children().begin(), open.front()->Children().end());
    }
    return nullptr;
}

}  // namespace

Ref<UIBaseView> UIBaseView::BindView(const Ref<Node>& rootView, const Args& args) {
    const Ref<UIBaseView> self = this;
    Root = rootView;
    if (!Root) {
        Logger::LogError("UIBaseView.SetDisplayObject() : 设置显示对象为null, View:" + SimpleName(typeid(*this)));
        return nullptr;
    }
    // Comes before any wiring: unbinding a former view clears all click listeners of its buttons,
    // which would include new ones on the same buttons. It also means that a view whose binding
    // throws already belongs to the node and ends with it.
    Root->GetOrAddComponent<ViewHolder>()->Hold(self);
    // The binders run in the order in which the Bound members are declared, so the hooks below can
    // use all of them.
    for (const auto& bind : _binders) bind();
    ParseComponent();
    ParseComponentExt();
    RegisterUIEvent();
    Refresh(args);
    return self;
}

Ref<Node> UIBaseView::RequireNode(std::string_view path) const {
    const Ref<Node> nearest = path.starts_with("//") ? FindNearest(Root, path.substr(2)) : nullptr;
    // A failed search falls back to Require with the whole path, "//" included.
    return nearest ? nearest : Root->Require(path);
}

void UIBaseView::ThrowMissingComponent(std::string_view path, std::string_view type) const {
    throw std::runtime_error(fmt::format("{} has no {} at \"{}\"", Root->Path(), type, path));
}

void UIBaseView::Unbind() {
    // Done before Destroy, because OnMarked empties Buttons.
    for (const Ref<Button>& button : Buttons) UIBaseViewExtensions::RemoveAllEvent(button);
    // With Root empty, OnMarked finds no node to destroy and skips the overridden Dispose, which
    // is how the root is spared.
    Root = nullptr;
    Destroy(this);
}

void UIBaseView::OnMarked() {
    // Kept aside because Dispose clears Root, while the node is still to be destroyed afterwards.
    const Ref<Node> root = Root;
    for (const Ref<Button>& button : std::exchange(Buttons, {})) {
        if (button && button->GetNode()) button->GetNode()->KillTweens();
    }
    SilenceListeners();
    for (const Action<>& cleanUp : std::exchange(_cleanUps, {})) cleanUp();
    // Runs even when an overriding Dispose throws or does not call the base, so the root is
    // destroyed in either case.
    const ScopeExit finish([&] {
        UIBaseView::Dispose();
        Engine::Destroy(root);
    });
    if (root.Get()) Dispose();  // An unbound view has nothing left to give back.
}

void UIBaseView::Dispose() {
    Root = nullptr;
    _uiEvents.clear();
}

void UIBaseView::SetActive(bool status, const Args& args) {
    if (IsDestroyed()) return;
    if (Root) Root->SetActive(status);
    if (!status) return SilenceListeners();
    // Taking the waiting list out keeps a second SetActive(true) from registering the same
    // listeners twice, though OnActive runs again. Listeners added in OnActive wait for the next
    // activation.
    for (ScopedListener& waiting : std::exchange(_uiEvents, {})) {
        UIEvent::AddEventListener(waiting.key, waiting.listener);
        _uiEventPools.push_back(std::move(waiting));
    }
    OnActive(args);
}

void UIBaseView::SilenceListeners() {
    for (const ScopedListener& live : _uiEventPools) UIEvent::RemoveEventListener(live.key, live.listener);
    // Put in front to keep the order of registration: with A and B live and C waiting, the list
    // becomes A, B, C.
    _uiEvents.insert(_uiEvents.begin(), _uiEventPools.begin(), _uiEventPools.end());
    _uiEventPools.clear();
}

Ref<UIBaseView> UIBaseView::SetParent(const Ref<Node>& parent, bool worldPositionStays) {
    if (Root) Root->SetParent(parent, worldPositionStays);
    return this;
}

void UIBaseView::SetPosition(Vec3 position) {
    if (Root) Root->SetPosition(position);
}

void UIBaseView::SetLocalPosition(Vec3 position) {
    if (Root) Root->SetLocalPosition(position);
}

void UIBaseView::Listen(EventDispatcher& dispatcher, std::string_view type, EventListener listener) {
    // The clean-ups of a destroyed view have already run, so a listener added now would never be
    // removed.
    if (IsDestroyed()) return;
    dispatcher.AddEventListener(type, listener);
    // The dispatcher is held by reference and must outlive the view; the key is copied because
    // `type` may not last beyond this call.
    WhenDestroyed([&dispatcher, key = std::string(type), listener] { dispatcher.RemoveEventListener(key, listener); });
}

void UIBaseView::ListenLanguage(Action<> handler) {
    if (IsDestroyed()) return;
    LangMgr::RegisterEvent(handler);
    WhenDestroyed([handler] { LangMgr::RemoveEvent(handler); });
}

void UIBaseView::ListenInput(const Ref<InputField>& field, Action<const std::string&> onEndEdit,
                             Action<const std::string&> onValueChanged, std::string_view defaultStr) {
    // Set before the handlers are added, so the default text does not reach them.
    field->SetText(defaultStr);
    field->onEndEdit.Add(std::move(onEndEdit));
    field->onValueChanged.Add(std::move(onValueChanged));
}

void UIBaseView::AddClickEvent(const Ref<Button>& button, Action<> action, ClickOptions options) {
    UIBaseViewExtensions::AddClickEvent(button, this, std::move(action), options);
}

}  // namespace VFramework::HotFix
