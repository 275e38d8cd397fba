/*
 * Runs the saved game from start-up to quit. Awake calls Init, which fills one GameState with
 * defaults, sets up the modules and the time manager, then lets the file replace those defaults.
 * Modules hold live copies: OverwriteData moves the record into them and UpdateSavedGame moves
 * them back before a save on leaving. Writes and probes both end in ReportSaveOutcome, while
 * savingDisabled_ turns both off for the rest of the run.
 */
#include "src/progression/data_manager.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/input.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/storage_notices.hpp"
#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/i_ads_module.hpp"
#include "src/progression/i_time_manager.hpp"
#include "src/progression/module.hpp"
#include "src/progression/outside_services.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/progression/save_codec.hpp"

namespace game {

void DataManager::Awake() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Time::SetTargetFrameRate(60);
    showingAd = false;
    Init();
    if (adsModule) {
        // The callback holds a Ref and tests it, so an advert shown after this component is gone
        // does nothing.
        adsModule->RegisterToOnShowingAd([self = engine::Ref<DataManager>(this)] {
            if (self) self->OnShowingAd();
        });
    }
}

// The order matters: modules need the shared record before their Init, and the consent check needs
// the loaded configuration. The first OverwriteData gives modules the defaults, which stay in
// force if LoadData finds nothing usable.
void DataManager::Init() {
    savedGame = std::make_unique<GameState>();
    savedGame->Init();
    SetDefaultData();
    InitManagers();
    OverwriteData();
    LoadData();
    CheckCOPPAState();
    initialized_ = true;
}

void DataManager::SetDefaultData() {
    savedGame->CreateDefaultData();
    for (Module* m : modules)
        if (m) m->SetDefaultData(*savedGame);
}

void DataManager::InitManagers() {
    for (Module* m : modules)
        if (m) m->Init();
    if (timeManager) timeManager->Init();
}

void DataManager::OverwriteData() {
    for (Module* m : modules)
        if (m) m->OverwriteData();
    if (timeManager) timeManager->OverwriteData();
}

void DataManager::UpdateSavedGame() {
    for (Module* m : modules)
        if (m) m->UpdateSavedGame();
}

std::string DataManager::StateFilePath() {
    return engine::DataFolder::FilePath(STATE_FILE_NAME);
}

void DataManager::SaveData() {
    if (!savedGame || savingDisabled_) return;
    SaveCodec::Encode(*savedGame, encodeBuffer_);
    // Written beside the old file and renamed over it: a crash mid-save leaves the old save whole.
    engine::Files::WriteFailure failure;
    // The failure is passed on by reference, so the report sees what the write put there whichever
    // argument is evaluated first.
    ReportSaveOutcome(engine::Files::ReplaceAtomically(StateFilePath(), encodeBuffer_, &failure), failure);
}

// Encodes the real save, so the probe tries the same number of bytes as a save would at this
// moment.
void DataManager::ProbeSave() {
    if (!savedGame || savingDisabled_) return;
    SaveCodec::Encode(*savedGame, encodeBuffer_);
    engine::Files::WriteFailure failure;
    ReportSaveOutcome(
        engine::Files::ProbeReplace(StateFilePath(), encodeBuffer_.data(), encodeBuffer_.size(), &failure),
        failure);
}

void DataManager::ReportSaveOutcome(bool written, const engine::Files::WriteFailure& failure) {
    const std::string path = StateFilePath();
    if (written) {
        // Uses the same key as Report, which is how a working save takes down the notice of an
        // earlier failure.
        engine::StorageNotices::Resolved(STATE_FILE_NAME, "progress is saved again to " + path);
        return;
    }
    const std::string where = failure.path.empty() ? "no data folder" : failure.path;
    engine::StorageNotices::Report(
        STATE_FILE_NAME, SAVE_NOTICE + engine::StorageNotices::Reason(failure.error, failure.path),
        "cannot save progress: " + where + ": " + std::strerror(failure.error) +
            (engine::Files::Exists(path) ? " (the last save, " + path + ", stays as it was)"
                                         : std::string()));
}

