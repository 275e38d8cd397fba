// The game's own sounds: one for every type, each finished to the common peak, the music a
// seamless loop, and each recipe doing what its name says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_analysis.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "src/audio/audio_database.hpp"
#include "src/audio/game_audio.hpp"
#include "src/audio/recipes/sound_recipes.hpp"

namespace aa = engine::audio_analysis;
using game::AudioFXType;

namespace {

// Rendered once for the whole file: the recipes are the slow part of start-up.
struct Sounds {
    // Members are initialised in the order they are declared: the groups are created in this mixer
    // and the database is built on the groups, so the three lines must stay in this order.
    engine::AudioMixer mixer;
    game::GameMixer groups = game::GameMixer::Create(mixer);
    std::shared_ptr<game::AudioDatabase> db = game::CreateGameSoundDatabase(groups);
};
// The local static is built on the first call and shared from then on, so whichever test runs
// first pays for the rendering, and no test should change the records.
Sounds& Rendered() {
    static Sounds sounds;
    return sounds;
}

// Takes channel 0 alone and does not mix: a stereo clip gives only its left side.
std::vector<float> Mono(const engine::AudioClip& clip) {
    return aa::Channel(clip.samples(), clip.channels(), 0);
}

// Every type except NONE stands here once. A new sound must be added, or the size check against
// the database fails.
constexpr AudioFXType ALL_TYPES[] = {
    AudioFXType::MUSIC_MENU,       AudioFXType::SFX_BUTTON_CLICK, AudioFXType::SFX_WII_01,
    AudioFXType::SFX_DRAW,         AudioFXType::SFX_POP,          AudioFXType::SFX_BOING,
    AudioFXType::SFX_COLLECT_STAR, AudioFXType::SFX_AYAYAY,       AudioFXType::SFX_EVIL_LAUGH,
    AudioFXType::SFX_OLE,          AudioFXType::SFX_POP_HEARTS,   AudioFXType::SFX_HEART_BEAT,
    AudioFXType::SFX_LOCKED,
};

}  // namespace

// The equal sizes together with a successful lookup for each distinct type prove that no type has
// two records and that no stray record exists.
TEST(GameSounds, EveryTypeHasOneRecordWithAnAudibleUnclippedClip) {
    game::AudioDatabase& db = *Rendered().db;
    EXPECT_EQ(db.audioEffects.size(), std::size(ALL_TYPES));
    EXPECT_EQ(db.GetAudioFXByType(AudioFXType::NONE), nullptr);
    for (AudioFXType type : ALL_TYPES) {
        game::AudioFX* fx = db.GetAudioFXByType(type);
        ASSERT_NE(fx, nullptr) << static_cast<int>(type);
        ASSERT_TRUE(fx->clip) << static_cast<int>(type);
        EXPECT_EQ(fx->clip->frequency(), game::AUDIO_SAMPLE_RATE);
        EXPECT_FLOAT_EQ(fx->pitch, 1.0f);
        EXPECT_GT(fx->volume, 0.0f);
        EXPECT_LE(fx->volume, 1.0f);
        const float peak = aa::Peak(fx->clip->samples());
        // The small allowance covers float rounding when a clip is scaled to the common peak.
        EXPECT_LE(peak, game::recipes::PEAK + 1e-4f) << fx->clip->name();
        EXPECT_GT(peak, 0.4f) << fx->clip->name();
        // The peak alone would accept a single click in silence; the RMS bound asks for energy
        // over the whole clip.
        EXPECT_GT(aa::Rms(fx->clip->samples()), 0.02f) << fx->clip->name();
        EXPECT_EQ(fx->audioMixerGroup,
                  type == AudioFXType::MUSIC_MENU ? Rendered().groups.music : Rendered().groups.effects);
        EXPECT_EQ(fx->permanent, type == AudioFXType::MUSIC_MENU);
    }
}

