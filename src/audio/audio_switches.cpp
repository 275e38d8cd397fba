/*
 * Keeps the sound switches in the preferences and mirrors them as mutes on mixer groups. The
 * setters do both at once; Apply copies stored values to the mixer.
 */
#include "src/audio/audio_switches.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/platform/preferences.hpp"

namespace game {

namespace {

constexpr const char* MUSIC_GROUP = "Music";
constexpr const char* EFFECTS_GROUP = "Effects";

// Does nothing without an audio system or a group of that name; the stored preference still holds
// for a later Apply.
void Mute(const char* group, bool mute) {
    if (engine::AudioSystem* audio = engine::AudioSystem::Find())
        if (engine::AudioMixerGroup* g = audio->mixer().FindGroup(group)) g->mute = mute;
}

}  // namespace

bool AudioSwitches::IsMusicOn() {
    return engine::Preferences::GetInt(KEY_MUSIC_ON, 1) != 0;
}

bool AudioSwitches::AreEffectsOn() {
    return engine::Preferences::GetInt(KEY_EFFECTS_ON, 1) != 0;
}

void AudioSwitches::SetMusicOn(bool on) {
    engine::Preferences::SetInt(KEY_MUSIC_ON, on ? 1 : 0);
    Mute(MUSIC_GROUP, !on);
}

void AudioSwitches::SetEffectsOn(bool on) {
    engine::Preferences::SetInt(KEY_EFFECTS_ON, on ? 1 : 0);
    Mute(EFFECTS_GROUP, !on);
}

void AudioSwitches::Apply() {
    // Mute is the inverse of the switch: a stored 1, or no value, unmutes.
    Mute(MUSIC_GROUP, !IsMusicOn());
    Mute(EFFECTS_GROUP, !AreEffectsOn());
}

}  // namespace game
