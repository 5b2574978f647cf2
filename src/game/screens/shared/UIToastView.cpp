/*
 * Turns a request for a message into a node that rises and fades. The two static calls only
 * dispatch an event, so callers need no view; a created view listens for it and does the drawing.
 * Nodes go round between the screen and _pool: ShowToast takes one out, and the end of its fade
 * puts it back for the next message.
 */
#include "game/screens/shared/UIToastView.h"

#include "core/ui/UIRoot.h"
#include "game/screens/shared/Templates.h"

namespace HotFix {

Ref<UIToastView> UIToastView::Create(const Args& args) {
    const Ref<UIToastView> view = Make<UIToastView>();
    const Ref<Node> root = InstantiateTemplate("UI/UIWindow/uiToast", UIRoot::Instance()->UIRootGuide);
    if (!root) return view;
    view->BindView(root, args);
    view->SetActive(true, args);
    return view;
}

void UIToastView::ShowByLanguageId(const std::string& languageId) {
    UIEvent::DispatchEvent<UIToastView>(UIEventNameShowToast, Param{languageId, true});
}

void UIToastView::ShowByText(const std::string& txt) {
    UIEvent::DispatchEvent<UIToastView>(UIEventNameShowToast, Param{txt, false});
}

void UIToastView::RegisterUIEvent() {
    AddEventListener<UIToastView>(UIEventNameShowToast, {this, &UIToastView::ShowToast});
}

void UIToastView::ShowToast(const BaseEvent& event) {
    constexpr float kRise = 300;
    const auto param = event.As<Param>();
    const Ref<Node> toast = TakeToast();
    toast->Find<Text>("uiTxt")->SetText(param.IsLanguage ? LangMgr::GetTxt(param.Txt) : param.Txt);
    toast->SetActive(true);
    // A pooled node may still carry its old move: the fade, 500ms after a delay of 500ms, ends at
    // 1s just as the move does. Left running, it could pull the node away from the start position
    // set next.
    Tween::KillSubtree(toast);
    toast->SetLocalPosition(Vec3(0));
    toast->LocalMoveYTo(kRise, 1s);
    toast->GetComponent<CanvasGroup>()->alpha = 1;
    toast->FadeTo(0, 500ms).SetDelay(500ms).OnComplete({this, [=, this] { Recycle(toast); }});
}

Ref<Node> UIToastView::TakeToast() {
    if (_pool.empty()) return _uiToastTemplate->Clone(Root);
    const Ref<Node> toast = _pool.back();
    _pool.pop_back();
    // A reused node keeps its old place among its siblings, so it is moved to the end to be drawn
    // over messages still up.
    toast->SetAsLastSibling();
    return toast;
}

void UIToastView::Recycle(const Ref<Node>& toast) {
    toast->SetActive(false);
    _pool.push_back(toast);
}

}  // namespace HotFix
