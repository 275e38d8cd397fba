// Whatever a player can draw becomes a collider without bringing the game down: thousands of
// random strokes (tiny, huge, self-crossing, doubling back, repeated points, odd widths) go
// through the rail's mesh into a mesh collider, with a body falling onto each and rays through it.
// The physics library aborts the process on a degenerate shape, so surviving is the assertion.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "physics_test_util.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Drives seeded random geometry through the colliders and the physics step, where reaching the end
// of a loop is most of the proof. StrokeMaker is the single source of chance in each test: shapes,
// widths, scales and velocities come from the same generator, so adding, removing or reordering a
// draw changes every case after it. Each pass builds one object, gives it a collider, puts a
// reused falling heart near it, steps the harness and destroys the object before the next pass.
// The first test also counts real outlines and contacts, so that it cannot pass on empty input.
class StrokeMaker {
public:
    explicit StrokeMaker(unsigned seed) : rng_(seed) {}

    // The distribution is rebuilt for each call, so rng_ holds the whole state. It needs lo <= hi.
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // Both ends are included: Int(0, 7) has eight outcomes, and Int(0, 5) == 0 is true one time in
    // six.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Points lie in the z = 0 plane. The result may be empty, since n can be 0 for each kind, and
    // callers must cope with that before they index it.
    std::vector<Vector3> Stroke() {
        std::vector<Vector3> p;
        const int kind = Int(0, 7);
        const int n = Int(0, kind == 1 ? 2000 : 120);
        Vector3 at{Uniform(-5, 5), Uniform(-8, 8), 0};
        switch (kind) {
            case 0:  // tiny: everything within a few thousandths
                for (int i = 0; i < n; ++i)
                    p.push_back(at + Vector3{Uniform(-0.004f, 0.004f), Uniform(-0.004f, 0.004f), 0});
                break;
            case 1: {  // huge: long, far-reaching steps
                // With 2000 points and steps of up to 50 on each axis, a stroke can in principle
                // wander 100,000 units from its start.
                const float step = Uniform(0.01f, 50);
                for (int i = 0; i < n; ++i) {
                    at += Vector3{Uniform(-step, step), Uniform(-step, step), 0};
                    p.push_back(at);
                }
                break;
            }
            case 2: {  // self-crossing loops and spirals
                const float r = Uniform(0.05f, 4), turns = Uniform(1, 6);
                for (int i = 0; i < n; ++i) {
                    // The max keeps a one-point stroke from dividing 0 by 0. For longer ones t
                    // runs from 0 to the full angle, as the last i equals n - 1.
                    const float t = static_cast<float>(i) / std::max(1, n - 1) * turns * 2 * engine::PI;
                    // The radius grows with the angle, from 0.2 r at the start to about 0.51 r
                    // after one turn.
                    const float rr = r * (kind % 2 ? 1 : 0.2f + t * 0.05f);
                    // Each y is stretched by up to a tenth either way. Arms lie about 0.31 r
                    // apart, so neighbours can cross once rr passes roughly 1.4 r, after nearly
                    // four turns.
                    p.push_back(at + Vector3{rr * std::cos(t), rr * std::sin(t) * Uniform(0.9f, 1.1f), 0});
                }
                break;
            }
            case 3: {  // doubling back along the same path, exactly or nearly
                std::vector<Vector3> out;
                // Half of n, because each point is used twice: n = 7 gives three points out and
                // three back, and n = 1 gives an empty stroke.
                for (int i = 0; i < n / 2; ++i)
                    out.push_back(at + Vector3{0.1f * static_cast<float>(i),
                                               0.05f * std::sin(static_cast<float>(i)), 0});
                p = out;
                const float wobble = Int(0, 1) ? 0.0f : 1e-4f;
                // The way back starts at the last outgoing point, so without wobble the turning
                // point appears twice in a row.
                for (auto it = out.rbegin(); it != out.rend(); ++it) p.push_back(*it + Vector3{0, wobble, 0});
                break;
            }
            case 4:  // repeated points between real moves
                for (int i = 0; i < n; ++i) {
                    // One time in three the position stays put and the next push is an exact
                    // duplicate. The first point is excepted and moves regardless.
                    if (Int(0, 2) != 0 || p.empty())
                        at += Vector3{Uniform(-0.3f, 0.3f), Uniform(-0.3f, 0.3f), 0};
                    p.push_back(at);
                }
                break;
            case 5:  // zig-zag with hairpin turns
                // No draws are made per point, so strokes of this kind differ only in length and
                // starting place.
                for (int i = 0; i < n; ++i)
                    p.push_back(at +
                                Vector3{0.01f * static_cast<float>(i % 2), 0.02f * static_cast<float>(i), 0});
                break;
            case 6:  // an ordinary finger stroke
                // x grows at each step, so this kind cannot cross itself.
                for (int i = 0; i < n; ++i) {
                    at += Vector3{Uniform(0.05f, 0.2f), Uniform(-0.1f, 0.1f), 0};
                    p.push_back(at);
                }
                break;
            default:  // garbage: NaN, infinities and values beyond any level
                for (int i = 0; i < n; ++i) {
                    // Half of the picks give an ordinary value. 3e38 is still a finite float, but
                    // doubling it overflows to infinity.
                    const int pick = Int(0, 5);
                    const float v = pick == 0   ? NAN
                                    : pick == 1 ? INFINITY
                                    : pick == 2 ? 3e38f
                                                : Uniform(-10, 10);
                    // Only x is spoiled; y stays finite, which is why the drop target below is
                    // chosen by looking at x.
                    p.push_back({v, Uniform(-10, 10), 0});
                }
                break;
        }
        return p;
    }

