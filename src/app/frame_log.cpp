/*
 * Writes one text line per frame with its number, wall-clock duration, script steps done and
 * loaded scenes. BeforeFrame must run first in each frame, because AfterFrame measures from the
 * time it stored.
 */
#include "src/app/frame_log.hpp"

#include "engine/core/app_identity.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace game {

// An unset variable gives null silently; a path that cannot be opened also prints a message.
std::unique_ptr<FrameLog> FrameLog::FromEnvironment() {
    const char* path = engine::AppEnvironment("FRAME_LOG");
    if (!path) return nullptr;
    std::FILE* file = std::fopen(path, "w");
    if (!file) {
        std::fprintf(stderr, "%s: cannot write the frame log %s\n", engine::App().name.c_str(), path);
        return nullptr;
    }
    return std::unique_ptr<FrameLog>(new FrameLog(file));
}

FrameLog::~FrameLog() {
    std::fclose(file_);
}

void FrameLog::AfterFrame(const engine::Engine& engine, size_t stepsDone) {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    std::fprintf(file_, "%ld %.3f %zu ", ++frame_, ms, stepsDone);
    // Empty before the first name, so two scenes print as "A,B" with no stray comma.
    const char* separator = "";
    for (const auto& scene : engine.loadedScenes()) {
        std::fprintf(file_, "%s%s", separator, scene->name().c_str());
        separator = ",";
    }
    std::fputc('\n', file_);
}

}  // namespace game
