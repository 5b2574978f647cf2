/*
 * Edits the player's stored name through a single input field. Typing is not refused, only
 * shortened to eleven characters a second later; which characters are allowed is checked when the
 * confirm button is pressed. A bad name then brings a toast and leaves the dialog open, while a
 * good one goes into the user record, closes the dialog and is announced on the UI bus.
 */
#include "game/screens/events/UIModifyNameView.h"

#include "engine/text/Utf8.h"
#include "game/player/DB.h"
#include "game/screens/shared/UIToastView.h"

namespace HotFix {
namespace {

constexpr size_t kMaxLength = 11;
constexpr auto kTextBadName = "10417";

bool IsNameCharacter(char c) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kWhiteSpace.find(c) != std::string_view::npos;
}

bool IsValidName(std::string_view name) {
    // The size is in bytes, which equals the number of characters because only ASCII ones pass.
    return !name.empty() && name.size() <= kMaxLength && std::ranges::all_of(name, IsNameCharacter);
}

}  // namespace

void UIModifyNameView::ParseComponentExt() {
    AddClickEvent(_uiConfireModify, &UIModifyNameView::OnConfireModifyClick);
    AddClickEvent(_uiBtnClose, &UIModifyNameView::OnClickBtnClose);
    _inputName->onValueChanged.Add({this, &UIModifyNameView::OnValueChange});
}

void UIModifyNameView::Refresh(const Args&) {
    _inputName->SetText(DB::User().Name());
}

// The cut comes late so that it does not interrupt a word that the keyboard is still composing.
Task<> UIModifyNameView::OnValueChange(std::string text) {
    if (text.empty()) co_return;
    co_await WhileAlive(this);
    co_await Delay(1s);
    // By now the argument is a second old, so the field is read afresh.
    text = _inputName->GetText();
    if (Utf8::CharacterCount(text) > kMaxLength) _inputName->SetText(Utf8::First(text, kMaxLength));
}

void UIModifyNameView::OnConfireModifyClick() {
    const std::string name = _inputName->GetText();
    if (!IsValidName(name)) return UIToastView::ShowByLanguageId(kTextBadName);
    DB::User().Name = name;
    DB::User().BModifyName = true;
    Close();
    UIEvent::DispatchEvent<UIModifyNameView>(EVENT_MODIFY_NAME);
}

void UIModifyNameView::OnClickBtnClose() {
    UIEvent::DispatchEvent<UIModifyNameView>(EVENT_MODIFY_CLOSE);
    Close();
}

}  // namespace HotFix
