#include "src/app/boot.hpp"

#include "engine/core/engine.hpp"

namespace game {

void RegisterScenes(engine::Engine&) {}
void BootGame(engine::Engine&) {}
bool BootLevel(engine::Engine&, int) { return false; }

}  // namespace game
