/*
 * Passes each written path to the page's storage object, if the page has one.
 */
#include <emscripten.h>

#include "engine/platform/storage_sync.hpp"

namespace engine {

void StorageSync::Written(const std::string& path) {
    EM_ASM(
        {
            if (Module.heartrailStorage) Module.heartrailStorage.written(UTF8ToString($0));
        },
        path.c_str());
}

}  // namespace engine
