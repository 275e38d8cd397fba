#include "engine/platform/preferences.hpp"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/app_identity.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"

namespace engine {

namespace {

using Store = nlohmann::ordered_json;
constexpr size_t MAX_FILE_BYTES = 1 << 20;

std::string StorePath() {
    return DataFolder::FilePath(Preferences::FILE_NAME);
}

struct Loaded {
    Store store = Store::object();
    int unreadable = 0;  // errno when the file exists but cannot be read: then it is never written
};

// Only integer entries count; anything else in the file is dropped. A file that is not a JSON
// object at all (or too large to be one) is set aside beside it, numbered like a damaged save.
Loaded Load() {
    Loaded loaded;
    const std::string path = StorePath();
    std::vector<uint8_t> bytes;
    int error = 0;
    switch (Files::Read(path, bytes, MAX_FILE_BYTES, &error)) {
        case Files::ReadStatus::NotFound:
            return loaded;
        case Files::ReadStatus::Failed:
            loaded.unreadable = error;
            return loaded;
        case Files::ReadStatus::TooLarge:
            break;
        case Files::ReadStatus::Ok: {
            Store parsed = Store::parse(bytes.begin(), bytes.end(), nullptr, false);
            if (!parsed.is_object()) break;
            for (auto& [key, value] : parsed.items()) {
                if (!value.is_number_integer()) continue;
                auto v = value.get<int64_t>();
                if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                    continue;
                loaded.store[key] = static_cast<int32_t>(v);
            }
            return loaded;
        }
    }
    if (!Files::SetAside(path, Preferences::KEPT_UNREADABLE, &error)) {
        loaded.unreadable = error;
        return loaded;
    }
    std::fprintf(stderr, "%s: %s is damaged; kept as %s and started afresh\n", App().name.c_str(),
                 path.c_str(), Files::SetAsidePath(path, 1).c_str());
    return loaded;
}

bool Save(const Loaded& loaded) {
    if (loaded.unreadable) return false;  // what it holds may still be read some day
    return Files::ReplaceAtomically(StorePath(),
                                    loaded.store.dump(2, ' ', false, Store::error_handler_t::replace) + "\n");
}

}  // namespace

int32_t Preferences::GetInt(const std::string& key, int32_t defaultValue) {
    Loaded loaded = Load();
    auto it = loaded.store.find(key);
    return it == loaded.store.end() ? defaultValue : it->get<int32_t>();
}

bool Preferences::SetInt(const std::string& key, int32_t value) {
    Loaded loaded = Load();
    loaded.store[key] = value;
    return Save(loaded);
}

bool Preferences::HasKey(const std::string& key) {
    return Load().store.contains(key);
}

bool Preferences::DeleteKey(const std::string& key) {
    Loaded loaded = Load();
    if (loaded.store.erase(key) == 0) return !loaded.unreadable;
    return Save(loaded);
}

int Preferences::UnreadableError() {
    return Load().unreadable;
}

std::string Preferences::Path() {
    return StorePath();
}

}  // namespace engine
