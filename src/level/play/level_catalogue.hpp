#pragma once
// Every level file of content/levels, in file-name order, and the database built from them.
// Level N has build index FIRST_LEVEL_SCENE_INDEX + N - 1.
//
// - `src/level/level_file.*` reads one `content/levels/level_NN.json` into a `LevelFile` (plain
//   data). `LevelCatalogue` reads them all and builds the `LevelDatabase` (level N has build index
//   6 + N − 1). A malformed file throws `engine::ContentError` with the file and the field in the
//   message; nothing half-built reaches the game. Saves know levels by number, so the set must be
//   complete: files numbered 1, 2, 3… by their names (level_01.json and level_1.json are both
//   level 1), without gaps or doubles, or the game refuses to start, naming the file.
#include <string>
#include <vector>

#include "src/level/data/level_database.hpp"
#include "src/level/play/level_file.hpp"

namespace game {

class LevelCatalogue {
public:
    static constexpr int FIRST_LEVEL_SCENE_INDEX = 6;

    // Reads every level_NN.json of `folder`; throws engine::ContentError naming the file on the
    // first bad file, on duplicate ids, on a set that is not numbered 1, 2, 3... without gaps
    // (level_01.json and level_1.json are both level 1), or when the folder holds no level.
    static LevelCatalogue Load(const std::string& folder);
    // The sprite a level without a `thumbnail` of its own shows: its picture rendered by
    // heartrail-thumbnails ("thumb_level_07" for level 7).
    static std::string ThumbnailSpriteName(int levelNumber);
    // The catalogue of the current content folder, loaded on first use of that folder.
    static const LevelCatalogue& Get();

    const LevelDatabase& database() const { return database_; }
    LevelDatabase& database() { return database_; }
    const std::vector<LevelFile>& files() const { return files_; }
    const LevelFile& FileOf(int levelNumber) const { return files_.at(levelNumber - 1); }

private:
    std::vector<LevelFile> files_;
    LevelDatabase database_;
};

}  // namespace game