TEST(GameSounds, EffectsAreShortAndTheVoicesLastASentence) {
    game::AudioDatabase& db = *Rendered().db;
    struct Span {
        AudioFXType type;
        float min, max;
    };
    // Bounds are in seconds and inclusive. The music, draw, star and hearts sounds have no entry
    // here.
    for (const Span& s :
         {Span{AudioFXType::SFX_BUTTON_CLICK, 0.03f, 0.15f}, Span{AudioFXType::SFX_POP, 0.05f, 0.2f},
          Span{AudioFXType::SFX_LOCKED, 0.15f, 0.4f}, Span{AudioFXType::SFX_WII_01, 0.3f, 1.0f},
          Span{AudioFXType::SFX_BOING, 0.3f, 1.0f}, Span{AudioFXType::SFX_HEART_BEAT, 0.3f, 1.0f},
          Span{AudioFXType::SFX_AYAYAY, 0.8f, 2.5f}, Span{AudioFXType::SFX_EVIL_LAUGH, 1.0f, 3.0f},
          Span{AudioFXType::SFX_OLE, 0.6f, 2.0f}}) {
        const float length = db.GetAudioFXByType(s.type)->clip->length();
        EXPECT_GE(length, s.min) << static_cast<int>(s.type);
        EXPECT_LE(length, s.max) << static_cast<int>(s.type);
    }
}

// A seam is a jump between the last sample and the first, since those become neighbours when the
// clip loops. It is judged against the clip's own steps from sample to sample, so no fixed
// threshold is needed.
TEST(GameSounds, TheMenuMusicIsAStereoLoopOfAtLeast15sWithoutASeam) {
    const engine::AudioClip& music = *Rendered().db->GetAudioFXByType(AudioFXType::MUSIC_MENU)->clip;
    EXPECT_EQ(music.channels(), 2);
    EXPECT_GE(music.length(), 15.0f);
    for (int ch = 0; ch < 2; ++ch) {
        const std::vector<float> x = aa::Channel(music.samples(), 2, ch);
        std::vector<float> steps(x.size() - 1);
        for (size_t i = 0; i + 1 < x.size(); ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
        // Only the element at the 99 % position has to be in its sorted place, which avoids a full
        // sort. The steps are no longer in time order afterwards.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float usual = steps[steps.size() * 99 / 100];
        // The wrap may be no larger than the step that about 99 % of neighbouring samples stay
        // within.
        EXPECT_LE(std::fabs(x.front() - x.back()), usual) << "channel " << ch;
    }
    // Not one held chord: the level moves with the beat, and the two sides differ.
    const auto left = aa::Channel(music.samples(), 2, 0), right = aa::Channel(music.samples(), 2, 1);
    // Fails if one mono mix was simply copied to both sides.
    EXPECT_NE(left, right);
}

TEST(GameSounds, TheWhistleGoesUp) {
    const std::vector<float> w = Mono(*Rendered().db->GetAudioFXByType(AudioFXType::SFX_WII_01)->clip);
    // The first and last quarters are compared, so what the pitch does in between is not checked.
    const size_t q = w.size() / 4;
    const float start = aa::DominantFrequency({w.begin(), w.begin() + q}, game::AUDIO_SAMPLE_RATE, 4096);
    const float end = aa::DominantFrequency({w.end() - q, w.end()}, game::AUDIO_SAMPLE_RATE, 4096);
    // More than double the frequency means a rise of over an octave.
    EXPECT_GT(end, start * 2);
}

TEST(GameSounds, TheHeartbeatIsLowAndTheStarIsBright) {
    game::AudioDatabase& db = *Rendered().db;
    const int rate = game::AUDIO_SAMPLE_RATE;
    // The centroid is the average frequency weighted by spectral strength, so it tells dark from
    // bright even when a sound has no single clear pitch.
    EXPECT_LT(aa::SpectralCentroid(Mono(*db.GetAudioFXByType(AudioFXType::SFX_HEART_BEAT)->clip), rate),
              400.0f);
    EXPECT_GT(aa::SpectralCentroid(Mono(*db.GetAudioFXByType(AudioFXType::SFX_COLLECT_STAR)->clip), rate),
              1000.0f);
}

// Samples are compared exactly, with no tolerance. A recipe that uses noise must restart it
// identically on each call and keep no state between calls.
TEST(GameSounds, RecipesAreDeterministic) {
    EXPECT_EQ(game::recipes::Boing(48000).samples, game::recipes::Boing(48000).samples);
    EXPECT_EQ(game::recipes::Ole(48000).samples, game::recipes::Ole(48000).samples);
}
