#pragma once
// The game's own sounds, rendered from recipes at start-up: nothing is downloaded or recorded.
// Every recipe is deterministic (fixed seeds) and peaks at or below PEAK, so that several sounds
// at their base volumes can play together without clipping.
//
// - `src/audio/recipes`: every clip is made at start-up from its recipe (nothing is downloaded):
//   a 16 s seamless stereo loop at 120 bpm in C major (marimba, round bass, soft pad, flute-like
//   lead with echo, a glockenspiel in the second half, kick/clap/hats, a room; notes wrap round the
//   loop and the echo and room are run in from the loop's end), a wooden click, a slide whistle
//   going up, a marker scribble, a bubble pop, a spring boing, a bell sparkle for the star, a
//   burst of pops for the hearts, a lub-dub heartbeat, and three formant-voice lines: "ay, ay,
//   aaay" (falling), "mwa-ha-ha-ha-haaa" (low, pressed, in a bigger room) and "o-lé!" (three
//   voices in harmony). Every recipe peaks at -1 dBFS.
#include <vector>

namespace game::recipes {

constexpr float PEAK = 0.89f;  // -1 dBFS

struct RenderedSound {
    int channels = 1;
    std::vector<float> samples;  // interleaved when stereo
};

RenderedSound MenuMusic(float sampleRate);  // a seamless stereo loop of 16 s
RenderedSound ButtonClick(float sampleRate);
RenderedSound Whistle(float sampleRate);  // the heart going up: "wiii"
RenderedSound Draw(float sampleRate);     // a marker on paper
RenderedSound Pop(float sampleRate);
RenderedSound Boing(float sampleRate);
RenderedSound CollectStar(float sampleRate);
RenderedSound AyAyAy(float sampleRate);
RenderedSound EvilLaugh(float sampleRate);
RenderedSound Ole(float sampleRate);
RenderedSound PopHearts(float sampleRate);
RenderedSound HeartBeat(float sampleRate);
RenderedSound Locked(float sampleRate);  // a dull double knock: "not yet"

}  // namespace game::recipes
