#pragma once
// Owns the saved game. On creation it builds the defaults, lets every save-backed module and the
// time manager set up, reads "gameData.dat" (or writes a default save), and starts the outside
// services if consent was given. It writes the whole save at every pause and at quit.
// Must live for the whole run: the pause and quit handlers save through it at any moment.
//
// - `src/progression`: `GameState` (records in file order; `SavedList` remembers the storage length
//   the file records: 0, 4, 8, 16…), the codec (`nrbf_writer` emits one exact record sequence;
//   `nrbf_reader` turns any MS-NRBF stream into a flat object table without knowing the classes,
//   bounded so that no length field becomes an allocation; `SaveCodec` maps that table onto
//   `GameState` by class and member name and refuses anything else), the `Module` contract, and
//   `DataManager`, `PlayerProgression`, `PlayerConfigModule`, `ProgressionManager`.
//
// - The data manager runs its whole start-up in `Awake`. Its collaborators are nullable seams: `ITimeManager`
// and `IAdsModule` pointers (the ads module also goes into
//   `modules` for its saved timer). `CheckCOPPAState` starts, once consent is given and in this
//   order, the ads module's services, the ads facade's banner, analytics and the social manager
//   (`SocialManager::Init`). `outsideServices` false (developer runs) makes it start nothing. In the
//   splash scene its object is activated one frame late (`ServicesStarter`), so the splash is drawn
//   and presented before the start-up blocks on internet time; started in a level (`BootLevel`) it
//   wakes at once.
//
// - Save rules at start-up: a missing "gameData.dat" gets the default save. One that was read and
//   is not a save (damaged, or larger than a save can be) is set aside before the default replaces
//   it: the newest as "gameData.dat.unreadable.1", older copies moved up, the one past five dropped.
//   One that exists but could not be read (permission denied, an I/O error) is never touched: the
//   run plays from the defaults in memory, writes no save at pause or quit, and standard error says
//   why; so does a damaged file that cannot be set aside. Both put up the notice for the run.
//
// - Saves that fail: a save that was read is probed at start-up (`ProbeSave`: the encoded save
//   written to "gameData.dat.tmp", flushed and removed), since nothing is written before the first
//   pause. A failed probe or save leaves the old file whole, puts up "Progress cannot be saved:
//   <reason>" (the disk is full, the data folder is a file, "gameData.dat.tmp is a folder", ...)
//   through `engine::StorageNotices`, which the UI shows, and says on standard error which file
//   refused and why; every later save tries again and the first that works takes it down.
//
// - Saved states of levels this build lacks (a save from a build with more levels) are not played
//   but carried, unchanged, after the known levels into every later save, and so is a last unlocked
//   level this build does not know, until the player unlocks another.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/platform/files.hpp"
#include "src/progression/game_state.hpp"

namespace game {

class Module;
class PlayerConfigModule;
class IAdsModule;
class ITimeManager;

class DataManager : public engine::Component {
public:
    static constexpr const char* TAG = "DataManager";
    static constexpr const char* STATE_FILE_NAME = "gameData.dat";
    // Where a damaged save is kept, beside the file, before the default replaces it: the newest as
    // "<file>.unreadable.1", older ones moved up, at most KEPT_UNREADABLE copies.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    static constexpr int KEPT_UNREADABLE = 5;
    // Larger files are not read: a save holds about 1 KB plus some 24 bytes per level, and the
    // reader's tables may take some tens of times the bytes they come from.
    static constexpr size_t MAX_FILE_BYTES = 1u << 20;
    // What the player reads, for the whole run, while progress cannot be written; a reason follows.
    static constexpr const char* SAVE_NOTICE = "Progress cannot be saved: ";

    // Configured references; each outlives the data manager. Absent collaborators are skipped.
    PlayerConfigModule* playerConfigModule = nullptr;
    IAdsModule* adsModule = nullptr;
    ITimeManager* timeManager = nullptr;
    std::vector<Module*> modules;  // configuration, progression and ads modules, each once
    // False in developer runs (a level straight from the command line, replays): the consent
    // check then starts no outside service, so no advert or sign-in ever covers play.
    bool outsideServices = true;

    std::unique_ptr<GameState> savedGame;
    bool showingAd = false;  // an advert went on screen since the last resume

    bool initialized() const { return initialized_; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Init();
    void SetDefaultData();
    void InitManagers();
    void OverwriteData();
    void UpdateSavedGame();
    // Failure leaves the file as it was, keeps the data in memory for the next save and puts up a
    // notice that the next successful save takes down. Does nothing in a run whose save could not
    // be read.
    void SaveData();
    // Whether the next save could be written, without writing it: at start-up, when the save was
    // read and nothing is written until the first pause. Reports as a save does.
    void ProbeSave();
    // A missing file is replaced by a save of the defaults. A file that was read but is not a save
    // (damaged, or too large to be one) is set aside first. A file that exists but could not be
    // read (permission, I/O error) is left alone: the run plays from the defaults in memory and
    // never writes over it; standard error says why.
    void LoadData();
    bool savingDisabled() const { return savingDisabled_; }
    static std::string UnreadableCopyPath(int number);
    // Once the player has accepted consent, starts in this order the ads module, the banner,
    // analytics and the leaderboard layer; otherwise does nothing.
    void CheckCOPPAState();
    void OnShowingAd() { showingAd = true; }

    static std::string StateFilePath();

private:
    void SaveOnLeaving();
    bool SetAside(const std::string& path);
    void ReportSaveOutcome(bool written, const engine::Files::WriteFailure& failure);
    void DisableSaving(const std::string& reason, const std::string& detail);

    bool initialized_ = false;
    bool savingDisabled_ = false;
    std::vector<uint8_t> encodeBuffer_;
};

}  // namespace game
