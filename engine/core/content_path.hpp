#pragma once
// Where the game's content folder is: --content-dir, else HEARTRAIL_CONTENT (environment), else
// the install tree's share/heartrail beside the executable's folder, else the source tree's
// content/ (runs from the build folder).
#include <string>

namespace engine {

std::string ContentDir();
std::string ContentPath(const std::string& relative);
void SetContentDir(const std::string& dir);  // --content-dir and tests

}  // namespace engine
