#pragma once
// The game's audio set-up: the mixer's groups and snapshots, the sounds rendered from their
// recipes, and the persistent audio controller with its pool of sources.
//
// - `src/audio/game_audio.*`: `InstallGameAudio(engine, config)` adds the system, the mixer
//   (groups "Music" and "Effects"; snapshots "Menu": music 1.0, and "COPPA": music 0.35), renders
//   every sound, uploads it and creates the persistent "AudioController" with 12 pooled sources.
//   The sounds' base volumes (in `SOUNDS`) even out loudness; music is the only permanent sound.
#include <memory>

#include "engine/audio/audio_system.hpp"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class Engine;
}  // namespace engine

namespace game {

class AudioController;
class AudioDatabase;

struct GameMixer {
    engine::AudioMixerGroup* music = nullptr;
    engine::AudioMixerGroup* effects = nullptr;
    engine::AudioMixerSnapshot* menu = nullptr;   // everything at full level
    engine::AudioMixerSnapshot* coppa = nullptr;  // music held back behind the consent pop-up

    // Adds the groups "Music" and "Effects" under master and the snapshots "Menu" and "COPPA",
    // and sets the groups to the menu levels.
    static GameMixer Create(engine::AudioMixer& mixer);
};

constexpr int AUDIO_POOL_SIZE = 12;
constexpr int AUDIO_SAMPLE_RATE = 48000;  // of every rendered sound

// One record per sound type, each with its clip rendered now.
std::shared_ptr<AudioDatabase> CreateGameSoundDatabase(const GameMixer& mixer,
                                                       int sampleRate = AUDIO_SAMPLE_RATE);

// A persistent "AudioController" object with `poolSize` sources as children, using `database`.
// Every clip of the database is uploaded now, so that playing allocates nothing.
AudioController* CreateAudioController(engine::Engine& engine, std::shared_ptr<AudioDatabase> database,
                                       const GameMixer& mixer, int poolSize = AUDIO_POOL_SIZE);

// Everything: adds the audio system to the engine (the device when `config.useDevice` and one
// opens, else the loopback device), the mixer, the game's sounds and the controller.
AudioController* InstallGameAudio(engine::Engine& engine, engine::AudioConfig config = {});

}  // namespace game
