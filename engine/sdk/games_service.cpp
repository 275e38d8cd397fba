/*
 * Runs sign-in and leaderboards against a store on this computer. Requests do their work at once,
 * but their results go through Answer, which stamps them with the current frame, and Update hands
 * them out in a later one. Authenticate needs Initialize and Activate first; it parks the listener
 * in pendingSignIn_, and FinishSignIn takes it from there for both the dialog and a silent
 * sign-in. Reporting scores and showing boards depend on the player that FinishSignIn sets.
 */
#include "engine/sdk/games_service.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/system_user.hpp"
#include "engine/sdk/games_service_screens.hpp"

namespace engine {

namespace {
constexpr const char* FALLBACK_NAME = "Player";
}

// Defaulted here rather than in the header, because unique_ptr needs the complete
// GamesServiceScreens to delete it.
LocalGamesService::LocalGamesService() = default;
LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::Initialize(GamesClientConfiguration configuration) {
    configuration_ = std::move(configuration);
    initialized_ = true;
}

GamesServiceScreens& LocalGamesService::Screens() {
    if (!screens_) screens_ = std::make_unique<GamesServiceScreens>(gameObject().scene());
    return *screens_;
}

void LocalGamesService::Log(const std::string& message) const {
    if (debugLog_) std::fprintf(stderr, "games service: %s\n", message.c_str());
}

void LocalGamesService::Answer(std::function<void()> answer) {
    answers_.push_back({Time::frameCount(), std::move(answer)});
}

void LocalGamesService::Authenticate(SignInMode mode, std::function<void(bool)> onResult) {
    if (!initialized_ || !active_) {
        Answer([onResult] {
            if (onResult) onResult(false);
        });
        return;
    }
    pendingSignIn_ = std::move(onResult);
    const std::string stored = GamesServiceStore::Load().player;
    // Silent mode reaches its result without a dialog: with no stored name it fails, and the empty
    // name goes unused.
    if (mode == SignInMode::Silent) {
        FinishSignIn(!stored.empty() && !script.failSignIn, stored);
        return;
    }
    std::string prefill = stored.empty() ? SystemUser::DisplayName() : stored;
    if (prefill.empty()) prefill = FALLBACK_NAME;
    Screens().ShowSignIn(
        prefill, [this](const std::string& name) { FinishSignIn(!script.failSignIn, name); },
        [this] { FinishSignIn(false, {}); });
}

void LocalGamesService::FinishSignIn(bool success, const std::string& name) {
    if (success) {
        // Loads the store before changing the name, so that saving keeps what else it holds. A
        // failed sign-in skips this block and leaves an earlier player signed in.
        GamesServiceStore store = GamesServiceStore::Load();
        store.player = name;
        store.Save();  // a later start signs in silently; losing that only costs a question
        authenticated_ = true;
        player_ = name;
        Log("signed in as " + name);
    } else {
        Log("sign-in failed");
    }
    // A moved-from std::function is in an unspecified state, so the member is cleared by hand; a
    // later finish must not find this listener again.
    auto listener = std::move(pendingSignIn_);
    pendingSignIn_ = nullptr;
    Answer([listener, success] {
        if (listener) listener(success);
    });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> onResult) {
    bool ok = authenticated_ && !script.failReport && !leaderboardId.empty();
    // The store is touched only once the cheap checks pass, and its own result then becomes the
    // answer.
    if (ok) ok = GamesServiceStore::Load().Report(leaderboardId, player_, score);
    Log((ok ? "reported " : "could not report ") + std::to_string(score) + " to " + leaderboardId);
    Answer([onResult, ok] {
        if (onResult) onResult(ok);
    });
}

std::string LocalGamesService::TitleOf(const std::string& leaderboardId) const {
    for (const auto& b : configuration_.leaderboards)
        if (b.id == leaderboardId) return b.title;
    return leaderboardId;
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    if (!authenticated_) return;
    Screens().ShowLeaderboard(TitleOf(leaderboardId), GamesServiceStore::Load().Ranking(leaderboardId),
                              player_);
}

void LocalGamesService::ShowAllLeaderboards() {
    if (!authenticated_) return;
    const GamesServiceStore store = GamesServiceStore::Load();
    std::vector<GamesServiceScreens::BoardSummary> boards;
    for (const auto& b : configuration_.leaderboards) {
        GamesServiceScreens::BoardSummary summary{b.id, b.title};
        for (const LeaderboardEntry& e : store.Ranking(b.id))
            if (e.player == player_) summary.hasScore = true, summary.playerScore = e.score;
        boards.push_back(summary);
    }
    Screens().ShowLeaderboardList(boards, [this](const std::string& id) { ShowLeaderboard(id); });
}

bool LocalGamesService::CloseTopmost() {
    return screens_ && screens_->CloseTopmost();
}

size_t LocalGamesService::openScreens() const {
    return screens_ ? screens_->openScreens() : 0;
}

void LocalGamesService::Update() {
    if (screens_) screens_->Update();
    if (answers_.empty()) return;
    // Answers given while delivering wait for the next frame.
    const long now = Time::frameCount();
    // Due answers are moved out before they are called: a callback may make a new request, whose
    // push_back would invalidate iterators into answers_. An answer queued in frame 10 fails 10 <
    // 10 and goes out in frame 11.
    std::vector<Pending> due;
    for (auto it = answers_.begin(); it != answers_.end();) {
        if (it->frame < now) {
            due.push_back(std::move(*it));
            it = answers_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.answer();
}

void LocalGamesService::OnDestroy() {
    // Closing the screens runs no cancel callback, and clearing the queue drops undelivered
    // answers, so waiting listeners are not called.
    if (screens_) screens_->CloseAll();
    answers_.clear();
}

}  // namespace engine
