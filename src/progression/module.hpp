#pragma once
// Contract of the save-backed modules: configuration objects that live for the whole run and
// share the data manager's GameState. The data manager drives them in this order at start-up:
// SetDefaultData, Init, OverwriteData (defaults), OverwriteData again once the file is read;
// then UpdateSavedGame before every save.
namespace game {

class GameState;

class Module {
public:
    virtual ~Module() = default;

    // One-time set-up after the defaults.
    virtual void Init() = 0;
    // Copies the module's part of savedGame into its live state.
    virtual void OverwriteData() = 0;
    // Copies the live state into savedGame.
    virtual void UpdateSavedGame() = 0;
    // Remembers the shared save; subclasses also set their defaults, in the record or in themselves.
    virtual void SetDefaultData(GameState& state) { savedGame = &state; }

    GameState* savedGame = nullptr;  // owned by the data manager
};

}  // namespace game
