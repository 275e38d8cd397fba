#pragma once
// Developer setting for measurements (not for players): with <PREFIX>FRAME_LOG=FILE a headless run
// writes one line per frame, "frame milliseconds steps scenes": the input script's steps done so far
// and the scenes loaded after the frame, joined by commas. bench/start_frames.sh reads it to find
// the longest frame as each screen first shows.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>

namespace engine {
class Engine;
}

namespace game {

class FrameLog {
public:
    // Null unless the setting names a file that can be written.
    static std::unique_ptr<FrameLog> FromEnvironment();
    ~FrameLog();

    void BeforeFrame() { start_ = std::chrono::steady_clock::now(); }
    void AfterFrame(const engine::Engine& engine, size_t stepsDone);

private:
    explicit FrameLog(std::FILE* file) : file_(file) {}

    std::FILE* file_;
    long frame_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace game
