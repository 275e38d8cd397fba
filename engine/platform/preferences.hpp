#pragma once
// The key-value preferences store: named integers kept in a small file of the data folder.
// Every change is written at once (atomically), so it survives a kill right after it.
// A missing file reads as an empty store. A damaged one (not a JSON object) is set aside as
// "preferences.json.unreadable.1" (older copies numbered up) and the store starts empty. One that
// exists but cannot be read (a folder in its place, no permission) reads as empty and is never
// written over: every change then fails.
#include <cstdint>
#include <string>

namespace engine {

class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";
    static constexpr int KEPT_UNREADABLE = 5;

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    // Returns whether the store on disk now holds the value.
    static bool SetInt(const std::string& key, int32_t value);
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
    // The errno that keeps the file from being read, 0 when it reads (or is absent).
    static int UnreadableError();
    static std::string Path();
};

}  // namespace engine
