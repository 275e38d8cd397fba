/*
 * Keeps the last player's name and the best scores in memory and mirrors them to one JSON file.
 * Load builds the store from that file; Report and RenamePlayer change the maps first and then
 * call Save, which rewrites the whole file, so a failed write still leaves the change in memory.
 * Ranking works from memory alone. A nonzero unreadable_, set during Load, makes every later Save
 * on that store refuse.
 */
#include "engine/sdk/games_service_store.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/app_identity.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/storage_notices.hpp"

namespace engine {

namespace {

constexpr size_t MAX_FILE_BYTES = 4u << 20;

std::string StorePath() {
    return DataFolder::FilePath(GamesServiceStore::FILE_NAME);
}

}  // namespace

// The error kept here is what Save tests; nothing in the class clears it, so the refusal lasts as
// long as the store does.
void GamesServiceStore::Unreadable(const std::string& path, int error) {
    unreadable_ = error;
    StorageNotices::Report(FILE_NAME,
                           std::string(FILE_NAME) + " cannot be read: sign-in and scores are not kept",
                           path + " cannot be read (" + std::strerror(error) +
                               "); left as it is, sign-in and scores are not kept");
}

GamesServiceStore GamesServiceStore::Load() {
    GamesServiceStore store;
    const std::string path = StorePath();
    std::vector<uint8_t> bytes;
    int error = 0;
    const Files::ReadStatus status = Files::Read(path, bytes, MAX_FILE_BYTES, &error);
    if (status == Files::ReadStatus::NotFound) return store;
    if (status == Files::ReadStatus::Failed) {
        store.Unreadable(path, error);
        return store;
    }
    // With exceptions turned off, bad JSON parses to a discarded value, which is not an object,
    // and a status other than Ok gives null. Both therefore take the damaged branch below.
    const nlohmann::json root = status == Files::ReadStatus::Ok
                                    ? nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false)
                                    : nlohmann::json();
    if (!root.is_object()) {
        // Damaged: kept aside for whoever wants to look, and the store starts empty.
        if (!Files::SetAside(path, KEPT_UNREADABLE, &error)) {
            // The damaged file still sits at its path, where the next Save would replace it;
            // marking the store unreadable prevents that.
            store.Unreadable(path, error);
            return store;
        }
        std::fprintf(stderr, "%s: %s is damaged; kept as %s and started afresh\n", App().name.c_str(),
                     path.c_str(), Files::SetAsidePath(path, 1).c_str());
        return store;
    }
    if (auto p = root.find("player"); p != root.end() && p->is_string()) store.player = p->get<std::string>();
    if (auto r = root.find("renameOffered"); r != root.end() && r->is_boolean())
        store.renameOffered = r->get<bool>();
    auto boards = root.find("leaderboards");
    if (boards == root.end() || !boards->is_object()) return store;
    for (const auto& [id, players] : boards->items()) {
        if (!players.is_object()) continue;
        // A score that is a fraction or text is skipped on its own; the others still load.
        for (const auto& [name, score] : players.items())
            if (score.is_number_integer()) store.scores_[id][name] = score.get<int64_t>();
    }
    return store;
}

bool GamesServiceStore::Save() const {
    if (unreadable_) return false;  // never written over: what it holds may be read again
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, players] : scores_) {
        nlohmann::json entries = nlohmann::json::object();
        for (const auto& [name, score] : players) entries[name] = score;
        boards[id] = entries;
    }
    nlohmann::json root = {{"player", player}, {"leaderboards", boards}};
    if (renameOffered) root["renameOffered"] = true;
    // The replace handler turns invalid UTF-8 in a name into the replacement character, where the
    // default one would throw.
    return Files::ReplaceAtomically(
        StorePath(), root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

bool GamesServiceStore::Report(const std::string& leaderboardId, const std::string& playerName,
                               int64_t score) {
    auto& best = scores_[leaderboardId];
    auto it = best.find(playerName);
    // With a best of 12, reporting 9 leaves 12 and reporting 15 stores 15; Save runs in both
    // cases.
    if (it == best.end() || it->second < score) best[playerName] = score;
    return Save();
}

bool GamesServiceStore::RenamePlayer(const std::string& from, const std::string& to) {
    for (auto& [id, best] : scores_) {
        auto old = best.find(from);
        if (old == best.end() || from == to) continue;
        // Copied before the erase, which invalidates `old`. If Ann has 40 and Bea 25, renaming Ann
        // to Bea leaves Bea with 40.
        const int64_t score = old->second;
        best.erase(old);
        auto it = best.find(to);
        if (it == best.end() || it->second < score) best[to] = score;
    }
    if (player == from) player = to;
    return Save();
}

std::vector<LeaderboardEntry> GamesServiceStore::Ranking(const std::string& leaderboardId) const {
    std::vector<LeaderboardEntry> out;
    auto board = scores_.find(leaderboardId);
    if (board == scores_.end()) return out;
    for (const auto& [name, score] : board->second) out.push_back({0, name, score});
    // The map yields names in byte order and a stable sort keeps that order among equal scores;
    // 50, 50 and 30 then get ranks 1, 2 and 3.
    std::stable_sort(out.begin(), out.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    for (size_t i = 0; i < out.size(); ++i) out[i].rank = static_cast<int>(i) + 1;
    return out;
}

}  // namespace engine
