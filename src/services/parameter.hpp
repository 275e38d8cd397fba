#pragma once
#include <string>

namespace game {

// One named text value, for the list and array forms of LogEvent.
struct Parameter {
    std::string id;
    std::string value;
};

}  // namespace game
