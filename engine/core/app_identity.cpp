/*
 * Keeps one identity for the whole process in a function-local static, filled from the
 * ENGINE_APP_* macros on first use; App reads it, SetAppIdentity replaces it without a lock, and
 * AppEnvironment prepends its prefix.
 */
#include "engine/core/app_identity.hpp"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {
AppIdentity& Identity() {
    static AppIdentity identity{ENGINE_APP_NAME, ENGINE_APP_TITLE, ENGINE_APP_DATA_FOLDER,
                                ENGINE_APP_ENV_PREFIX};
    return identity;
}
}  // namespace

const AppIdentity& App() {
    return Identity();
}

void SetAppIdentity(AppIdentity identity) {
    Identity() = std::move(identity);
}

const char* AppEnvironment(const char* suffix) {
    const char* value = std::getenv((Identity().environmentPrefix + suffix).c_str());
    return value && *value ? value : nullptr;
}

}  // namespace engine
