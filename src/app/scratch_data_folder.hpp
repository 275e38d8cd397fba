#pragma once
// A fresh temporary folder for a headless run of the game (a replay, a thumbnail), so that it
// neither reads nor touches the player's own save. The run's engine points its data folder here
// (`engine::DataFolder::SetPath(scratch.path())` once it exists: that engine's alone). Declared
// before the engine, the folder outlives it, which may still write while it shuts down.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace game {

class ScratchDataFolder {
public:
    ScratchDataFolder() {
        static int counter = 0;  // names folders in the shared temporary folder
        dir_ = std::filesystem::temp_directory_path() /
               ("heartrail-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace game
