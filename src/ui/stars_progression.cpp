#include "src/ui/stars_progression.hpp"

#include "engine/ui/text.hpp"
#include "src/common/constants.hpp"
#include "src/level/level_database.hpp"
#include "src/progression/player_progression.hpp"

namespace game {

std::string StarsProgression::Format(int collected, int levels) {
    return std::to_string(collected) + " / " + std::to_string(levels * Constants::NUM_STARS_PER_LEVEL);
}

void StarsProgression::Init(PlayerProgression* progression, const LevelDatabase* database) {
    playerProgression = progression;
    levelDatabase = database;
    UpdateGUI();
}

void StarsProgression::UpdateGUI() {
    const int collected = playerProgression ? playerProgression->GetNumStarsColllected() : 0;
    const int levels = levelDatabase ? levelDatabase->count() : 0;
    if (engine::Text* label = lbStarsProgression.get()) label->text = Format(collected, levels);
}

}  // namespace game
