/*
 * Each call loads the whole JSON file afresh and keeps nothing in memory between calls; a change
 * is made in the loaded copy, which is then written back whole. Loading filters the entries down
 * to 32-bit integers, so lookups convert without checking, and whatever was filtered out vanishes
 * from disk at the next write.
 */
#include "engine/platform/preferences.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"

namespace engine {

namespace {

using Store = nlohmann::ordered_json;
constexpr size_t MAX_FILE_BYTES = 1 << 20;

std::string StorePath() {
    return DataFolder::FilePath(Preferences::FILE_NAME);
}

// Only integer entries count; anything else in the file is dropped.
Store Load() {
    std::vector<uint8_t> bytes;
    Store store = Store::object();
    if (Files::Read(StorePath(), bytes, MAX_FILE_BYTES) != Files::ReadStatus::Ok) return store;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the empty store is returned.
    Store parsed = Store::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!parsed.is_object()) return store;
    for (auto& [key, value] : parsed.items()) {
        if (!value.is_number_integer()) continue;
        auto v = value.get<int64_t>();
        // 2147483648, one past the maximum, is dropped rather than wrapped.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) continue;
        store[key] = static_cast<int32_t>(v);
    }
    return store;
}

// The replace handler swaps invalid UTF-8 in a key for U+FFFD; the default handler would throw.
bool Save(const Store& store) {
    return Files::ReplaceAtomically(StorePath(),
                                    store.dump(2, ' ', false, Store::error_handler_t::replace) + "\n");
}

}  // namespace

int32_t Preferences::GetInt(const std::string& key, int32_t defaultValue) {
    Store store = Load();
    auto it = store.find(key);
    return it == store.end() ? defaultValue : it->get<int32_t>();
}

bool Preferences::SetInt(const std::string& key, int32_t value) {
    Store store = Load();
    store[key] = value;
    return Save(store);
}

bool Preferences::HasKey(const std::string& key) {
    return Load().contains(key);
}

bool Preferences::DeleteKey(const std::string& key) {
    Store store = Load();
    // An absent key counts as success and leaves the file untouched.
    if (store.erase(key) == 0) return true;
    return Save(store);
}

}  // namespace engine
