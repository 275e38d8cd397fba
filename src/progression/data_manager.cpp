#include "src/progression/data_manager.hpp"

#include "engine/core/input.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/i_ads_module.hpp"
#include "src/progression/i_time_manager.hpp"
#include "src/progression/module.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/progression/save_codec.hpp"
#include "src/services/analytics_manager.hpp"

namespace game {

void DataManager::Awake() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Time::SetTargetFrameRate(60);
    showingAd = false;
    Init();
    if (adsModule) {
        adsModule->RegisterToOnShowingAd([self = engine::Ref<DataManager>(this)] {
            if (self) self->OnShowingAd();
        });
    }
}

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
    if (!savedGame) return;
    SaveCodec::Encode(*savedGame, encodeBuffer_);
    // Written beside the old file and renamed over it: a crash mid-save leaves the old save whole.
    engine::Files::ReplaceAtomically(StateFilePath(), encodeBuffer_);
}

void DataManager::LoadData() {
    const std::string path = StateFilePath();
    std::vector<uint8_t> bytes;
    auto status = engine::Files::Read(path, bytes, MAX_FILE_BYTES);
    if (status == engine::Files::ReadStatus::Ok) {
        GameState loaded;
        if (SaveCodec::Decode(bytes, loaded)) {
            savedGame->CopyFrom(std::move(loaded));
            OverwriteData();
            return;
        }
    }
    // Whatever was there may still matter to the player: keep it rather than overwrite it.
    if (status != engine::Files::ReadStatus::NotFound) engine::Files::Rename(path, path + UNREADABLE_SUFFIX);
    SaveData();
}

void DataManager::CheckCOPPAState() {
    if (!playerConfigModule || !playerConfigModule->coppaAccepted) return;
    if (adsModule) adsModule->InitAdsServices();
    // The ads facade's banner and the leaderboard layer start here too, between the ads module
    // and analytics, once they are part of the game.
    if (auto* analytics = Singleton<AnalyticsManager>::instance()) analytics->Init();
}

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
    showingAd = false;
}

void DataManager::OnApplicationQuit() {
    SaveOnLeaving();
}

}  // namespace game
