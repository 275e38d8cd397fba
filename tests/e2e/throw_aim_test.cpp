// The aim each thrower shows before the first rail is the throw: on every shipped level, with the
// triggering rail drawn far from the aim, every point of the aim lies within 0.05 units of where
// the heart then flies, up to its first contact or push or the aim's 0.7 s.
#include "src/actors/throw_aim.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/hearts.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/star.hpp"
#include "src/app/level_validation.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"

namespace {

using game::LevelFile;
using game::Vector3;

struct Flight {
    std::vector<Vector3> aim;    // the aim's path as last shown before the throw
    std::vector<Vector3> shown;  // the dots and the arrowhead on screen then
    std::vector<Vector3> flown;  // the heart's centre after 0, 1, 2 ... steps of flight
    int contactAt = -1;          // steps flown when the first contact or push began
    int collidedAt = -1;         // ... when it first touched something solid
};

// On the heart: what the aim showed and where the heart went.
struct FlightProbe : engine::Component {
    game::HeartController* heart = nullptr;
    game::ThrowAim* aim = nullptr;
    Flight* flight = nullptr;  // the test's: it outlives the run's engine

    void LateUpdate() override {  // after the aim's own: added later
        if (heart->launched || !aim->gameObject().activeSelf()) return;
        flight->aim = aim->path;
        flight->shown.clear();
        for (auto& dot : aim->dots)
            if (dot && dot->gameObject().activeSelf()) flight->shown.push_back(dot->transform().position());
        if (aim->arrow && aim->arrow->gameObject().activeSelf())
            flight->shown.push_back(aim->arrow->transform().position());
    }
    void FixedUpdate() override {
        if (heart->launched && flight->contactAt < 0) flight->flown.push_back(transform().position());
    }
    void Touched() {
        if (flight->contactAt < 0) flight->contactAt = static_cast<int>(flight->flown.size());
    }
    void OnCollisionEnter(const engine::Collision&) override {
        if (flight->collidedAt < 0) flight->collidedAt = static_cast<int>(flight->flown.size());
        Touched();
    }
    void OnTriggerEnter(engine::Collider& other) override {
        if (!other.gameObject().GetComponent<game::Star>()) Touched();  // a star does not move it
    }
};

std::vector<game::HeartController*> HeartsOf(game::LevelController& level) {
    std::vector<game::HeartController*> hearts;
    if (level.goodHeart) hearts.push_back(level.goodHeart);
    if (level.badHeart) hearts.push_back(level.badHeart);
    return hearts;
}

game::ThrowAim* AimOf(const game::HeartController& heart) {
    for (game::ThrowAim* aim : engine::Engine::Current().FindObjectsOfType<game::ThrowAim>())
        if (aim->heart.get() == &heart) return aim;
    return nullptr;
}

bool InBox(const LevelFile::Box& b, Vector3 p, float margin) {
    const float a = b.rotation * 3.14159265f / 180, dx = p.x - b.center.x, dy = p.y - b.center.y;
    const float lx = std::cos(a) * dx + std::sin(a) * dy, ly = -std::sin(a) * dx + std::cos(a) * dy;
    return std::fabs(lx) < b.size.x / 2 + margin && std::fabs(ly) < b.size.y / 2 + margin;
}

// A short flat stroke in the middle of the view, at least FAR from every aim and heart, outside
// every no-drawing zone.
bool FarStroke(const LevelFile& f, const std::vector<std::vector<Vector3>>& aims, LevelFile::Stroke* out) {
    constexpr float FAR = 1.5f, HALF = 0.4f;
    const float halfHeight = f.cameraSize * 0.6f, halfWidth = f.cameraSize * 9 / 16 * 0.75f;
    auto clear = [&](Vector3 p) {
        for (const auto& path : aims)
            for (Vector3 q : path)
                if (Vector3::Distance(p, q) < FAR) return false;
        return std::none_of(f.noDrawZones.begin(), f.noDrawZones.end(),
                            [&](const LevelFile::Box& b) { return InBox(b, p, 0.3f); });
    };
    for (float y = -halfHeight; y <= halfHeight; y += 0.5f)
        for (float x = -halfWidth + HALF; x <= halfWidth - HALF; x += 0.5f) {
            const Vector3 c = f.cameraCenter + Vector3{x, y, 0}, h{HALF, 0, 0};
            if (clear(c) && clear(c - h) && clear(c + h)) {
                out->startTime = 0.3f;
                out->duration = 0.3f;
                out->points = {c - h, c + h};
                return true;
            }
        }
    return false;
}

TEST(ThrowAim, EveryAimIsTheFlightOfItsHeartOnEveryLevel) {
    constexpr float CLOSE = 0.05f;
    const auto& catalogue = game::LevelCatalogue::Get();
    std::printf("level heart  steps compared  until           worst (units)\n");
    for (int n = 1; n <= catalogue.database().count(); ++n) {
        const LevelFile& f = catalogue.FileOf(n);
        std::vector<std::vector<Vector3>> aims;
        game::RunLevel(n, {}, 0.2f, [&](game::LevelController& level) {
            for (game::HeartController* heart : HeartsOf(level))
                if (auto* body = heart->railEntity.get())
                    aims.push_back(body->PredictThrow(game::ThrowAim::AIM_SECONDS));
        });
        LevelFile::Stroke stroke;
        ASSERT_TRUE(FarStroke(f, aims, &stroke)) << f.id << ": no place to draw far from the aim";

        std::vector<Flight> flights(aims.size());
        std::vector<std::string> names;
        game::RunLevel(n, {stroke}, 2.0f, [&](game::LevelController& level) {
            size_t i = 0;
            for (game::HeartController* heart : HeartsOf(level)) {
                auto* probe = heart->gameObject().AddComponent<FlightProbe>();
                probe->heart = heart;
                probe->aim = AimOf(*heart);
                probe->flight = &flights[i++];
                names.push_back(heart->isBad ? "rival" : "good");
                ASSERT_NE(probe->aim, nullptr) << f.id << ": a heart without its aim";
            }
        });
        for (size_t h = 0; h < flights.size(); ++h) {
            const Flight& fl = flights[h];
            ASSERT_FALSE(fl.aim.empty()) << f.id << " " << names[h] << ": no aim shown";
            ASSERT_GT(fl.flown.size(), 1u) << f.id << " " << names[h] << ": the stroke did not throw";
            ASSERT_FALSE(fl.shown.empty()) << f.id << " " << names[h] << ": nothing of the aim on screen";
            // Aim point i is the centre after i + 1 steps of flight.
            const size_t until = std::min(fl.aim.size(), fl.flown.size() - 1);
            float worst = 0;
            for (size_t i = 0; i < until; ++i) {
                const float d = Vector3::Distance(fl.aim[i], fl.flown[i + 1]);
                worst = std::max(worst, d);
                EXPECT_LE(d, CLOSE) << f.id << " " << names[h] << ": aim point " << i + 1 << " of "
                                    << fl.aim.size() << " lies " << d << " units from the flight";
            }
            // The aim ends where the heart first meets something solid, not beyond.
            if (fl.collidedAt >= 0) {
                EXPECT_LT(fl.aim.size(), static_cast<size_t>(fl.collidedAt))
                    << f.id << " " << names[h] << ": the aim runs on through what the heart meets";
            }
            for (Vector3 p : fl.shown)
                EXPECT_TRUE(std::any_of(fl.aim.begin(), fl.aim.end(),
                                        [&](Vector3 q) { return Vector3::Distance(p, q) < 1e-4f; }))
                    << f.id << " " << names[h] << ": a dot off the aim's path";
            // What ended the comparison: the aim's own end (0.7 s, or where it sees the heart meet
            // something or leave), the heart's first contact or push, or the heart leaving.
            char ended[40];
            if (fl.contactAt >= 0 && static_cast<size_t>(fl.contactAt) <= fl.aim.size())
                std::snprintf(ended, sizeof ended, "contact %.2f s",
                              static_cast<float>(fl.contactAt) * 0.02f);
            else if (until < fl.aim.size())
                std::snprintf(ended, sizeof ended, "left %.2f s", static_cast<float>(until) * 0.02f);
            else
                std::snprintf(ended, sizeof ended, "aim end %.2f s",
                              static_cast<float>(fl.aim.size()) * 0.02f);
            std::printf("%5d %-6s %14zu  %-15s %.5f\n", n, names[h].c_str(), until, ended, worst);
        }
    }
}

}  // namespace
