#pragma once
// Stand-in for the outside analytics service: each custom event is queued as one JSON line,
// {"name": ..., "values": {...}}, in a queue file of the data folder, values in insertion order.
//
// - `engine/sdk/analytics_service`: the analytics stand-in; each custom event is appended as one
//   line `{"name":…,"values":{…}}` to "analytics_queue.jsonl" in the data folder (no rewrite, no
//   fsync; a write cut short is taken back). Readers skip a line that is not an event. Past
//   MAX_QUEUE_BYTES the oldest events are dropped down to 7/8 of it, one line on standard error
//   each time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
// Named values in the order they were added.
using AnalyticsEventData = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsService {
public:
    static constexpr const char* QUEUE_FILE_NAME = "analytics_queue.jsonl";
    static constexpr size_t MAX_QUEUE_BYTES = 64u << 20;

    // Returns whether the service took the event (false when rejecting or the queue can't be written).
    static bool SendCustomEvent(const std::string& name, const AnalyticsEventData& data);

    // The queued events, oldest first, one JSON text each; lines that are not events are skipped.
    static std::vector<std::string> QueuedEvents();

    // Tests script the service to turn events away, and shrink the queue's limit.
    static void SetRejectEvents(bool reject);
    static void SetQueueLimit(size_t bytes);
    static std::string QueuePath();
};

}  // namespace engine
