#include "src/progression/data_manager.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/input.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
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
    if (!savedGame || savingDisabled_) return;
    SaveCodec::Encode(*savedGame, encodeBuffer_);
    // Written beside the old file and renamed over it: a crash mid-save leaves the old save whole.
    engine::Files::ReplaceAtomically(StateFilePath(), encodeBuffer_);
}

void DataManager::LoadData() {
    const std::string path = StateFilePath();
    std::vector<uint8_t> bytes;
    int error = 0;
    const auto status = engine::Files::Read(path, bytes, MAX_FILE_BYTES, &error);
    switch (status) {
        case engine::Files::ReadStatus::Ok: {
            GameState loaded;
            if (SaveCodec::Decode(bytes, loaded)) {
                savedGame->CopyFrom(std::move(loaded));
                OverwriteData();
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
            savingDisabled_ = true;
            std::fprintf(stderr, "heartrail: %s cannot be read (%s); playing without saving this run\n",
                         path.c_str(), std::strerror(error));
            return;
        case engine::Files::ReadStatus::NotFound:
            break;
    }
    SaveData();
}

std::string DataManager::UnreadableCopyPath(int number) {
    return StateFilePath() + UNREADABLE_SUFFIX + "." + std::to_string(number);
}

bool DataManager::SetAside(const std::string& path) {
    // Oldest last; the rename onto the last number drops the copy that was there.
    for (int n = KEPT_UNREADABLE - 1; n >= 1; --n)
        if (engine::Files::Exists(UnreadableCopyPath(n)))
            engine::Files::Rename(UnreadableCopyPath(n), UnreadableCopyPath(n + 1));
    if (engine::Files::Rename(path, UnreadableCopyPath(1))) return true;
    // Not moved: the default save would replace it, so this run saves nothing.
    savingDisabled_ = true;
    std::fprintf(stderr,
                 "heartrail: %s is damaged and cannot be set aside (%s); playing without saving this run\n",
                 path.c_str(), std::strerror(errno));
    return false;
}

void DataManager::CheckCOPPAState() {
    if (!outsideServices || !playerConfigModule || !playerConfigModule->coppaAccepted) return;
    if (adsModule) adsModule->InitAdsServices();
    if (auto* ads = Implementer<IBannerAds>::instance()) ads->ShowBanner();
    if (auto* analytics = Implementer<IProgressAnalytics>::instance()) analytics->Init();
    if (auto* social = Implementer<ISocialSignIn>::instance()) social->Init();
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
