#pragma once
// The folder where the game keeps what it writes (save, preferences, service queues). By default
// the platform's per-user data folder; `--data-dir` and tests point it elsewhere.
#include <string>

namespace engine {

class DataFolder {
public:
    // The folder, created if missing. Never empty: falls back to the working directory.
    static std::string Path();
    // An empty path restores the platform default.
    static void SetPath(const std::string& folder);
    static std::string FilePath(const std::string& fileName);
};

}  // namespace engine
