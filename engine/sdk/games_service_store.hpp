#pragma once
// What the local games service keeps in the data folder: the player who signed in last (so a
// later start can sign in without asking) and every player's best score on each leaderboard.
// The file is replaced atomically on every change, like the save.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct LeaderboardEntry {
    int rank = 0;  // 1 for the best score; equal scores share no rank (ties go by name)
    std::string player;
    int64_t score = 0;
};

class GamesServiceStore {
public:
    static constexpr const char* FILE_NAME = "games_service.json";
    static constexpr int KEPT_UNREADABLE = 5;

    // Reads the file of the data folder; a missing file reads as empty. A damaged one is set
    // aside as "games_service.json.unreadable.1" (older copies numbered up) and reads as empty.
    // One that exists but cannot be read reads as empty, puts up a notice, and is never written.
    static GamesServiceStore Load();
    // Whether the file now holds this store.
    bool Save() const;

    std::string player;  // empty: nobody has signed in on this computer
    // The player was once asked to rename a name that was this computer's account name.
    bool renameOffered = false;
    // Keeps the better of the old and the new score; returns whether the file was written.
    bool Report(const std::string& leaderboardId, const std::string& playerName, int64_t score);
    // Moves every score of `from` to `to` (keeping the better where both have one) and saves.
    bool RenamePlayer(const std::string& from, const std::string& to);
    // Best first.
    std::vector<LeaderboardEntry> Ranking(const std::string& leaderboardId) const;

private:
    void Unreadable(const std::string& path, int error);

    int unreadable_ = 0;  // errno of a file that exists but could not be read
    std::map<std::string, std::map<std::string, int64_t>> scores_;  // leaderboard -> player -> best
};

}  // namespace engine
