#include "engine/sdk/analytics_service.hpp"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/app_identity.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"

namespace engine {

namespace {

struct Flags {
    bool reject = false;
    size_t limit = AnalyticsService::MAX_QUEUE_BYTES;
};

// Each engine starts accepting events; the flags outside any engine serve tools and tests.
Flags& Current() {
    static Flags outside;
    return Engine::HasCurrent() ? Engine::Current().Local<Flags>() : outside;
}

// A line that is an event: {"name": text, "values": {...}}. Anything else (a line torn by a crash,
// a stray edit) is skipped on its own.
bool IsEvent(const std::string& line) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    return event.is_object() && event.contains("name") && event["name"].is_string() &&
           event.contains("values") && event["values"].is_object();
}

std::vector<std::string> SplitLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n') continue;
        if (i > start)
            lines.emplace_back(bytes.begin() + static_cast<long>(start),
                               bytes.begin() + static_cast<long>(i));
        start = i + 1;
    }
    return lines;
}

// Makes room for `incoming` bytes by dropping the oldest events, down to 7/8 of the limit so that
// the rewrite happens once per many events rather than at every one.
bool DropOldest(const std::string& path, size_t incoming, size_t limit) {
    std::vector<uint8_t> bytes;
    if (Files::Read(path, bytes, limit * 2 + incoming) != Files::ReadStatus::Ok) return false;
    const std::vector<std::string> lines = SplitLines(bytes);
    const size_t room = limit - limit / 8;
    size_t kept = 0, keptBytes = incoming;
    while (kept < lines.size()) {
        const std::string& line = lines[lines.size() - 1 - kept];
        if (keptBytes + line.size() + 1 > room) break;
        keptBytes += line.size() + 1;
        ++kept;
    }
    std::string text;
    text.reserve(keptBytes);
    size_t events = 0;
    for (size_t i = lines.size() - kept; i < lines.size(); ++i) {
        if (!IsEvent(lines[i])) continue;
        text += lines[i];
        text += '\n';
        ++events;
    }
    size_t total = 0;
    for (const auto& line : lines) total += IsEvent(line) ? 1 : 0;
    if (!Files::ReplaceAtomically(path, text)) return false;
    std::fprintf(stderr, "%s: the analytics queue %s reached %zu bytes; dropped its %zu oldest events\n",
                 App().name.c_str(), path.c_str(), limit, total - events);
    return true;
}

}  // namespace

bool AnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsEventData& data) {
    Flags& flags = Current();
    if (flags.reject) return false;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : data)  // not a structured binding: clang 14 cannot capture one
        std::visit([&values, &entry](const auto& v) { values[entry.first] = v; }, entry.second);
    nlohmann::ordered_json line = {{"name", name}, {"values", values}};
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    // Appended, not rewritten: the queue is drained by whoever uploads it, and a line lost to a
    // power cut costs one event. A line torn by a crash is skipped by the reader.
    const std::string path = QueuePath();
    if (path.empty() || text.size() > flags.limit) return false;
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    if (!missing && size + text.size() > flags.limit && !DropOldest(path, text.size(), flags.limit))
        return false;
    return Files::Append(path, text);
}

std::vector<std::string> AnalyticsService::QueuedEvents() {
    std::vector<uint8_t> bytes;
    std::vector<std::string> events;
    if (Files::Read(QueuePath(), bytes, Current().limit * 2) != Files::ReadStatus::Ok) return events;
    for (auto& line : SplitLines(bytes))
        if (IsEvent(line)) events.push_back(std::move(line));
    return events;
}

void AnalyticsService::SetRejectEvents(bool reject) {
    Current().reject = reject;
}

void AnalyticsService::SetQueueLimit(size_t bytes) {
    Current().limit = bytes;
}

std::string AnalyticsService::QueuePath() {
    return DataFolder::FilePath(QUEUE_FILE_NAME);
}

}  // namespace engine
