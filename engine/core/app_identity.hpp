#pragma once
// The application the engine runs, which the engine itself never names: the name its messages
// begin with ("name: ..."), its window title, the name of its per-user data folder and the prefix
// of the environment variables it reads (PREFIX + "CONTENT", ...). The build states the values
// (ENGINE_APP_* in the top CMakeLists); a program may state others with SetAppIdentity before
// it makes its first engine or starts a thread. Read from any thread.
#include <string>

namespace engine {

struct AppIdentity {
    std::string name;
    std::string title;
    std::string dataFolderName;
    std::string environmentPrefix;
};

const AppIdentity& App();
void SetAppIdentity(AppIdentity identity);
// The application's environment variable PREFIX + suffix, or null when unset or empty.
const char* AppEnvironment(const char* suffix);

}  // namespace engine
