/*
 * Builds the game's sound at start-up: mixer groups and snapshots, a database of synthesised
 * clips, and a controller with its pool of sources. InstallGameAudio works in that order, because
 * the records point to the mixer's groups and the controller to its snapshots. The audio system
 * has to exist before all of them, since it provides the mixer.
 */
#include "src/audio/game_audio.hpp"

#include <array>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_cache.hpp"
#include "engine/core/background_job.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_database.hpp"
#include "src/audio/audio_source_controller.hpp"
#include "src/audio/recipes/sound_recipes.hpp"

namespace game {

namespace {
constexpr float MENU_MUSIC_LEVEL = 1.0f;
constexpr float COPPA_MUSIC_LEVEL = 0.35f;

// One row of the sound table. The recipe is a plain function of the sample rate, so the table can
// be constexpr and a clip can call the recipe again later. The music flag chooses the mixer group;
// permanent exempts the sound from FadeOutAll, StopAll and ResumeAll, but not from MuteSounds.
struct SoundEntry {
    AudioFXType type;
    const char* name;
    recipes::RenderedSound (*recipe)(float);
    float volume;
    bool music;
    bool permanent;
};

// The recipes all peak at the same level; base volumes even out their loudness (a steady whistle
// is much louder than a click of the same peak) and keep the music under the effects.
constexpr SoundEntry SOUNDS[] = {
    {AudioFXType::MUSIC_MENU, "music_menu", recipes::MenuMusic, 0.4f, true, true},
    {AudioFXType::SFX_BUTTON_CLICK, "button_click", recipes::ButtonClick, 0.55f, false, false},
    {AudioFXType::SFX_WII_01, "wii_01", recipes::Whistle, 0.2f, false, false},
    {AudioFXType::SFX_DRAW, "draw", recipes::Draw, 0.5f, false, false},
    {AudioFXType::SFX_POP, "pop", recipes::Pop, 0.38f, false, false},
    {AudioFXType::SFX_BOING, "boing", recipes::Boing, 0.55f, false, false},
    {AudioFXType::SFX_COLLECT_STAR, "collect_star", recipes::CollectStar, 0.55f, false, false},
    {AudioFXType::SFX_AYAYAY, "ayayay", recipes::AyAyAy, 0.5f, false, false},
    {AudioFXType::SFX_EVIL_LAUGH, "evil_laugh", recipes::EvilLaugh, 0.5f, false, false},
    {AudioFXType::SFX_OLE, "ole", recipes::Ole, 0.5f, false, false},
    {AudioFXType::SFX_POP_HEARTS, "pop_hearts", recipes::PopHearts, 0.5f, false, false},
    {AudioFXType::SFX_HEART_BEAT, "heart_beat", recipes::HeartBeat, 0.5f, false, false},
    {AudioFXType::SFX_LOCKED, "locked", recipes::Locked, 0.5f, false, false},
};
}  // namespace

GameMixer GameMixer::Create(engine::AudioMixer& mixer) {
    GameMixer m;
    m.music = &mixer.AddGroup("Music");
    m.effects = &mixer.AddGroup("Effects");
    m.menu = &mixer.AddSnapshot("Menu");
    m.menu->SetVolume(*m.music, MENU_MUSIC_LEVEL);
    m.menu->SetVolume(*m.effects, 1.0f);
    m.coppa = &mixer.AddSnapshot("COPPA");
    // Both snapshots set both groups, so each one fully describes the levels; they differ just in
    // the music, 0.35 here against 1.0 in the menu.
    m.coppa->SetVolume(*m.music, COPPA_MUSIC_LEVEL);
    m.coppa->SetVolume(*m.effects, 1.0f);
    // A transition of no length puts the mixer on the menu levels from the start. The controller's
    // own currentSnapshot is still null at this point.
    m.menu->TransitionTo(0);
    return m;
}

std::shared_ptr<AudioDatabase> CreateGameSoundDatabase(const GameMixer& mixer, int sampleRate) {
    // Each recipe is a pure function of the rate: they are synthesised side by side.
    constexpr size_t COUNT = std::size(SOUNDS);
    // The jobs write into this array by reference, so it has to outlive them: every job is waited
    // for before the results are read or the function returns.
    std::array<recipes::RenderedSound, COUNT> rendered;
    std::array<std::shared_ptr<engine::BackgroundJob>, COUNT> jobs;
    for (size_t i = 0; i < COUNT; ++i)
        jobs[i] = engine::BackgroundJob::Start([&rendered, i, sampleRate] {
            // Kept from an earlier start of this very build, else synthesised and kept.
            const std::string key = engine::sound_cache::KeyOfThisBuild(std::string(SOUNDS[i].name) + "@" +
                                                                        std::to_string(sampleRate));
            // Slot i belongs to this job alone, so the jobs need no lock between them.
            recipes::RenderedSound& sound = rendered[i];
            // The samples depend on both recipe and rate, so the key names both, as in
            // "pop@48000". A hit fills the slot and skips the synthesis.
            if (engine::sound_cache::Read(key, sound.channels, sound.samples)) return;
            sound = SOUNDS[i].recipe(static_cast<float>(sampleRate));
            engine::sound_cache::Write(key, sound.channels, sound.samples);
        });
    // From the back: this thread takes what the workers have not reached yet.
    for (size_t i = COUNT; i-- > 0;) jobs[i]->Wait();

    auto database = std::make_shared<AudioDatabase>();
    // Room for the whole table, so no record is moved by a reallocation while the list is filled.
    database->audioEffects.reserve(COUNT);
    for (size_t i = 0; i < COUNT; ++i) {
        const SoundEntry& entry = SOUNDS[i];
        recipes::RenderedSound& sound = rendered[i];
        AudioFX fx;
        fx.fxType = entry.type;
        // Made again on demand once uploaded (the recipes are pure): the samples live once, in OpenAL.
        fx.clip = std::make_shared<engine::AudioClip>(
            entry.name, sound.channels, sampleRate, std::move(sound.samples),
            [recipe = entry.recipe, sampleRate] { return recipe(static_cast<float>(sampleRate)).samples; });
        // A borrowed pointer: the mixer has to outlive the database.
        fx.audioMixerGroup = entry.music ? mixer.music : mixer.effects;
        fx.permanent = entry.permanent;
        fx.volume = entry.volume;
        fx.pitch = 1.0f;
        database->audioEffects.push_back(std::move(fx));
    }
    return database;
}

AudioController* CreateAudioController(engine::Engine& engine, std::shared_ptr<AudioDatabase> database,
                                       const GameMixer& mixer, int poolSize) {
    // Has to happen before the database is moved into the controller below, which leaves this
    // pointer null. Without an audio system the preload is skipped and the controller is still
    // built.
    if (auto* audio = engine.GetSystem<engine::AudioSystem>())
        for (const AudioFX& fx : database->audioEffects)
            if (fx.clip) audio->Preload(*fx.clip);
    engine::Scene& scene = engine.persistentScene();
    engine::GameObject* root = scene.CreateGameObject("AudioController");
    auto* controller = root->AddComponent<AudioController>();
    controller->audioDatabase = std::move(database);
    controller->snapshotMenu = mixer.menu;
    controller->snapshotCOPPA = mixer.coppa;
    controller->audioSourcesControllers.reserve(static_cast<size_t>(poolSize));
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* go =
            scene.CreateGameObject("AudioSource" + std::to_string(i), &root->transform());
        auto* source = go->AddComponent<engine::AudioSource>();
        auto* sourceController = go->AddComponent<AudioSourceController>();
        // Without this link IsPlaying would report false, and the pool would hand out an entry
        // that makes no sound.
        sourceController->audioSource.Reset(source);
        // The order of adding is the order in which FirstFreeSource tries the pool, so
        // AudioSource0 is taken first when all are idle.
        controller->audioSourcesControllers.emplace_back(sourceController);
    }
    return controller;
}

AudioController* InstallGameAudio(engine::Engine& engine, engine::AudioConfig config) {
    auto* audio = engine.GetSystem<engine::AudioSystem>();
    // An audio system that is already installed is used as it is, and config then has no effect.
    if (!audio) audio = engine.AddSystem(std::make_unique<engine::AudioSystem>(config));
    const GameMixer mixer = GameMixer::Create(audio->mixer());
    // The local GameMixer is just a set of pointers and may go out of scope; the groups and
    // snapshots belong to the audio system's mixer. Both calls get the same set, so records and
    // controller refer to one mixer.
    return CreateAudioController(engine, CreateGameSoundDatabase(mixer), mixer);
}

}  // namespace game
