#pragma once
// Whole-application requests the game may make of the engine.
namespace engine {

class Application {
public:
    static void Quit();
    static bool isQuitting();
};

}  // namespace engine
