#pragma once
// Where the game's content folder is: HEARTRAIL_CONTENT (environment), else next to the
// executable (installed layout), else the source tree's content/ (build tree runs). Resolved once
// and then kept (until SetContentDir), so asking again costs no system call.
#include <string>

namespace engine {

// The reference stays valid until the next SetContentDir.
const std::string& ContentDir();
std::string ContentPath(const std::string& relative);
void SetContentDir(const std::string& dir);  // --content-dir and tests; "" goes back to the default

}  // namespace engine
