#include "engine/core/content_path.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
std::string& Override() {
    static std::string dir;
    return dir;
}
}  // namespace

void SetContentDir(const std::string& dir) {
    Override() = dir;
}

std::string ContentDir() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("HEARTRAIL_CONTENT"); env && *env) return env;
    // An installed game: the content lies at a fixed place relative to the executable, so the
    // install tree can be moved (a prefix, a package) without rebuilding.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = (exe.parent_path() / HEARTRAIL_INSTALLED_CONTENT).lexically_normal();
        if (std::filesystem::is_directory(installed / "levels", ec)) return installed.string();
    }
    return HEARTRAIL_CONTENT_DIR;
}

std::string ContentPath(const std::string& relative) {
    return ContentDir() + "/" + relative;
}

}  // namespace engine
