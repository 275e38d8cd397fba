#pragma once
// Shared pieces of the physics tests: a ribbon mesh built the way rails build theirs, and a
// component that records every contact callback it receives.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"

namespace physics_test {

using engine::Vector3;

// One pass of corner cutting, a vertex pair per smoothed point (right side, then left side of the
// direction of travel) and two triangles per quad, as a drawn rail does.
inline engine::Mesh RibbonMesh(const std::vector<Vector3>& points, float halfWidth) {
    std::vector<Vector3> s;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 p = points[i], q = points[i + 1];
        s.push_back({0.75f * p.x + 0.25f * q.x, 0.75f * p.y + 0.25f * q.y, p.z});
        s.push_back({0.25f * p.x + 0.75f * q.x, 0.25f * p.y + 0.75f * q.y, p.z});
    }
    engine::Mesh mesh;
    Vector3 d;
    for (size_t k = 0; k + 1 < s.size(); ++k) {
        d = (s[k + 1] - s[k]).Normalized();
        mesh.vertices.push_back(s[k] + Vector3{d.y, -d.x, 0} * halfWidth);
        mesh.vertices.push_back(s[k] + Vector3{-d.y, d.x, 0} * halfWidth);
    }
    if (s.size() >= 2) {
        mesh.vertices.push_back(s.back() + Vector3{d.y, -d.x, 0} * halfWidth);
        mesh.vertices.push_back(s.back() + Vector3{-d.y, d.x, 0} * halfWidth);
    }
    const int v = static_cast<int>(mesh.vertices.size());
    const int quads = (2 * v - 4) / 4;
    for (int k = 0; k < quads && 2 * v - 4 >= 4; ++k) {
        for (int i : {2 * k + 2, 2 * k, 2 * k + 1, 2 * k + 1, 2 * k + 3, 2 * k + 2})
            mesh.triangles.push_back(i);
    }
    return mesh;
}

struct ContactLog : engine::Component {
    struct Entry {
        char kind;  // 'E'nter, 'S'tay, 'X' exit, 'T' trigger enter, 'U' trigger exit
        engine::GameObject* other;
        int contactCount;
        engine::ContactPoint first;
        Vector3 relativeVelocity;
    };
    std::vector<Entry> entries;

    int Count(char kind) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind;
        return n;
    }
    const Entry* Last(char kind) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
    void Record(char kind, const engine::Collision& c) {
        entries.push_back({kind, c.gameObject, c.contactCount, c.GetContact(0), c.relativeVelocity});
    }
    void OnCollisionEnter(const engine::Collision& c) override { Record('E', c); }
    void OnCollisionStay(const engine::Collision& c) override { Record('S', c); }
    void OnCollisionExit(const engine::Collision& c) override { Record('X', c); }
    void OnTriggerEnter(engine::Collider& c) override {
        entries.push_back({'T', &c.gameObject(), 0, {}, {}});
    }
    void OnTriggerExit(engine::Collider& c) override { entries.push_back({'U', &c.gameObject(), 0, {}, {}}); }
};

}  // namespace physics_test
