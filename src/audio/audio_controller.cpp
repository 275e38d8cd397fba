/*
 * Turns sound requests into plays on pooled sources. A play by type looks up its record, takes the
 * first idle source, sets the record up on it and then starts it; the order matters, because Setup
 * gives the record the source that Play acts on. Later fades and stops by type reach the source
 * through the record, while the bulk operations walk the pool directly and leave the records as
 * they are.
 */
#include "src/audio/audio_controller.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "src/audio/actor_sound.hpp"
#include "src/audio/audio_database.hpp"
#include "src/audio/audio_fx.hpp"
#include "src/audio/audio_source_controller.hpp"

namespace game {

namespace {
// There is no default case, so a compiler that checks enum switches can report a sound added
// without a mapping. A value outside the enum ends as NONE.
AudioFXType TypeOf(ActorSound sound) {
    switch (sound) {
        case ActorSound::SFX_WII_01:
            return AudioFXType::SFX_WII_01;
        case ActorSound::SFX_BOING:
            return AudioFXType::SFX_BOING;
        case ActorSound::SFX_COLLECT_STAR:
            return AudioFXType::SFX_COLLECT_STAR;
        case ActorSound::SFX_AYAYAY:
            return AudioFXType::SFX_AYAYAY;
        case ActorSound::SFX_EVIL_LAUGH:
            return AudioFXType::SFX_EVIL_LAUGH;
        case ActorSound::SFX_OLE:
            return AudioFXType::SFX_OLE;
        case ActorSound::SFX_POP_HEARTS:
            return AudioFXType::SFX_POP_HEARTS;
        case ActorSound::SFX_HEART_BEAT:
            return AudioFXType::SFX_HEART_BEAT;
    }
    return AudioFXType::NONE;
}
}  // namespace

void AudioController::OnEnable() {
    // The actors announce their sounds instead of calling us, so that levels run without audio.
    KeepWhileActive(OnActorSound().Add(
        [this](ActorSound sound, bool onlyOneInstance) { PlayFX(TypeOf(sound), onlyOneInstance); }));
}

AudioFX* AudioController::Find(AudioFXType fxType) const {
    return audioDatabase ? audioDatabase->GetAudioFXByType(fxType) : nullptr;
}

AudioSourceController* AudioController::FirstFreeSource() const {
    for (const auto& ref : audioSourcesControllers)
        if (AudioSourceController* s = ref.get(); s && !s->IsPlaying()) return s;
    return nullptr;
}

void AudioController::PlayFX(AudioFXType fxType, bool onlyOneInstance, bool loop, float volume, float pitch) {
    // Checked before the lookup, so a full pool costs no scan of the database. PlayFXNow searches
    // again for the source it uses.
    if (!FirstFreeSource()) return;
    PlayFX(Find(fxType), onlyOneInstance, loop, volume, pitch);
}

void AudioController::PlayFX(AudioFX* audioFX, bool onlyOneInstance, bool loop) {
    if (audioFX) PlayFX(audioFX, onlyOneInstance, loop, audioFX->volume, audioFX->pitch);
}

void AudioController::PlayFX(AudioFX* audioFX, bool onlyOneInstance, bool loop, float volume, float pitch) {
    PlayFXNow(audioFX, onlyOneInstance, loop, volume, pitch);
}

AudioSourceController* AudioController::PlayFXNow(AudioFX* audioFX, bool onlyOneInstance, bool loop,
                                                  float volume, float pitch) {
    if (!audioFX) return nullptr;
    // Must come before Setup, which binds the record to the idle source found below; asked after
    // that, the record would report that it is not playing.
    if (onlyOneInstance && audioFX->IsPlaying()) return nullptr;
    AudioSourceController* source = FirstFreeSource();
    if (!source) return nullptr;
    audioFX->Setup(*source, loop);
    audioFX->Play(volume, pitch);
    return source;
}

void AudioController::FadeIn(AudioFXType fxType, float fadeTime, bool onlyOneInstance, bool loop) {
    AudioFX* fx = Find(fxType);
    if (!fx) return;
    // A record that is already playing is not restarted: it is faded from its present volume to
    // its base.
    if (!fx->IsPlaying()) {
        // Started here: the fade starts from silence, not from the full volume it was started at.
        if (AudioSourceController* started =
                FirstFreeSource() ? PlayFXNow(fx, onlyOneInstance, loop, -1, -1) : nullptr)
            if (engine::AudioSource* s = started->audioSource.get()) s->volume = 0;
    }
    // The source takes its current volume as the start of the fade, so the zero above has to be
    // set first. With a base volume of 0.4 and a fade of 1 s, the volume is 0.2 when the timer
    // reaches 0.5.
    fx->FadeIn(fadeTime);
}

void AudioController::FadeOut(AudioFXType fxType, float fadeTime, bool /*onlyOneInstance*/) {
    AudioFX* fx = Find(fxType);
    if (!fx) return;
    // The action holds the type, not the record, and looks the record up again when the fade ends.
    // Without a bound source there is no fade and the action does not run.
    fx->FadeOut(fadeTime, [this, fxType] { StopFX(fxType); });
}

void AudioController::Fade(AudioFXType fxType, float fadeTime, float dstVolume) {
    if (AudioFX* fx = Find(fxType)) fx->Fade(fadeTime, dstVolume);
}

void AudioController::StopFX(AudioFXType fxType) {
    if (AudioFX* fx = Find(fxType)) fx->Stop();
}

void AudioController::StopFX(AudioFX* audioFX) {
    if (audioFX) audioFX->Stop();
}

void AudioController::MuteSounds() {
    // The action runs from the source's own Update, so it needs just the source. Pause keeps the
    // clip, which leaves the source busy and its sound ready to resume.
    for (const auto& ref : audioSourcesControllers)
        if (AudioSourceController* s = ref.get(); s && s->IsPlaying())
            s->FadeOut(MUTE_FADE_TIME, [s] { s->Pause(); });
}

void AudioController::FadeOutAll() {
    for (const auto& ref : audioSourcesControllers)
        if (AudioSourceController* s = ref.get(); s && s->IsPlaying() && !s->IsPermanent())
            s->FadeOut(FADE_OUT_ALL_TIME, [s] { s->Pause(); });
}

void AudioController::StopAll() {
    // Unlike a pause, Stop removes the clip at the end of the fade, so the source goes back to the
    // pool and ResumeAll will not find it.
    for (const auto& ref : audioSourcesControllers)
        if (AudioSourceController* s = ref.get(); s && s->IsPlaying() && !s->IsPermanent())
            s->FadeOut(STOP_ALL_FADE_TIME, [s] { s->Stop(); });
}

void AudioController::ResumeAll() {
    // IsPlaying counts paused sources as busy, which is how they are found here; sources that are
    // still sounding are taken as well.
    for (const auto& ref : audioSourcesControllers)
        if (AudioSourceController* s = ref.get(); s && s->IsPlaying() && !s->IsPermanent()) {
            s->Resume();
            // Replaces a fade-out still under way together with its end action, so resuming within
            // the 0.5 s of FadeOutAll cancels the coming pause.
            s->FadeIn(RESUME_FADE_TIME);
        }
}

void AudioController::GoToMainMenu() {
    // Calling this while the music plays starts no second copy, even with onlyOneInstance false,
    // because FadeIn starts a sound just when its record is idle.
    FadeIn(AudioFXType::MUSIC_MENU, MENU_MUSIC_FADE_IN_TIME, false, true);
    currentSnapshot = snapshotMenu;
}

void AudioController::GoToCOPPA() {
    currentSnapshot = snapshotCOPPA;
}

void AudioController::GoToBetweenScenes() {
    // Ends in StopFX, so the record forgets its source and the next GoToMainMenu starts the music
    // afresh from silence.
    FadeOut(AudioFXType::MUSIC_MENU, BETWEEN_SCENES_FADE_OUT_TIME, false);
}

void AudioController::BackToLastSnapshot() {
    // Null until a menu or consent screen has been selected; the mixer then stays where it is.
    if (currentSnapshot) currentSnapshot->TransitionTo(SNAPSHOT_TRANSITION_TIME);
}

}  // namespace game
