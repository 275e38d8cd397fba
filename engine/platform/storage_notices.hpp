#pragma once
// What the player must be told about the files of the data folder: one line per file that cannot
// be read or written ("Progress cannot be saved: the disk is full"). Whoever reads or writes a
// file reports here; the game shows the lines and listens for changes. Kept per engine.
// Standard error gets one line, with the full path and the system's reason, whenever a file's
// problem starts or changes, and one when it ends.
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {

class StorageNotices {
public:
    // `file` keys the notice (a file of the data folder); `notice` is what the player reads;
    // `detail` is what standard error says: which file and why.
    static void Report(const std::string& file, const std::string& notice, const std::string& detail);
    // The file works again; standard error says so when it had a notice.
    static void Resolved(const std::string& file, const std::string& detail);
    static bool Has(const std::string& file);
    // In the order first reported.
    static std::vector<std::string> Lines();
    // Raised after every change of Lines(); only with an engine running.
    static Event<>& OnChanged();

    // A few words a player can read for an errno met at `path`: "the disk is full",
    // "gameData.dat.tmp is a folder".
    static std::string Reason(int error, const std::string& path);
};

}  // namespace engine
