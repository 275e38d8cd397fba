#pragma once
// The main menu's screens, each laid out under its own canvas. Builders only create objects and
// wire fields; the screens wake when the menu scene activates.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class TapToStartUI;
class LevelsSelectionScreen;
class GameplayUI;
class TopBarUI;
class MiniLoadingUI;
class LevelTipUI;
class GameAssets;
class GameController;

TapToStartUI* BuildTapToStartScreen(engine::Scene& scene, GameAssets& assets);
LevelsSelectionScreen* BuildLevelsSelectionScreen(engine::Scene& scene, GameAssets& assets,
                                                  GameController* gc);
TopBarUI* BuildTopBar(engine::Scene& scene, GameAssets& assets, GameController* gc);
// The buttons of the developer screens, for --debug runs.
void AddTopBarDeveloperEntries(TopBarUI* bar);
GameplayUI* BuildGameplayScreen(engine::Scene& scene, TopBarUI* topBar);
MiniLoadingUI* BuildMiniLoading(engine::Scene& scene);
// The level tip, hidden, in the play HUD's row.
LevelTipUI* BuildLevelTip(engine::GameObject* parent);
// What the gameplay screen adds to the top bar while a level is played: the row under the bar
// where the tip shows, the hint button in the bar, the "can't draw here" cue. Shown with the
// gameplay screen; reserves its height over play (Screen::topInset).
void BuildPlayHud(engine::Scene& scene, GameplayUI* screen, TopBarUI* topBar);

// The play HUD's extent from the top of the screen, reference pixels.
struct PlayHudSize {
    static constexpr int TOP_BAR = 200;  // the top bar's own strip
    static constexpr int ROW = 96;       // the tip's row under it
    static constexpr int HEIGHT = TOP_BAR + ROW;
};

// Canvas sorting orders: screens, the bar above them, overlays above everything.
struct ScreenOrder {
    static constexpr int SCREEN = 10;
    static constexpr int TOP_BAR = 20;
    static constexpr int PLAY_HUD = 21;  // the hint sits in the bar's strip, over it
    static constexpr int REWARD = 30;    // the win screen's stars flying to the bar's total
    static constexpr int MINI_LOADING = 40;
};

}  // namespace game