void DataManager::DisableSaving(const std::string& reason, const std::string& detail) {
    // Set before the notice and not cleared again here, so SaveData and ProbeSave return early
    // from now on.
    savingDisabled_ = true;
    engine::StorageNotices::Report(STATE_FILE_NAME, SAVE_NOTICE + reason, detail);
}

void DataManager::LoadData() {
    const std::string path = StateFilePath();
    std::vector<uint8_t> bytes;
    int error = 0;
    const auto status = engine::Files::Read(path, bytes, MAX_FILE_BYTES, &error);
    switch (status) {
        case engine::Files::ReadStatus::Ok: {
            // Decoded into a separate object, so a save refused halfway leaves the defaults in
            // savedGame untouched.
            GameState loaded;
            if (SaveCodec::Decode(bytes, loaded)) {
                // Fills the existing GameState instead of swapping the pointer, because modules
                // keep the address they got in SetDefaultData. The OverwriteData that follows
                // brings the loaded values into their live state.
                savedGame->CopyFrom(std::move(loaded));
                OverwriteData();
                // Nothing is written before the first pause: learn now whether it could be.
                ProbeSave();
                return;
            }
            if (!SetAside(path)) return;
            break;
        }
        case engine::Files::ReadStatus::TooLarge:
            if (!SetAside(path)) return;
            break;
        case engine::Files::ReadStatus::Failed:
            // The player's progress may well be in there: never write over it in this run.
            DisableSaving(
                std::string(STATE_FILE_NAME) + " cannot be read",
                path + " cannot be read (" + std::strerror(error) + "); playing without saving this run");
            return;
        case engine::Files::ReadStatus::NotFound:
            break;
    }
    // Reached only when the path is free: no file was there, or the bad one has been moved aside.
    // What is written is savedGame as the defaults left it.
    SaveData();
}

std::string DataManager::UnreadableCopyPath(int number) {
    return engine::Files::SetAsidePath(StateFilePath(), number);
}

bool DataManager::SetAside(const std::string& path) {
    int error = 0;
    // Success lets LoadData go on to write the default save; failure makes it return with the old
    // file still in place.
    if (engine::Files::SetAside(path, KEPT_UNREADABLE, &error)) return true;
    // Not moved: the default save would replace it, so this run saves nothing.
    DisableSaving(std::string(STATE_FILE_NAME) + " is damaged and cannot be moved aside",
                  path + " is damaged and cannot be set aside (" + std::strerror(error) +
                      "); playing without saving this run");
    return false;
}

void DataManager::CheckCOPPAState() {
    // Runs after LoadData, so consent given in an earlier run counts here. Each service is looked
    // up separately, and a missing one does not stop the rest.
    if (!outsideServices || !playerConfigModule || !playerConfigModule->coppaAccepted) return;
    if (adsModule) adsModule->InitAdsServices();
    if (auto* ads = Implementer<IBannerAds>::instance()) ads->ShowBanner();
    if (auto* analytics = Implementer<IProgressAnalytics>::instance()) analytics->Init();
    if (auto* social = Implementer<ISocialSignIn>::instance()) social->Init();
}

// The time manager goes first so that its record is current, then the modules copy their live
// state into savedGame, and only then is it encoded. Saving earlier would write old values.
void DataManager::SaveOnLeaving() {
    if (!savedGame) return;  // never started
    if (timeManager) timeManager->ApplicationPause();
    UpdateSavedGame();
    SaveData();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnLeaving();
        return;
    }
    // Time spent away behind an advert is not applied to the timers.
    if (!showingAd && timeManager) timeManager->ApplicationResume();
    // Cleared at every resume, so one advert excuses one absence: the next pause without an advert
    // counts towards the timers again.
    showingAd = false;
}

void DataManager::OnApplicationQuit() {
    SaveOnLeaving();
}

}  // namespace game
