// A full-screen view. UIWindowManager makes each window once and from then on only hides and shows it.
#pragma once

#include "framework/views/UIBaseView.h"

namespace Engine {
class Template;
}

namespace VFramework::HotFix {

enum class WindowLayer { Bottom, Middle, Top, Guide };

class UIWindowBase : public UIBaseView {
public:
    /// A new T, bound when its template exists.
    template <class T>
    static Ref<T> Create(const Args& args = {}) {
        Ref<T> window = Make<T>();
        window->Build(args);
        return window;
    }
    template <class T>
    static Task<Ref<T>> CreateAsync(Args args = {}) {
        Ref<T> window = Make<T>();
        co_await window->BuildAsync(args);
        co_return window;
    }

    /// Shows the window; empty when it is not bound.
    Ref<UIWindowBase> Open(const Args& args = {});
    void Hide();
    virtual void Close();
    virtual bool Stack() const { return true; }
    void Dispose() override;

    uint32_t WindowId = 0;
    WindowLayer Layer = WindowLayer::Bottom;

protected:
    explicit UIWindowBase(std::string uiName) : _uiName(std::move(uiName)) {}

    /// Sets WindowId, and Layer where it is not the bottom one.
    virtual void InitWindowParam() = 0;

private:
    friend class UIWindowManager;

    void Build(const Args& args);
    Task<> BuildAsync(Args args);
    std::string TemplatePath() const;
    void BindTo(const Ref<Template>& source, const Args& args);

    bool _isActived = false;
    std::string _uiName;
};

}  // namespace VFramework::HotFix
