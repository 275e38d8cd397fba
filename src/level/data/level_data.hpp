#pragma once
#include <cstdint>
#include <string>

#include "src/level/data/color_pair_data.hpp"

namespace game {

// One authored level.
struct LevelData {
    std::string id;           // stable: saved progress refers to the level by it
    int32_t levelNumber = 0;  // 1-based position in the database
    int32_t sceneIndex = 0;   // build index of the level scene
    std::string spThumbnail;  // sprite name of the level's tile in level selection
    ColorPairData colorPairData;
    bool swapColors = false;
    std::string tip;  // shown briefly when the level starts; empty: none

    Color GetSrcColor() const { return swapColors ? colorPairData.color02 : colorPairData.color01; }
    Color GetDstColor() const { return swapColors ? colorPairData.color01 : colorPairData.color02; }
};

}  // namespace game
