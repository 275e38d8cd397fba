#include "engine/platform/data_folder.hpp"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/app_identity.hpp"
#include "engine/core/engine.hpp"

namespace engine {

namespace {

// Outside any engine, the start-up setting (--data-dir). Each engine begins from its host's
// folder (a nested engine, as a tool or a test makes one) or else from that setting, and keeps
// what SetPath changes while it runs to itself.
struct PerEngineFolder {
    bool set = false;
    std::string path;
};

std::string& StartupFolder() {
    static std::string folder;
    return folder;
}

std::string& FolderOf(Engine& engine) {
    PerEngineFolder& own = engine.Local<PerEngineFolder>();
    if (!own.set) {
        own.path = engine.enclosing() ? FolderOf(*engine.enclosing()) : StartupFolder();
        own.set = true;
    }
    return own.path;
}

std::string& Override() {
    return Engine::HasCurrent() ? FolderOf(Engine::Current()) : StartupFolder();
}

// Read on every call, so a changed XDG_DATA_HOME (tests) is seen.
std::string PlatformDefault() {
#if defined(__EMSCRIPTEN__)
    return "/" + App().dataFolderName;  // the page mounts its IndexedDB store here before the game starts
#elif defined(__linux__)
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return DataFolder::XdgDefault(std::getenv("XDG_DATA_HOME"), home);
#else
    std::string path;
    if (char* pref = SDL_GetPrefPath("", App().dataFolderName.c_str())) {
        path = pref;
        SDL_free(pref);
    }
    return path;
#endif
}

}  // namespace

std::string DataFolder::XdgDefault(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return (fs::path(xdgDataHome) / App().dataFolderName).string();
    if (home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share" / App().dataFolderName).string();
    return {};
}

std::string DataFolder::Path() {
    std::string folder = Override().empty() ? PlatformDefault() : Override();
    if (folder.empty()) {
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true))
            std::fprintf(stderr,
                         "%s: no per-user data folder (HOME is not set); progress is not kept, "
                         "--data-dir DIR chooses one\n",
                         App().name.c_str());
        return folder;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void DataFolder::SetPath(const std::string& folder) {
    Override() = folder;
}

std::string DataFolder::FilePath(const std::string& fileName) {
    const std::string folder = Path();
    return folder.empty() ? folder : (std::filesystem::path(folder) / fileName).string();
}

}  // namespace engine
