#pragma once
// Developer setting for window tests: with HEARTRAIL_PRESENT_SYNC=DIR, after each present the
// window writes "FRAME ACTIVATIONS\n" (frames presented, scenes activated so far) to the FIFO
// DIR/presented and waits for one byte on the FIFO DIR/ack. A test that reads the window back from
// the display server in between sees every frame exactly as it was shown. Off when unset; a FIFO
// that cannot be opened or is closed by the test switches it off for the rest of the run.
#include <string>

namespace engine {

class PresentSync {
public:
    PresentSync();  // reads the setting
    ~PresentSync();
    PresentSync(const PresentSync&) = delete;
    PresentSync& operator=(const PresentSync&) = delete;

    void AfterPresent(long frame, long sceneActivations);

private:
    void Stop();
    std::string dir_;
    int out_ = -1, in_ = -1;
    bool opened_ = false;
};

}  // namespace engine
