#pragma once
// Points the data folder at a fresh temporary folder for its lifetime, so a headless run of the
// game (a replay, a thumbnail) neither reads nor touches the player's own save.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/data_folder.hpp"

namespace game {

class ScratchDataFolder {
public:
    ScratchDataFolder() : previous_(engine::DataFolder::Path()) {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("heartrail-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
        engine::DataFolder::SetPath(dir_.string());
    }
    ~ScratchDataFolder() {
        engine::DataFolder::SetPath(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::string previous_;
    std::filesystem::path dir_;
};

}  // namespace game
