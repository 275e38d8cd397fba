#pragma once
// SIGTERM and SIGINT ask the game to quit the way the window's close button does, so the normal
// quit path (and its save) runs. The handler only sets a flag, which the frame loop reads. A
// second signal of the same kind, once the first has been taken, ends the process at once.
namespace engine {

class QuitSignals {
public:
    static void Install();
    static bool Received();
};

}  // namespace engine
