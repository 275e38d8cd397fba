#pragma once
// Marks its own object to survive scene loads and unloads when created.
#include "engine/core/component.hpp"

namespace game {

class Persistent : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
