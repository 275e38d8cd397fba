#pragma once
// Starts straight in a level, as the level grid would: the developer entry points (--level and
// the replays) use it with the main menu loaded behind the level. Removes itself when done.
#include "engine/core/component.hpp"

namespace game {

struct LevelData;

class LevelLauncher : public engine::Component {
public:
    const LevelData* level = nullptr;

    void Start() override;
};

}  // namespace game
