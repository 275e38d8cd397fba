/*
 * Keeps one current notice per file for the running engine and echoes changes to standard error.
 * Report adds or replaces a file's notice and Resolved removes it; both update the list first and
 * raise the event last, so a listener that calls Lines sees the new state. Without a current
 * engine nothing is stored, and queries come back empty.
 */
#include "engine/platform/storage_notices.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/app_identity.hpp"
#include "engine/core/engine.hpp"

namespace engine {

namespace {

struct Notices {
    std::vector<std::pair<std::string, std::string>> byFile;  // file, notice
    Event<> changed;
};

Notices* Current() {
    return Engine::HasCurrent() ? &Engine::Current().Local<Notices>() : nullptr;
}

void Say(const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", App().name.c_str(), detail.c_str());
}

}  // namespace

void StorageNotices::Report(const std::string& file, const std::string& notice, const std::string& detail) {
    Notices* notices = Current();
    if (!notices) {  // a tool without an engine: standard error is all there is
        Say(detail);
        return;
    }
    // A linear search keeps each file to a single entry; a changed text is replaced in place, so
    // the file keeps its position in Lines.
    for (auto& [name, text] : notices->byFile) {
        if (name != file) continue;
        // Only the notice is compared, so a repeat that differs just in its detail prints nothing
        // and raises nothing.
        if (text == notice) return;  // already said
        text = notice;
        Say(detail);
        notices->changed.Raise();
        return;
    }
    notices->byFile.emplace_back(file, notice);
    Say(detail);
    notices->changed.Raise();
}

void StorageNotices::Resolved(const std::string& file, const std::string& detail) {
    Notices* notices = Current();
    if (!notices) return;
    for (auto it = notices->byFile.begin(); it != notices->byFile.end(); ++it) {
        if (it->first != file) continue;
        notices->byFile.erase(it);
        Say(detail);
        notices->changed.Raise();
        // Returning at once matters: the erase invalidated the iterator, and a listener may have
        // changed the list again.
        return;
    }
}

bool StorageNotices::Has(const std::string& file) {
    Notices* notices = Current();
    if (!notices) return false;
    for (const auto& entry : notices->byFile)
        if (entry.first == file) return true;
    return false;
}

std::vector<std::string> StorageNotices::Lines() {
    std::vector<std::string> out;
    if (Notices* notices = Current())
        for (const auto& entry : notices->byFile) out.push_back(entry.second);
    return out;
}

// Unlike the other methods this has no fallback, since a reference must point at a real engine's
// event.
Event<>& StorageNotices::OnChanged() {
    return Engine::Current().Local<Notices>().changed;
}

// Only the last path component is shown: EACCES at "/data/gameData.dat" gives "no permission to
// write gameData.dat".
std::string StorageNotices::Reason(int error, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case EROFS:
            return "the disk is read-only";
        case EACCES:
        case EPERM:
            return "no permission to write " + (name.empty() ? std::string("there") : name);
        case EISDIR:
            return name + " is a folder";
        case ENOTDIR:
            return "the data folder is a file";
        case ENOENT:
            if (path.empty()) return "there is no home folder";
            // With a path given, a missing file falls through to the system's own text below.
            break;
        default:
            break;
    }
    std::string text = std::strerror(error);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace engine
