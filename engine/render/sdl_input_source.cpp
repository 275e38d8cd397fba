/*
 * Drains SDL's event queue, turning what the game cares about into InputEvents appended in arrival
 * order. Typed text and pause changes bypass that list and go straight to the engine while the
 * queue is being drained. The finger being followed is remembered between calls, because a touch
 * usually spans many pumps.
 */
#include "engine/render/sdl_input_source.hpp"

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/render/render_system.hpp"

namespace engine {

Vector2 SdlInputSource::FromWindow(float windowX, float windowY) const {
    return window_.WindowToScreen(windowX, windowY);
}

void SdlInputSource::Pump(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({InputEvent::Kind::Quit, {}});
                break;
            case SDL_KEYDOWN:
                // Holding a key yields one event, not a stream; this break leaves the switch, and
                // the loop goes on to the next event.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    out.push_back({InputEvent::Kind::BackKey, {}});
                } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    out.push_back({InputEvent::Kind::EraseKey, {}});
                } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    out.push_back({InputEvent::Kind::SubmitKey, {}});
                } else if (e.key.keysym.sym == SDLK_F11) {
                    // The window switches here at once; the event pushed next tells the game that
                    // it happened.
                    window_.ToggleFullscreen();
                    out.push_back({InputEvent::Kind::ToggleFullscreen, {}});
                }
                break;
            case SDL_TEXTINPUT:
                engine_.QueueText(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; SDL's mouse copies of them are dropped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                             : InputEvent::Kind::PointerUp,
                               FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            // No button is checked, so a mouse can send PointerMove without a PointerDown before
            // it. A finger sends moves only between its down and its up.
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.push_back({InputEvent::Kind::PointerMove,
                               FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, not pixels, so they need
                // a different conversion from the mouse's.
                const Vector2 p = window_.NormalizedWindowToScreen(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERDOWN) {
                    if (fingerDown_) break;  // only the first finger is the pointer
                    fingerDown_ = true;
                    primaryFinger_ = e.tfinger.fingerId;
                    out.push_back({InputEvent::Kind::PointerDown, p});
                } else if (fingerDown_ && e.tfinger.fingerId == primaryFinger_) {
                    // primaryFinger_ keeps its old id after the lift; it means something only
                    // while fingerDown_ is true.
                    if (e.type == SDL_FINGERUP) fingerDown_ = false;
                    out.push_back(
                        {e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp : InputEvent::Kind::PointerMove,
                         p});
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SendApplicationPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine_.SendApplicationPause(false);
                // By default SDL also sends SDL_QUIT when the last window closes, so one close can
                // push Quit twice.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back({InputEvent::Kind::Quit, {}});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine_.SendApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine_.SendApplicationPause(false);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