    // Zero and hair-thin ribbons get a fifth of the draws each, ribbons wider than many strokes
    // are long another fifth, and plain widths the remaining two.
    float Width() {
        switch (Int(0, 4)) {
            case 0:
                return 0;
            case 1:
                return 1e-4f;
            case 2:
                return Uniform(2, 8);
            default:
                return Uniform(0.05f, 0.3f);
        }
    }

private:
    std::mt19937 rng_;
};

TEST(StrokeProperty, NoStrokeEverAbortsTheGame) {
    engine::TestHarness h;
    StrokeMaker make(20240601);
    GameObject* heart = engine::CreateGameObject("heart");
    heart->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    auto* rb = heart->AddComponent<engine::Rigidbody>();
    physics_test::ContactLog* log = heart->AddComponent<physics_test::ContactLog>();

    int collidersWithShape = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<Vector3> stroke = make.Stroke();
        GameObject* rail = engine::CreateGameObject("rail");
        rail->tag = "Rail";
        auto* mc = rail->AddComponent<engine::MeshCollider>();
        mc->SetSharedMesh(physics_test::RibbonMesh(stroke, make.Width()));
        // The scale changes after the mesh is set, so the collider has to follow a later change. x
        // may mirror the rail, and y may be almost zero and flatten it.
        if (make.Int(0, 5) == 0)
            rail->transform().localScale = {make.Uniform(-2, 2), make.Uniform(-0.01f, 2), 1};
        // Counted after the scaling, so a rail that lost its outline by being flattened is left
        // out.
        collidersWithShape += !mc->outline().empty();

        // Drop the heart onto the stroke and run a few steps; then rays across it.
        const Vector3 target = stroke.empty() || !std::isfinite(stroke[0].x) || std::fabs(stroke[0].x) > 100
                                   ? Vector3{}
                                   : stroke[stroke.size() / 2];
        // The same heart serves all passes, so position and velocity are both reset. Its radius of
        // 0.3 leaves a gap of 0.1 to the target, and at speed 3 the three frames cover at least
        // 0.18.
        rb->SetPosition(target + Vector3{0, 0.4f, 0});
        rb->SetVelocity({make.Uniform(-5, 5), -3, 0});
        h.Frames(3, 0.02f);
        engine::Physics::Raycast(target + Vector3{-3, 0.05f, 0}, {1, 0.01f, 0}, 6);
        // This ray runs along z, from 10 units before the plane of the shapes to 10 units behind
        // it.
        engine::Physics::Raycast(target + Vector3{0, 0, -10}, {0, 0, 1}, 20);
        engine::Destroy(*rail);
    }
    h.Frame(0.02f);
    // Guards against a hollow pass: if few strokes gave an outline, surviving would prove little.
    EXPECT_GT(collidersWithShape, 1000);  // the generator does produce real rails
    EXPECT_GT(log->Count('E'), 100);      // and the heart does land on them
}

