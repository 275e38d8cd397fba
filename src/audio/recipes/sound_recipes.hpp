#pragma once
// The game's own sounds, rendered from recipes at start-up: nothing is downloaded or recorded.
// Every recipe is deterministic (fixed seeds) and peaks at or below PEAK, so that several sounds
// at their base volumes can play together without clipping.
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
