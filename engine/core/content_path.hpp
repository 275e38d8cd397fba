#pragma once
// Where the game's content folder is: HEARTRAIL_CONTENT (environment), else next to the
// executable (installed layout), else the source tree's content/ (build tree runs).
#include <string>

namespace engine {

std::string ContentDir();
std::string ContentPath(const std::string& relative);
void SetContentDir(const std::string& dir);  // --content-dir and tests

}  // namespace engine
