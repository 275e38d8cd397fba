// Feeds arbitrary datagrams to the reader of internet time replies. It must never read past the
// datagram, and whatever it accepts is a time within NTP's first era (1900 to early 2036).
#include <cstddef>
#include <cstdint>

#include "src/time/internet_time_utility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::InternetTimeUtility;
    try {
        const game::DateTime t = InternetTimeUtility::ReadReply(data, size);
        const game::DateTime eraEnd = InternetTimeUtility::FromNtpTimestamp(0xffffffffu, 0xffffffffu);
        if (InternetTimeUtility::NTP_EPOCH > t || t > eraEnd) __builtin_trap();
    } catch (const InternetTimeUtility::Error&) {
        // refused: the expected outcome for almost every input
    }
    return 0;
}
