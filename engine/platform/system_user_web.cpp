// A page knows no account: no name is the account's own.
#include "engine/platform/system_user.hpp"

namespace engine {

std::vector<std::string> SystemUser::AccountNames() {
    return {};
}

bool SystemUser::IsAccountName(const std::string&) {
    return false;
}

}  // namespace engine
