/*
 * Looks the audio controller up at each click, so controls need no reference to it.
 */
#include "src/ui/button_click_sound.hpp"

#include "src/audio/audio_controller.hpp"
#include "src/common/singleton.hpp"

namespace game {

void PlayButtonClick() {
    if (auto* audio = Singleton<AudioController>::instance()) audio->PlayFX(AudioFXType::SFX_BUTTON_CLICK);
}

}  // namespace game
