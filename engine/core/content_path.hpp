#pragma once
// Where the game's content folder is: --content-dir, else the application's <PREFIX>CONTENT
// (environment), else the install tree's content folder beside the executable's, else the source tree's
// content/ (runs from the build folder). Resolved once and then kept (until SetContentDir), so
// asking again costs no system call. Set with no engine running, it is the start-up setting every
// engine begins with; set while an engine runs, it changes that engine's folder alone.
#include <string>

namespace engine {

// The reference stays valid until the next SetContentDir or the end of the engine that gave it.
const std::string& ContentDir();
std::string ContentPath(const std::string& relative);
void SetContentDir(const std::string& dir);  // --content-dir and tests; "" goes back to the default

}  // namespace engine
