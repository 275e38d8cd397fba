#pragma once
// Small readers over engine::JsonField that the level pieces share. Each failure names the file
// and the field, through JsonField::Fail.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "src/common/geometry.hpp"

namespace game {

inline Vector3 VecOr(const engine::JsonField& f, const std::string& key, Vector3 fallback) {
    return f.Has(key) ? f[key].Vec() : fallback;
}

inline Vector2 Pair(const engine::JsonField& f) {
    Vector3 v = f.Vec();
    return {v.x, v.y};
}

// A misspelt key would otherwise leave its piece out of the level without a word.
template <class Keys>
void OnlyKeysIn(const engine::JsonField& f, const Keys& known) {
    if (!f.raw().is_object()) return;  // the field's own reader names the wrong type
    for (const auto& item : f.raw().items())
        if (std::none_of(std::begin(known), std::end(known), [&](const auto& k) { return item.key() == k; }))
            f[item.key()].Fail("unknown key");
}
inline void OnlyKeys(const engine::JsonField& f, std::initializer_list<const char*> known) {
    OnlyKeysIn(f, known);
}

// The list under `key`, each element read by `read`; empty when the key is absent.
template <class T, class F>
std::vector<T> List(const engine::JsonField& parent, const std::string& key, F read) {
    std::vector<T> out;
    if (!parent.Has(key)) return out;
    engine::JsonField list = parent[key];
    for (size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i]));
    return out;
}

inline std::vector<Vector3> Points(const engine::JsonField& list, size_t minimum) {
    std::vector<Vector3> pts;
    for (size_t i = 0; i < list.size(); ++i) pts.push_back(list[i].Vec());
    if (pts.size() < minimum) list.Fail("needs at least " + std::to_string(minimum) + " points");
    return pts;
}

}  // namespace game
