/*
 * Turns a folder of level files into the level database, keeping the parsed files beside it in the
 * same order. File names decide the play order, and any problem with the folder or a repeated id
 * stops the load with a ContentError.
 */
#include "src/level/level_catalogue.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace game {

LevelCatalogue LevelCatalogue::Load(const std::string& folder) {
    namespace fs = std::filesystem;
    // With an error code a folder that cannot be opened yields no entries, and ends in the "holds
    // no" error below.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw engine::ContentError(folder + ": level folder not found");
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind("level_", 0) == 0 && entry.path().extension() == ".json")
            paths.push_back(entry.path().string());
    }
    // Directory order is unspecified, so sorting fixes the numbering. It compares text: level_10
    // comes before level_2, but after level_02.
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) throw engine::ContentError(folder + ": holds no level_*.json file");

    LevelCatalogue c;
    std::set<std::string> ids;
    for (const auto& path : paths) {
        LevelFile file = LevelFile::Load(path);
        if (!ids.insert(file.id).second)
            throw engine::ContentError(path + ": field 'id': '" + file.id + "' is used twice");
        LevelData d;
        d.id = file.id;
        // Counted before the push, so the first file gets 1 and levels[i] matches files_[i].
        d.levelNumber = static_cast<int>(c.files_.size()) + 1;
        d.sceneIndex = FIRST_LEVEL_SCENE_INDEX + d.levelNumber - 1;
        d.spThumbnail = file.thumbnail.empty() ? ThumbnailSpriteName(d.levelNumber) : file.thumbnail;
        d.tip = file.tip;
        d.colorPairData = file.colors;
        d.swapColors = file.swapColors;
        c.database_.levels.push_back(d);
        // Moved last, because the fields above are still read from it.
        c.files_.push_back(std::move(file));
    }
    return c;
}

std::string LevelCatalogue::ThumbnailSpriteName(int levelNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "thumb_level_%02d", levelNumber);
    return name;
}

const LevelCatalogue& LevelCatalogue::Get() {
    // Loaded on the first call and kept; if loading throws, the next call tries again.
    static const LevelCatalogue catalogue = Load(engine::ContentPath("levels"));
    return catalogue;
}

}  // namespace game
