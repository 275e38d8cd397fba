/*
 * Collects the account's names from the password database and the environment, then compares a
 * given name with them in folded form. The names are read afresh on each check, so nothing is
 * cached.
 */
#include "engine/platform/system_user.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Trims spaces and lowers case: for "  Max " first is 2 and the last letter is at 4, so 3
// characters remain, "max". All spaces give an empty string.
std::string Folded(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::string out = s.substr(first, s.find_last_not_of(' ') - first + 1);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::vector<std::string> SystemUser::AccountNames() {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    // The strings in entry point into this buffer, so it must outlive their use; add stores
    // copies.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        const std::string full = found->pw_gecos ? found->pw_gecos : "";
        // Without a comma, find gives npos and substr keeps the whole field.
        add(full.substr(0, full.find(',')));  // the full name is the first comma-separated field
        if (found->pw_name) add(found->pw_name);
    }
    if (const char* user = std::getenv("USER")) add(user);
    return names;
}

bool SystemUser::IsAccountName(const std::string& name) {
    const std::string folded = Folded(name);
    // A blank name is refused before any lookup.
    if (folded.empty()) return false;
    for (const std::string& account : AccountNames())
        if (Folded(account) == folded) return true;
    return false;
}

}  // namespace engine
