/*
 * Tracks the levels the player has opened and converts them to and from the save record.
 * OverwriteData turns saved entries into live states, setting aside those it cannot match to a
 * level, and UpdateSavedGame writes both groups back. During play, LevelPassed updates one state
 * and opens the next level through UnlockLevel.
 */
#include "src/progression/player_progression.hpp"

#include "src/common/implementer.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/outside_services.hpp"

namespace game {

void PlayerProgression::SetDefaultData(GameState& state) {
    Module::SetDefaultData(state);
    if (!levelDatabase || levelDatabase->count() == 0) return;
    const LevelData& first = levelDatabase->GetLevelByNumber(1);
    LevelState firstState(first, 0, false, true);
    state.playerProgressionSG.lastLevelUnlockedID = first.id;
    state.playerProgressionSG.AddLevelState(firstState);
}

void PlayerProgression::OverwriteData() {
    // Everything gathered from an earlier load goes first, even when the return below follows;
    // otherwise a second load would append to the old states.
    levelsState.clear();
    carriedLevelStates_.clear();
    carriedLastLevelUnlockedID_.reset();
    if (!savedGame || !levelDatabase) return;
    const auto& saved = savedGame->playerProgressionSG;
    for (const auto& s : saved.levelsStateSG) {
        // With 50 levels in the database, a saved level 60 is set aside here and never reaches the
        // lookup by number.
        if (s.levelNumber < 1 || s.levelNumber > levelDatabase->count()) {
            carriedLevelStates_.push_back(s);
            continue;
        }
        // The saved field named locked fills the constructor argument for which SetDefaultData and
        // UnlockLevel pass true.
        levelsState.emplace_back(levelDatabase->GetLevelByNumber(s.levelNumber), s.starsCollected, s.passed,
                                 s.locked);
    }
    if (!saved.levelsStateSG.empty()) {
        lastLevelUnlocked =
            saved.lastLevelUnlockedID ? levelDatabase->GetLevelByID(*saved.lastLevelUnlockedID) : nullptr;
        if (!lastLevelUnlocked) carriedLastLevelUnlockedID_ = saved.lastLevelUnlockedID;
    }
}

void PlayerProgression::UpdateSavedGame() {
    if (!savedGame) return;
    auto& saved = savedGame->playerProgressionSG;
    saved.Clear();
    for (const auto& s : levelsState) saved.AddLevelState(s);
    for (const auto& s : carriedLevelStates_) saved.levelsStateSG.Add(s);
    // A known level wins over the carried id, so the carried one is written only while
    // lastLevelUnlocked is null.
    saved.lastLevelUnlockedID =
        lastLevelUnlocked ? std::optional<std::string>(lastLevelUnlocked->id) : carriedLastLevelUnlockedID_;
}

LevelState* PlayerProgression::GetLevelStateByLevelData(const LevelData& levelData) {
    for (auto& s : levelsState)
        if (s.GetLevelNumber() == levelData.levelNumber) return &s;
    return nullptr;
}

bool PlayerProgression::IsUnlocked(const LevelData& levelData) {
    const LevelState* s = GetLevelStateByLevelData(levelData);
    return s && s->unlocked;
}

int32_t PlayerProgression::GetNumStarsColllectedByLevelData(const LevelData& levelData) {
    const LevelState* s = GetLevelStateByLevelData(levelData);
    return s ? s->starsCollected : 0;
}

int32_t PlayerProgression::GetNumStarsColllected() const {
    int32_t total = 0;
    for (const auto& s : levelsState) total += s.starsCollected;
    return total;
}

void PlayerProgression::UnlockLevel(const LevelData& levelData) {
    levelsState.emplace_back(levelData, 0, false, true);
    lastLevelUnlocked = &levelData;
}

void PlayerProgression::LevelPassed(const LevelData& levelData, int32_t starsCollectedOnPlay) {
    LevelState* state = GetLevelStateByLevelData(levelData);
    if (!state || !levelDatabase) return;
    state->passed = true;
    // Only an improvement counts: replaying a three-star level for one star leaves three.
    if (state->starsCollected < starsCollectedOnPlay) state->starsCollected = starsCollectedOnPlay;
    const int32_t levelNumber = state->GetLevelNumber();
    const int32_t levelStars = state->starsCollected;  // read now: unlocking may move the list

    const LevelData& next = levelDatabase->GetNextLevel(levelData);
    // UnlockLevel does not look for duplicates, so this check keeps a replayed level from adding a
    // second state for the next one.
    if (!IsUnlocked(next)) UnlockLevel(next);

    if (auto* analytics = Implementer<IProgressAnalytics>::instance())
        analytics->LogLevelPassed(levelNumber, levelStars, GetNumStarsColllected());
}

}  // namespace game
