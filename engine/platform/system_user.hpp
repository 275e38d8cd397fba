#pragma once
// Who is logged in on this computer. Never offered to the player as a name: the games service only
// checks whether a name it keeps is the account's own, to offer a nickname in its place.
#include <string>
#include <vector>

namespace engine {

class SystemUser {
public:
    // Every name the account goes by (its full name, login name and $USER), without repeats or
    // empty ones.
    static std::vector<std::string> AccountNames();
    // `name` is one of them, ignoring case and spaces at the ends.
    static bool IsAccountName(const std::string& name);
};

}  // namespace engine
