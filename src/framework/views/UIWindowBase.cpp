/*
 * Builds a window from its template and guards its later use with _isActived, which BindTo sets
 * and Dispose clears. While the flag is false, Open returns null, and Hide and Close do nothing.
 */
#include "framework/views/UIWindowBase.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Template.h"

namespace VFramework::HotFix {
namespace {

Ref<Node> RootOf(WindowLayer layer) {
    const UIRoot& root = *UIRoot::Instance();
    switch (layer) {
        case WindowLayer::Middle: return root.UIRootMiddle;
        case WindowLayer::Top: return root.UIRootTop;
        case WindowLayer::Guide: return root.UIRootGuide;
        default: return root.UIRootBottom;
    }
}

}  // namespace

std::string UIWindowBase::TemplatePath() const {
    return ResPathUtils::GetTemplatePath("UI/UIWindow/" + _uiName);
}

void UIWindowBase::Build(const Args& args) {
    // Has to run before BindTo, which picks the parent node from Layer.
    InitWindowParam();
    BindTo(ResourceManager::LoadAssetSync<Template>(TemplatePath()), args);
}

// Takes args by value because the coroutine still needs them after waiting for the template.
Task<> UIWindowBase::BuildAsync(Args args) {
    InitWindowParam();
    BindTo(co_await ResourceManager::LoadAssetAsync<Template>(TemplatePath()), args);
}

void UIWindowBase::BindTo(const Ref<Template>& source, const Args& args) {
    // Without a template the flag stays false, so the window object exists but cannot be opened.
    if (!source) return;
    _isActived = true;
    BindView(source->Instantiate(RootOf(Layer)), args);
}

Ref<UIWindowBase> UIWindowBase::Open(const Args& args) {
    if (!_isActived) return nullptr;
    SetActive(true, args);
    return this;
}

void UIWindowBase::Hide() {
    if (_isActived) SetActive(false);
}

void UIWindowBase::Close() {
    if (_isActived) Destroy(this);
}

void UIWindowBase::Dispose() {
    UIBaseView::Dispose();
    _isActived = false;
}

}  // namespace VFramework::HotFix
