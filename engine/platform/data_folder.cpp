#include "engine/platform/data_folder.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

std::string PlatformDefault() {
    static const std::string folder = [] {
        std::string path;
        if (char* pref = SDL_GetPrefPath("", "heartrail")) {
            path = pref;
            SDL_free(pref);
        }
        return path.empty() ? std::string(".") : path;
    }();
    return folder;
}

}  // namespace

std::string DataFolder::Path() {
    std::string folder = Override().empty() ? PlatformDefault() : Override();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void DataFolder::SetPath(const std::string& folder) {
    Override() = folder;
}

std::string DataFolder::FilePath(const std::string& fileName) {
    return (std::filesystem::path(Path()) / fileName).string();
}

}  // namespace engine
