#pragma once
// Opens where a tapped house advert leads, from whatever the player was on: "Play" plays that
// level (leaving the level on screen, as the next level follows a win), "Find them" opens the
// level grid on the page of the level with stars to find, "Join in" opens the grid with the
// leaderboard over it (signing in first when needed, as the grid's own button does).
#include "engine/core/object.hpp"
#include "src/services/advert_link.hpp"

namespace game {

class GameController;
class LevelDatabase;
class PlayerProgression;
class ScreensController;

class AdvertLinks : public AdvertLinkTarget {
public:
    void Open(const AdvertLink& link) override;

    // Configured.
    engine::Ref<GameController> gameController;
    engine::Ref<ScreensController> screens;
    const LevelDatabase* levelDatabase = nullptr;
    PlayerProgression* playerProgression = nullptr;

private:
    bool InGameplay() const;
    void PlayLevel(int levelNumber);
    void ToLevelGrid(int levelNumber);
};

}  // namespace game
