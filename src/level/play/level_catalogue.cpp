/*
 * Builds the level list in two passes, so that naming mistakes surface before any file is parsed.
 * The first pass collects the file names by number and checks that they run 1, 2, 3 without gaps.
 * The second reads each file in that order and fills files_ and the database side by side, so
 * index N - 1 means level N in both. Any problem throws, and the half-filled catalogue is dropped.
 */
#include "src/level/play/level_catalogue.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/content_cache.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace game {

LevelCatalogue LevelCatalogue::Load(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code form returns false instead of throwing, so a missing folder is reported as a
    // ContentError too.
    if (!fs::is_directory(folder, ec)) throw engine::ContentError(folder + ": level folder not found");
    // Levels are numbered by their files, and saves by level number: a missing, extra or
    // misnamed file would shift every later level's saved progress onto another level.
    std::map<int, std::string> numbered;
    // Directory order is unspecified; the map sorts by number, which also puts level_10 after
    // level_9.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("level_", 0) != 0 || entry.path().extension() != ".json") continue;
        // Named as a level but not one that can be read: skipping it would renumber the rest.
        std::error_code kind;
        if (!entry.is_regular_file(kind))
            throw engine::ContentError(entry.path().string() + ": cannot be read (" +
                                       (entry.is_directory(kind) ? "a folder" : "not a regular file") +
                                       ", not a level file)");
        // Drops the six characters of "level_": level_07.json gives "07", which reads as 7.
        const std::string digits = entry.path().stem().string().substr(6);
        int number = 0;
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The end check refuses trailing text such as "3b", the error code covers numbers too
        // large for an int, and the last test refuses 0 and negatives.
        if (digits.empty() || err != std::errc() || end != digits.data() + digits.size() || number < 1)
            throw engine::ContentError(entry.path().string() +
                                       ": not a level file name (level_NN.json, from 01)");
        // emplace leaves an existing entry alone, so the message can name both files.
        auto [it, added] = numbered.emplace(number, entry.path().string());
        if (!added)
            throw engine::ContentError(entry.path().string() + ": level " + std::to_string(number) +
                                       " is also " + it->second);
    }
    if (numbered.empty()) throw engine::ContentError(folder + ": holds no level_*.json file");
    std::vector<std::string> paths;
    for (const auto& [number, path] : numbered) {
        // Keys come in rising order, so the next must be one more than the paths so far: with
        // files 1, 2 and 4, the loop stops at 4 and reports that level 3 is absent.
        if (number != static_cast<int>(paths.size()) + 1)
            throw engine::ContentError(path + ": is level " + std::to_string(number) +
                                       " but there is no level " + std::to_string(paths.size() + 1));
        paths.push_back(path);
    }

    LevelCatalogue c;
    std::set<std::string> ids;
    for (const auto& path : paths) {
        LevelFile file = LevelFile::Load(path);
        if (!ids.insert(file.id).second)
            throw engine::ContentError(path + ": field 'id': '" + file.id + "' is used twice");
        LevelData d;
        d.id = file.id;
        // Counted before the file is added below, so the first gets 1 and scene index 6, the
        // seventh 7 and 12.
        d.levelNumber = static_cast<int>(c.files_.size()) + 1;
        d.sceneIndex = FIRST_LEVEL_SCENE_INDEX + d.levelNumber - 1;
        d.spThumbnail = file.thumbnail.empty() ? ThumbnailSpriteName(d.levelNumber) : file.thumbnail;
        d.tip = file.tip;
        d.colorPairData = file.colors;
        d.swapColors = file.swapColors;
        c.database_.levels.push_back(d);
        // Moved from last, because the fields above are copied out of it.
        c.files_.push_back(std::move(file));
    }
    return c;
}

std::string LevelCatalogue::ThumbnailSpriteName(int levelNumber) {
    char name[32];
    // Pads to two digits and lets longer numbers grow: 7 gives "07", 120 gives "120".
    std::snprintf(name, sizeof name, "thumb_level_%02d", levelNumber);
    return name;
}

const LevelCatalogue& LevelCatalogue::Get() {
    // One cache shared by all callers, created on the first call.
    static engine::ContentCache<LevelCatalogue> cache("LevelCatalogue::Get");
    return cache.Get("levels", [](const std::string& folder) { return Load(folder); });
}

}  // namespace game
