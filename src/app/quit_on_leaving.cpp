#include "src/app/quit_on_leaving.hpp"

#include <cstdio>
#include <exception>

#include "engine/core/engine.hpp"

namespace game {

QuitOnLeaving::~QuitOnLeaving() {
    // May run while an error unwinds the stack: nothing may escape from here.
    try {
        engine_.SendApplicationQuit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "heartrail: while quitting: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "heartrail: while quitting: unknown error\n");
    }
}

}  // namespace game
