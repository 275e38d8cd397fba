#pragma once
// The saved game: everything "gameData.dat" holds. Owned by the data manager and shared by
// reference with every save-backed module. Member names and order are those of the file.
#include <cstdint>
#include <optional>
#include <string>

#include "src/progression/saved_list.hpp"

namespace game {

struct LevelState;

class GameState {
public:
    struct TimeManagerSG {
        int64_t lastDateTimeTicks = 0;  // 100 ns ticks since 0001-01-01 00:00; 0: none known
        void SetDefaultValues() { lastDateTimeTicks = 0; }
        bool operator==(const TimeManagerSG&) const = default;
    };
    struct PlayerConfigSG {
        bool coppaAccepted = false;
        bool adsEnabled = true;
        bool loggedInPlayGames = false;
        bool operator==(const PlayerConfigSG&) const = default;
    };
    struct AdsModuleSG {
        float currentTimerInterstitials = 0.0f;  // seconds left on the interstitial timer
        bool operator==(const AdsModuleSG&) const = default;
    };
    struct LevelStateSG {
        int32_t levelNumber = -1;
        int32_t starsCollected = 0;
        bool passed = false;
        bool locked = false;  // despite the name: true means the level is unlocked
        bool operator==(const LevelStateSG&) const = default;
    };
    struct PlayerProgressionSG {
        SavedList<LevelStateSG> levelsStateSG;
        std::optional<std::string> lastLevelUnlockedID = std::string();  // nullopt: absent text

        void Clear() { levelsStateSG.Clear(); }
        void AddLevelState(const LevelState& levelState);
        bool operator==(const PlayerProgressionSG&) const = default;
    };

    TimeManagerSG timeManagerSG;
    PlayerConfigSG playerConfigSG;
    AdsModuleSG adsModuleSG;
    PlayerProgressionSG playerProgressionSG;

    // Fresh member records with their defaults.
    void Init();
    void CreateDefaultData() { timeManagerSG.SetDefaultValues(); }
    // Takes over the member records of `data`.
    void CopyFrom(GameState&& data);

    bool operator==(const GameState&) const = default;
};

}  // namespace game
