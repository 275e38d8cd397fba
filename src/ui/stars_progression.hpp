#pragma once
// The total-stars counter: "collected / possible".
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Text;
}

namespace game {

class PlayerProgression;
class LevelDatabase;

class StarsProgression : public engine::Component {
public:
    void Init(PlayerProgression* progression, const LevelDatabase* database);
    void UpdateGUI();
    // "7 / 36" for 7 stars of 12 levels.
    static std::string Format(int collected, int levels);

    PlayerProgression* playerProgression = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<engine::Text> lbStarsProgression;
};

}  // namespace game
