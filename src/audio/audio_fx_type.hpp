#pragma once
// Every sound the game plays by type. Values are fixed: animated actions and records store them.
#include <cstdint>

namespace game {

enum class AudioFXType : std::int32_t {
    NONE = -1,  // an animated action without a sound
    MUSIC_MENU = 0,
    SFX_BUTTON_CLICK = 5,
    SFX_WII_01 = 6,
    SFX_DRAW = 7,
    SFX_POP = 8,
    SFX_BOING = 9,
    SFX_COLLECT_STAR = 10,
    SFX_AYAYAY = 11,
    SFX_EVIL_LAUGH = 12,
    SFX_OLE = 13,
    SFX_POP_HEARTS = 14,
    SFX_HEART_BEAT = 15,
    SFX_LOCKED = 16,  // a touch on a locked level square
};

}  // namespace game
