#pragma once
// The player's music and effects switches. Each is an integer preference (1 on, 0 off; on when
// never set) and, while the audio system runs, the mute of its mixer group ("Music", "Effects").
// A mute, not a volume: the snapshots move the groups' volumes and must not switch sound back on.
//
// - Sound switches (`src/audio/audio_switches.*`): the preferences "key_music_on" and
//   "key_effects_on" (on when absent) mute the mixer groups "Music" and "Effects"
//   (`AudioMixerGroup::mute`, which snapshots never touch); `main` applies them right after the
//   audio is installed, and the top bar's `ToggleMusic` and `ToggleEffects` (menus only) flip them.
namespace game {

class AudioSwitches {
public:
    static constexpr const char* KEY_MUSIC_ON = "key_music_on";
    static constexpr const char* KEY_EFFECTS_ON = "key_effects_on";

    static bool IsMusicOn();
    static bool AreEffectsOn();
    // Remembered at once and applied to the mixer.
    static void SetMusicOn(bool on);
    static void SetEffectsOn(bool on);
    // Applies the remembered switches to the running audio system's mixer (at start-up).
    static void Apply();
};

}  // namespace game
