/*
 * Forwards quit requests and queries to the current engine, which holds the state.
 */
#include "engine/core/application.hpp"

#include "engine/core/engine.hpp"

namespace engine {

void Application::Quit() {
    Engine::Current().RequestQuit();
}
bool Application::isQuitting() {
    return Engine::Current().quitRequested();
}

}  // namespace engine
