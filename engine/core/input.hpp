#pragma once
// The primary pointer (mouse left button or first touch) and the back key, as seen this frame.
// Events are queued by an input source (SDL) or injected by tests, and applied at the start of a frame.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        BackKey,
        EraseKey,
        SubmitKey,
        Quit,
        ToggleFullscreen
    } kind;
    Vector2 position;  // screen pixels, origin bottom-left, for pointer events
};

struct InputState {
    bool pointerDown = false;  // went down this frame
    bool pointerUp = false;    // went up this frame
    bool pointerHeld = false;
    Vector2 pointerPosition;
    bool backKeyDown = false;
    // Typing, for text fields: the UTF-8 text entered this frame, Backspace presses, Return.
    std::string typedText;
    int eraseKeyPresses = 0;
    bool submitKeyDown = false;
    bool multiTouchEnabled = true;
};

// Something that turns platform events into input events once per frame (the SDL window does).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Pump(std::vector<InputEvent>& out) = 0;
};

class Input {
public:
    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool GetPointer();
    static Vector2 pointerPosition();
    static bool GetBackKeyDown();
    static const std::string& typedText();
    static int eraseKeyPresses();
    static bool GetSubmitKeyDown();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
};

// Screen size in pixels (the reference 1080x1920 when headless).
class Screen {
public:
    static int width();
    static int height();
    // Reference pixels along the bottom covered from outside the game (0 when none).
    static int bottomInset();
    static void SetBottomInset(int pixels);
    // Reference pixels along the top covered by the game's own bar over play (0 when none).
    static int topInset();
    static void SetTopInset(int pixels);
};

}  // namespace engine