TEST(StrokeProperty, RawMeshesPolygonsAndBoxesOfAnyShapeAreSafeToo) {
    engine::TestHarness h;
    StrokeMaker make(77);
    GameObject* heart = engine::CreateGameObject("heart");
    heart->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    auto* rb = heart->AddComponent<engine::Rigidbody>();
    for (int i = 0; i < 1500; ++i) {
        GameObject* go = engine::CreateGameObject("thing");
        // Scale and rotation are set before the collider is added, the reverse of the order in the
        // first test.
        go->transform().localScale = {make.Uniform(-3, 3), make.Uniform(-3, 3), 1};
        go->transform().localEulerAngles = {0, 0, make.Uniform(-180, 180)};
        const auto stroke = make.Stroke();
        std::vector<Vector2> flat;
        for (const Vector3& p : stroke) flat.push_back({p.x, p.y});
        switch (i % 4) {
            case 0: {  // a mesh with random, partly invalid indices
                engine::Mesh mesh;
                mesh.vertices = stroke;
                // The count need not be a multiple of three, and indices run from -2 to two past
                // the size. For an empty stroke each index is invalid.
                for (int t = make.Int(0, 300); t > 0; --t)
                    mesh.triangles.push_back(make.Int(-2, static_cast<int>(stroke.size()) + 2));
                go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
                break;
            }
            case 1:
                // The points go in raw, with whatever repeats, crossings and non-finite values the
                // stroke holds.
                go->AddComponent<engine::PolygonCollider>()->SetPoints(flat);
                break;
            case 2:
                go->AddComponent<engine::BoxCollider>()->SetSize(
                    {make.Uniform(-1e-3f, 3), make.Uniform(-1e-3f, 3)});
                break;
            default:
                go->AddComponent<engine::CircleCollider>()->SetRadius(make.Uniform(-0.01f, 2));
                break;
        }
        // The lookup by base class finds whichever collider the switch added. A quarter of them
        // become triggers after their shape is set.
        if (make.Int(0, 3) == 0) go->GetComponent<engine::Collider>()->SetIsTrigger(true);
        const Vector3 target = go->transform().position();
        rb->SetPosition(target + Vector3{0, 0.5f, 0});
        h.Frames(2, 0.02f);
        engine::Physics::Raycast({-20, target.y, 0}, {1, 0, 0}, 40);
        engine::Destroy(*go);
    }
    h.Frame(0.02f);
    SUCCEED();
}

TEST(StrokeProperty, NearlyFlatPolygonsAnywhereAreSafe) {
    // Corners that float rounding could call collinear, at every distance from the origin.
    engine::TestHarness h;
    StrokeMaker make(5);
    GameObject* heart = engine::CreateGameObject("heart");
    heart->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    auto* rb = heart->AddComponent<engine::Rigidbody>();
    for (int i = 0; i < 2000; ++i) {
        // Drawing the exponent rather than the value gives each power of ten from 0.1 to 100,000
        // an equal share.
        const float far = std::pow(10.0f, make.Uniform(-1, 5));
        const Vector2 at{make.Uniform(-far, far), make.Uniform(-far, far)};
        const float length = std::pow(10.0f, make.Uniform(-3, 3));
        // Near 100,000 neighbouring floats are about 0.008 apart, so a height of 0.001 can vanish
        // when added to the corner and leave the points truly collinear.
        const float height = std::pow(10.0f, make.Uniform(-9, -1));
        std::vector<Vector2> points = {at, at + Vector2{length, 0},
                                       at + Vector2{length * make.Uniform(0, 1), height}};
        // Adds up to nine corners in no order around the shape, so the outline may cross itself as
        // well as being thin.
        for (int extra = make.Int(0, 9); extra > 0; --extra)
            points.push_back(at + Vector2{length * make.Uniform(0, 1), height * make.Uniform(-1, 1)});
        GameObject* go = engine::CreateGameObject("sliver");
        go->transform().localEulerAngles = {0, 0, make.Uniform(-180, 180)};
        if (i % 2) {
            go->AddComponent<engine::PolygonCollider>()->SetPoints(points);
            go->AddComponent<engine::Rigidbody>();  // dynamic: its mass comes from the pieces
        } else {
            go->AddComponent<engine::BoxCollider>()->SetSize({length, height});
        }
        rb->SetPosition({at.x, at.y + 0.2f, 0});
        h.Frame(0.02f);
        engine::Destroy(*go);
    }
    h.Frame(0.02f);
    // Nothing is compared here; the test holds if the process gets this far.
    SUCCEED();
}

}  // namespace
