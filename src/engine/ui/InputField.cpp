/*
 * Edits the line held in `text`, with the caret counted in characters while the string is cut in
 * bytes. Focus creates a caret node under the label, and having that node is what makes the field
 * focused. Update then passes key strokes to Apply, whose edits go through Replace. Show rebuilds
 * label, placeholder and caret from the fields, so it has to follow each change to them. EndEdit
 * removes the caret and reports the final line.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using Utf8::ByteOffset;
using Utf8::CharacterCount;

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

bool IsControl(char byte) {
    // Without the cast, the bytes of multi-byte UTF-8 characters could be negative and would pass
    // for control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == 0x7F;
}

}  // namespace

REGISTER_COMPONENT(InputField);

Ref<Text> InputField::Label() const {
    return GetNode()->Require(label)->GetOrAddComponent<Text>();
}

void InputField::SetText(std::string_view value) {
    Replace(0, CharacterCount(text), value);
}

void InputField::Replace(size_t from, size_t to, std::string_view inserted) {
    std::string added(inserted);
    std::erase_if(added, IsControl);
    std::string line = text;
    const size_t start = ByteOffset(line, from);
    line.erase(start, ByteOffset(line, to) - start);
    if (characterLimit > 0) {
        const auto limit = static_cast<size_t>(characterLimit);
        // The room is measured after the old part is gone: with a limit of 10 and 8 characters
        // left, 2 new ones are kept. The inner min stops the unsigned subtraction from wrapping
        // when the line is already over the limit.
        added.resize(ByteOffset(added, limit - std::min(limit, CharacterCount(line))));
    }
    line.insert(start, added);
    _caretIndex = from + CharacterCount(added);
    const bool changed = std::exchange(text, line) != line;
    Show();
    // Called last and with the local copy, so a handler may set the text again without altering
    // the string it was given.
    if (changed) onValueChanged(line);
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    const auto line = Label();
    _caret = Node::Create("Caret", line->GetNode());
    _caret->SetSizeDelta({kCaretWidth, line->fontSize});
    _caret->AddComponent<Image>()->color = line->color;
    _caretIndex = CharacterCount(text);
    Show();
}

void InputField::EndEdit() {
    if (!_caret.Get()) return;
    // The member is emptied before any handler runs, so a nested call of EndEdit returns at once.
    Destroy(std::exchange(_caret, nullptr));
    Input::SetTextEntry(std::nullopt);
    _composition.clear();
    // A field that is inactive or disabled by now ends its edit silently, without calling
    // onEndEdit.
    if (!IsActiveAndEnabled()) return;
    Show();
    onEndEdit(std::string(text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Focus();
    const auto line = Label();
    const float x = RectUtility::ScreenPointToLocalPoint(*line->GetNode(), event.position).value_or(Vec2(0)).x;
    const auto miss = [&](size_t index) { return std::abs(line->CaretPosition(index).x - x); };
    // Tries each gap between characters, including the one after the last, and keeps the nearest
    // to the press. On a tie the earlier choice stays.
    for (size_t index = 0; index <= CharacterCount(text); ++index) {
        if (miss(index) < miss(_caretIndex)) _caretIndex = index;
    }
    Show();
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (Input::WasPointerPressed() && !RectUtility::ContainsScreenPoint(*GetNode(), Input::PointerPosition())) {
        return EndEdit();
    }
    // The request is shared by all fields. When another field ends its edit after this one got the
    // focus, it clears the request, and here it is made again.
    if (!Input::TextEntry()) Input::SetTextEntry(RectUtility::ScreenRect(*GetNode()));
    for (const auto& stroke : Input::KeyStrokes()) {
        // Tested for each stroke, because an Enter or Escape ends the edit and the strokes after
        // it must not be typed.
        if (IsFocused()) Apply(stroke);
    }
    if (!IsFocused()) return;
    if (_composition != Input::Composition()) {
        _composition = Input::Composition();
        Show();
    }
    // Counted from the last caret move, so the caret is visible right after it: lit at 0.3
    // seconds, dark at 0.7, lit again at 1.2.
    const bool lit = std::fmod(Time::Now() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caret->GetComponent<Image>()->SetAlpha(lit ? 1 : 0);
}

void InputField::Apply(const Input::KeyStroke& stroke) {
    using enum Input::Key;
    const size_t count = CharacterCount(text);
    // Held within the line, so Backspace at the start and Delete at the end replace an empty
    // range.
    const size_t before = _caretIndex > 0 ? _caretIndex - 1 : 0, after = std::min(_caretIndex + 1, count);
    switch (stroke.key) {
        case Text: return Replace(_caretIndex, _caretIndex, stroke.text);
        case Backspace: return Replace(before, _caretIndex, "");
        case Delete: return Replace(_caretIndex, after, "");
        case Copy: return Input::CopyToClipboard(text);
        case Cut: Input::CopyToClipboard(text); return SetText("");
        case Enter:
        case Escape: return EndEdit();
        case Left: _caretIndex = before; break;
        case Right: _caretIndex = after; break;
        case Home: _caretIndex = 0; break;
        case End: _caretIndex = count; break;
    }
    // Only caret moves get here; Replace has already called Show for the edits.
    Show();
}

void InputField::Show() {
    const auto line = Label();
    line->richText = false;
    line->wrap = false;
    // The composition goes into the label but not into `text`, so it raises no change event and
    // does not count towards the limit.
    line->SetText(std::string(text).insert(ByteOffset(text, _caretIndex), _composition));
    if (const auto hint = GetNode()->Find(placeholder)) hint->SetActive(line->GetText().empty());
    if (!IsFocused()) return;
    // With the caret at 3 and 2 composed characters, it is drawn at place 5 of the label.
    _caret->SetLocalPosition({line->CaretPosition(_caretIndex + CharacterCount(_composition)), 0});
    _caretMovedAt = Time::Now();
}

void InputField::OnDestroy() {
    onValueChanged.Clear();
    onEndEdit.Clear();
}

}  // namespace Engine
