/*
 * Looks up the current user in the password database and falls back to the environment when that
 * gives no name.
 */
#include "engine/platform/system_user.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

std::string SystemUser::DisplayName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        std::string full = found->pw_gecos ? found->pw_gecos : "";
        // Without a comma, find returns npos and the whole text stays; "Player One,Room 5" becomes
        // "Player One".
        full = full.substr(0, full.find(','));
        if (!full.empty()) return full;
        if (found->pw_name && *found->pw_name) return found->pw_name;
    }
    const char* user = std::getenv("USER");
    return user ? user : "";
}

}  // namespace engine
