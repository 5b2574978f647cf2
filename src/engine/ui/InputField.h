/// One line of text that the player edits. A press on it starts the edit; Enter, Escape or a press elsewhere ends it.
#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable {
public:
    RECORD_EXTENDS(InputField, Selectable);
    FIELD(std::string, text);
    FIELD(int, characterLimit, 0);                   ///< 0: none
    FIELD(std::string, label, "Text");               ///< the node whose text component shows the line
    FIELD(std::string, placeholder, "Placeholder");  ///< the node, if there is one, shown while the line is empty

    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text; }
    /// Leaves out control characters and what is beyond the limit.
    void SetText(std::string_view value);

    bool IsFocused() const { return static_cast<bool>(_caret); }
    void Focus();
    void EndEdit();

private:
    Ref<Text> Label() const;
    void Apply(const Input::KeyStroke& stroke);
    /// Puts `inserted` in place of the characters from `from` up to `to`, and the caret after it.
    void Replace(size_t from, size_t to, std::string_view inserted);
    void Show();

    void OnEnable() override { Show(); }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDisable() override { EndEdit(); }
    void OnDestroy() override;

    Ref<Node> _caret;
    size_t _caretIndex = 0;
    double _caretMovedAt = 0;
    std::string _composition;
};

}  // namespace Engine
