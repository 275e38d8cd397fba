// A page knows no account: the sign-in suggests a nickname of its own.
#include "engine/platform/system_user.hpp"

namespace engine {

std::string SystemUser::DisplayName() {
    return {};
}

}  // namespace engine
