#include "engine/core/content_path.hpp"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/app_identity.hpp"
#include "engine/core/engine.hpp"

namespace engine {

namespace {
struct Resolved {
    std::mutex mutex;
    std::string overridden;
    std::string dir;  // empty until resolved
};
// Outside any engine, the start-up setting (--content-dir); each engine begins from it and keeps
// what SetContentDir changes while it runs to itself.
Resolved& State() {
    static Resolved state;
    if (!Engine::HasCurrent()) return state;
    struct PerEngineResolved : Resolved {
        PerEngineResolved() {
            std::lock_guard lock(state.mutex);
            overridden = state.overridden;
        }
    };
    return Engine::Current().Local<PerEngineResolved>();
}

std::string Resolve(const std::string& overridden) {
    if (!overridden.empty()) return overridden;
    if (const char* env = AppEnvironment("CONTENT")) return env;
    // An installed game: the content lies at a fixed place relative to the executable, so the
    // install tree can be moved (a prefix, a package) without rebuilding.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = (exe.parent_path() / ENGINE_INSTALLED_CONTENT).lexically_normal();
        if (std::filesystem::is_directory(installed / "levels", ec)) return installed.string();
    }
    return ENGINE_SOURCE_CONTENT;
}
}  // namespace

void SetContentDir(const std::string& dir) {
    Resolved& s = State();
    std::lock_guard lock(s.mutex);
    s.overridden = dir;
    s.dir.clear();
}

const std::string& ContentDir() {
    Resolved& s = State();
    std::lock_guard lock(s.mutex);
    if (s.dir.empty()) s.dir = Resolve(s.overridden);
    return s.dir;
}

std::string ContentPath(const std::string& relative) {
    return ContentDir() + "/" + relative;
}

}  // namespace engine
