/*
 * Keeps the window in step with a test: the first AfterPresent opens both FIFOs, and each call
 * then writes one line and blocks until a byte comes back. A failed open or transfer calls Stop,
 * which empties dir_, and with dir_ empty later calls return at once.
 */
#include "engine/render/present_sync.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

PresentSync::PresentSync() {
    if (const char* dir = std::getenv("HEARTRAIL_PRESENT_SYNC"); dir && *dir) dir_ = dir;
}

PresentSync::~PresentSync() {
    Stop();
}

void PresentSync::Stop() {
    if (out_ >= 0) close(out_);
    if (in_ >= 0) close(in_);
    // At -1 a second Stop, from the destructor, closes nothing twice.
    out_ = in_ = -1;
    dir_.clear();
}

void PresentSync::AfterPresent(long frame, long sceneActivations) {
    if (dir_.empty()) return;
    if (!opened_) {
        opened_ = true;  // each open blocks until the test has opened the other end
        // A test using blocking opens must take them in this order too, or both sides wait
        // forever.
        out_ = open((dir_ + "/presented").c_str(), O_WRONLY | O_CLOEXEC);
        in_ = open((dir_ + "/ack").c_str(), O_RDONLY | O_CLOEXEC);
        if (out_ < 0 || in_ < 0) {
            std::fprintf(stderr, "heartrail: HEARTRAIL_PRESENT_SYNC: cannot open the FIFOs in %s\n",
                         dir_.c_str());
            Stop();
            return;
        }
    }
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%ld %ld\n", frame, sceneActivations);
    char ack = 0;
    if (write(out_, line, static_cast<size_t>(n)) != n || read(in_, &ack, 1) != 1) Stop();
}

}  // namespace engine
