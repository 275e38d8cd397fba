#pragma once
#include <string>

#include "src/common/geometry.hpp"

namespace game {

// The two character colours of a level.
struct ColorPairData {
    std::string id;  // a label for the designer
    Color color01;
    Color color02;
};

}  // namespace game
