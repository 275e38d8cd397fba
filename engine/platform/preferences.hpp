#pragma once
// The key-value preferences store: named integers kept in a small file of the data folder.
// Every change is written at once (atomically), so it survives a kill right after it.
// A missing or unreadable file reads as an empty store.
#include <cstdint>
#include <string>

namespace engine {

class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    // Returns whether the store on disk now holds the value.
    static bool SetInt(const std::string& key, int32_t value);
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
};

}  // namespace engine
