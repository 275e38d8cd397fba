#pragma once
// Who is logged in on this computer, for prefilling names the player may change.
#include <string>

namespace engine {

class SystemUser {
public:
    // The account's full name (its first comma-separated field), else its login name, else
    // $USER; empty when none is known.
    static std::string DisplayName();
};

}  // namespace engine
