#include "engine/sdk/analytics_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"

namespace engine {

namespace {

// Each engine starts accepting events; the flag outside any engine serves tools and tests.
bool& Rejecting() {
    static bool reject = false;
    if (!Engine::HasCurrent()) return reject;
    struct Flag {
        bool reject = false;
    };
    return Engine::Current().Local<Flag>().reject;
}

// The queue is drained by whoever uploads it; a stand-in only ever grows it.
constexpr size_t MAX_QUEUE_BYTES = 64u << 20;

}  // namespace

bool AnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsEventData& data) {
    if (Rejecting()) return false;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : data)  // not a structured binding: clang 14 cannot capture one
        std::visit([&values, &entry](const auto& v) { values[entry.first] = v; }, entry.second);
    nlohmann::ordered_json line = {{"name", name}, {"values", values}};

    std::vector<uint8_t> queue;
    const std::string path = QueuePath();
    const Files::ReadStatus read = Files::Read(path, queue, MAX_QUEUE_BYTES);
    if (read == Files::ReadStatus::Failed || read == Files::ReadStatus::TooLarge) return false;
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    queue.insert(queue.end(), text.begin(), text.end());
    return Files::ReplaceAtomically(path, queue);
}

void AnalyticsService::SetRejectEvents(bool reject) {
    Rejecting() = reject;
}

std::string AnalyticsService::QueuePath() {
    return DataFolder::FilePath(QUEUE_FILE_NAME);
}

}  // namespace engine
