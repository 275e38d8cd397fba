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
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "heartrail" / "content";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return HEARTRAIL_CONTENT_DIR;
}

std::string ContentPath(const std::string& relative) {
    return ContentDir() + "/" + relative;
}

}  // namespace engine
