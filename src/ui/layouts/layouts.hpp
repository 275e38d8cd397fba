#pragma once
// The main menu's screens, each laid out under its own canvas. Builders only create objects and
// wire fields; the screens wake when the menu scene activates.
//
// - The play HUD (`BuildPlayHud`, its own canvas `PlayHud` just above the top bar's, shown and
//   hidden with the gameplay screen): an opaque row `HudRow` under the opaque bar, where the tip
//   shows; the `Hint` in the bar's strip between the level's stars and the restart button; and the
//   "Can't draw here" note (`CantDrawHereCue`, element `CantDrawHere`), which a press on the bar's or
//   the row's background shows above the finger for about a second while drawing is enabled
//   (`CantDrawHereSensor`, a pointer-down handler on both backgrounds): such a press is over UI, so
//   it starts no stroke. The HUD sets `Screen::topInset()` to its height (296 reference pixels) when
//   it is built, so every level's view lies below it; a run without the menu scene has no HUD and no
//   inset.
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
