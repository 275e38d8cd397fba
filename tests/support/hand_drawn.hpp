#pragma once
// Strokes as a hand draws them, for tests that must not hinge on pixel luck.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "src/app/solution_player.hpp"
#include "src/level/play/level_file.hpp"

namespace testsupport {

// A hand is not precise: each solution stroke is drawn again at one point per frame with smooth
// noise of up to 0.15 units (random offsets every half unit of stroke, blended), lasting 30 % more
// or less and started up to 0.15 s earlier or later; and the whole solution is drawn 0.2 units off
// in eight directions. Nine in ten such strokes must still win.
inline std::vector<game::LevelFile::Stroke> AsDrawn(const std::vector<game::LevelFile::Stroke>& strokes,
                                                    std::mt19937* rng, game::Vector3 shift) {
    constexpr float NOISE = 0.15f, KNOT_SPACING = 0.5f, DURATION_SPREAD = 0.3f, START_SPREAD = 0.15f;
    constexpr float FRAME = 1.0f / 60;
    std::uniform_real_distribution<float> unit(-1, 1);
    std::vector<game::LevelFile::Stroke> out;
    for (const game::LevelFile::Stroke& s : strokes) {
        game::LevelFile::Stroke d = s;
        float length = 0;
        for (size_t i = 1; i < s.points.size(); ++i)
            length += game::Vector3::Distance(s.points[i - 1], s.points[i]);
        std::vector<game::Vector3> knots(2 + static_cast<size_t>(length / KNOT_SPACING));
        if (rng) {
            for (game::Vector3& k : knots) k = {NOISE * unit(*rng), NOISE * unit(*rng), 0};
            d.duration = s.duration * (1 + DURATION_SPREAD * unit(*rng));
            d.startTime = std::max(0.0f, s.startTime + START_SPREAD * unit(*rng));
        }
        const int frames = std::max(1, static_cast<int>(std::lround(d.duration / FRAME)));
        d.points.clear();
        for (int f = 0; f <= frames; ++f) {
            const float t = static_cast<float>(f) / frames;
            const float k = t * static_cast<float>(knots.size() - 1);
            const size_t i = std::min(static_cast<size_t>(k), knots.size() - 2);
            const float blend = (1 - std::cos((k - static_cast<float>(i)) * 3.14159265f)) / 2;
            d.points.push_back(game::PointAlong(s.points, t) + shift + knots[i] +
                               (knots[i + 1] - knots[i]) * blend);
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace testsupport
