/// The primary pointer and the keyboard, as they stand in this frame. The window or the playtest driver feeds it at any
/// time; a frame takes at most one press or release from what was fed, so even the quickest tap is seen held.
#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"

namespace Engine::Input {

enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Copy, Cut };

struct KeyStroke {
    Key key = Key::Text;
    std::string text;  ///< for Key::Text: what was typed or pasted
};

/// In pixels from the bottom left.
Vec2 PointerPosition();
bool IsPointerHeld();
/// In this frame.
bool WasPointerPressed();
bool WasPointerReleased();
/// Notches in this frame; positive is away from the player.
Vec2 Wheel();
std::span<const KeyStroke> KeyStrokes();
/// What the input method has collected but not yet handed over.
const std::string& Composition();

// For text fields, and the window that serves them.
/// Asks for typed text; `field` is the place in pixels that the input method should stay near.
void SetTextEntry(std::optional<Rect> field);
std::optional<Rect> TextEntry();
void CopyToClipboard(std::string text);
std::optional<std::string> TakeCopiedText();

// For whoever runs the frames.
void FeedPointer(Vec2 position, bool held);
void FeedWheel(Vec2 notches);
void FeedKey(KeyStroke stroke);
void FeedComposition(std::string text);

}  // namespace Engine::Input
