#pragma once
// The developer screens of --debug runs, each on its own canvas above the top bar, built hidden.
//
// - Only a `--debug` run has them: `main` passes `BootOptions::debug` to `RegisterScenes`, whose
//   menu-scene builder then lays out both screens (`developer_screens_layout.cpp`, each on its own
//   canvas above the top bar, built inactive) and adds the top bar's two entries
//   (`AddTopBarDeveloperEntries`). A player's run has neither the buttons nor the screens.
// - `BalancingScreenUI` is open while its object is active. Opening it calls `Draw.DisableDraw()`
//   (a stroke in progress ends) and copies six `GameplayConfig` fields (`maxSpeedHeart`,
//   `bounceForce`, `timeToLineOut`, `gravity`, `initialForce`, `speed`) into their
//   `DEBUG_SliderParameter` rows; every `LateUpdate` writes the sliders back into the shared record
//   and refreshes the value labels (shortest text that reads back as the same float). A running
//   level keeps what it copied at its `Init`; `Apply` restarts it through `GameController.Restart`
//   (the interstitial gate), `Close` keeps the values for the next level start. Drawing is
//   re-enabled one frame after the screen closes: the release that pressed Close would otherwise
//   land on the level once the screen has hidden itself and build the interrupted stroke.
//   Slider ranges hold every default with room on both sides, so opening the screen changes nothing.
// - `DebugScreenControllerUI.UnlockAllLevels` calls `PlayerProgression.UnlockLevel` for every level
//   in order (levels that had a state get a second one, which lookups never reach) and then
//   `LevelsSelectionScreen.GoToLevelsSelection`, so the grid shows the last page without locks.
// - Tests: `tests/e2e/developer_screens_test.cpp` (entries only with `--debug`, the interrupted
//   stroke, tuned values reaching play only on restart, unlock-all on the grid).
namespace engine {
class Scene;
}

namespace game {

class BalancingScreenUI;
class DebugScreenControllerUI;
class GameAssets;
class LevelsSelectionScreen;

// Sliders named after the GameplayConfig field each one tunes, with "Apply" and "Close".
BalancingScreenUI* BuildBalancingScreen(engine::Scene& scene, GameAssets& assets);
// "UnlockAllLevels" and "CloseDebugScreen".
DebugScreenControllerUI* BuildDebugScreen(engine::Scene& scene, GameAssets& assets,
                                          LevelsSelectionScreen* levelsSelection);

}  // namespace game
