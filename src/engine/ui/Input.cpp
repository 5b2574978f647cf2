/*
 * Holds the pointer and keyboard state that the rest of the engine reads. Pointer samples, wheel
 * notches and key strokes wait as fed values until BeginFrame, in the input phase, moves them into
 * the current frame and then lets the event system dispatch. Composition, text entry and copied
 * text skip that wait and change at once.
 */
#include "engine/ui/Input.h"

#include "engine/Loop.h"
#include "engine/base/Single.h"
#include "engine/ui/EventSystem.h"

namespace Engine::Input {
namespace {

struct Pointer {
    Vec2 position{0};
    bool held = false;
};

struct State {
    State() { Loop::Add(Phase::Input, {this, &State::BeginFrame}); }

    void BeginFrame() {
        wasHeld = pointer.held;
        // Given a move, a press and a release while nothing is held, the loop takes the move and
        // the press, and leaves the release for the next frame. Without a change of `held` it uses
        // up the queue, and the last position counts.
        auto next = fedPointer.begin();
        while (next != fedPointer.end() && pointer.held == wasHeld) pointer = *next++;
        fedPointer.erase(fedPointer.begin(), next);
        wheel = std::exchange(fedWheel, Vec2(0));
        // Cleared before the swap, so that last frame's strokes do not return through the feeding
        // list.
        strokes.clear();
        strokes.swap(fedStrokes);
        // Comes last, so that handlers read the values of the new frame.
        Single<EventSystem>().Dispatch();
    }

    Pointer pointer;
    bool wasHeld = false;
    std::vector<Pointer> fedPointer;
    Vec2 wheel{0}, fedWheel{0};
    std::vector<KeyStroke> strokes, fedStrokes;
    std::string composition;
    std::optional<Rect> textEntry;
    std::optional<std::string> copied;
};

State& Now() {
    return Single<State>();
}

}  // namespace

Vec2 PointerPosition() {
    return Now().pointer.position;
}

bool IsPointerHeld() {
    return Now().pointer.held;
}

bool WasPointerPressed() {
    return Now().pointer.held && !Now().wasHeld;
}

bool WasPointerReleased() {
    return !Now().pointer.held && Now().wasHeld;
}

Vec2 Wheel() {
    return Now().wheel;
}

std::span<const KeyStroke> KeyStrokes() {
    return Now().strokes;
}

const std::string& Composition() {
    return Now().composition;
}

void SetTextEntry(std::optional<Rect> field) {
    Now().textEntry = field;
    // Text half composed for one field must not turn up in the next.
    Now().composition.clear();
}

std::optional<Rect> TextEntry() {
    return Now().textEntry;
}

void CopyToClipboard(std::string text) {
    Now().copied = std::move(text);
}

std::optional<std::string> TakeCopiedText() {
    // Taking empties the slot, so each copied text is handed over once.
    return std::exchange(Now().copied, std::nullopt);
}

void FeedPointer(Vec2 position, bool held) {
    Now().fedPointer.push_back({position, held});
}

void FeedWheel(Vec2 notches) {
    Now().fedWheel += notches;
}

void FeedKey(KeyStroke stroke) {
    Now().fedStrokes.push_back(std::move(stroke));
}

void FeedComposition(std::string text) {
    Now().composition = std::move(text);
}

}  // namespace Engine::Input
