/*
 * Signs a player in under a nickname, passes scores to GamesServiceStore and shows rankings on
 * GamesServiceScreens. Requests that take a listener end in Answer, which queues the reply with
 * the current frame number; Update hands it over in a later frame. Sign-in runs from Authenticate,
 * through the dialog where one is needed, to FinishSignIn, which sets the player that score
 * reports and leaderboards depend on. The store is loaded again for each request, so no copy of it
 * is kept between them.
 */
#include "engine/sdk/games_service.hpp"

#include <cstdio>
#include <random>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/system_user.hpp"
#include "engine/sdk/games_service_screens.hpp"
#include "engine/sdk/nickname_words.hpp"

namespace engine {

namespace {

SignInWords RenameWords() {
    return {"Your name here is this computer's account name. How about a nickname instead?", "Keep old name"};
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// GamesServiceScreens and NicknameWords, and unique_ptr needs the complete types to delete them.
LocalGamesService::LocalGamesService() = default;
LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::Initialize(GamesClientConfiguration configuration) {
    configuration_ = std::move(configuration);
    initialized_ = true;
}

// Created at first use, since it needs the scene of the game object this component sits on. Code
// that only asks about open screens tests screens_ instead, so that asking creates nothing.
GamesServiceScreens& LocalGamesService::Screens() {
    if (!screens_) screens_ = std::make_unique<GamesServiceScreens>(gameObject().scene());
    return *screens_;
}

void LocalGamesService::Log(const std::string& message) const {
    if (debugLog_) std::fprintf(stderr, "games service: %s\n", message.c_str());
}

// The frame number is what delays the reply: one queued in frame 10 is delivered by Update in
// frame 11 at the earliest, so a listener never runs inside the request that was given it.
void LocalGamesService::Answer(std::function<void()> answer) {
    answers_.push_back({Time::frameCount(), std::move(answer)});
}

void LocalGamesService::Authenticate(SignInMode mode, std::function<void(bool)> onResult) {
    if (!initialized_ || !active_) {
        // Refused without touching pendingSignIn_, so the listener of this call gets its own
        // answer.
        Answer([onResult] {
            if (onResult) onResult(false);
        });
        return;
    }
    pendingSignIn_ = std::move(onResult);
    GamesServiceStore store = GamesServiceStore::Load();
    const std::string stored = store.player;
    // A rename offer takes precedence over the mode: it opens the dialog for a silent request too,
    // and replaces the usual dialog of an interactive one.
    const bool offerRename = !store.renameOffered && SystemUser::IsAccountName(stored);
    if (mode == SignInMode::Silent && !offerRename) {
        // With no stored player the silent sign-in fails, and the empty name is then ignored.
        FinishSignIn(!stored.empty() && !script.failSignIn, stored);
        return;
    }
    if (offerRename) {
        store.renameOffered = true;
        store.Save();  // once: losing that only asks again
        // Keeping the old name still signs in, as the sign-in the game asked for would have.
        Screens().ShowSignIn(
            SuggestNickname(),
            [this, stored](const std::string& name) { FinishSignIn(!script.failSignIn, name, stored); },
            [this, stored] { FinishSignIn(!script.failSignIn, stored); }, RenameWords());
        return;
    }
    Screens().ShowSignIn(
        stored.empty() ? SuggestNickname() : stored,
        [this](const std::string& name) { FinishSignIn(!script.failSignIn, name); },
        [this] { FinishSignIn(false, {}); });
}

std::string LocalGamesService::SuggestNickname() {
    if (!nicknameWords_)
        nicknameWords_ = std::make_unique<NicknameWords>(NicknameWords::Load(nicknameWordsPath));
    // A seed of 0 in the script means a random draw; any other value goes to Suggest unchanged.
    const uint32_t seed = script.nicknameSeed ? script.nicknameSeed : std::random_device{}();
    return nicknameWords_->Suggest(seed);
}

void LocalGamesService::FinishSignIn(bool success, const std::string& name, const std::string& renamedFrom) {
    if (success) {
        // Loaded again rather than handed over by Authenticate: the dialog may have been up for
        // many frames, and saving an older copy could undo scores reported meanwhile.
        GamesServiceStore store = GamesServiceStore::Load();
        // Scores move to the new name before the player is switched, and the single Save below
        // writes both.
        if (!renamedFrom.empty() && renamedFrom != name) store.RenamePlayer(renamedFrom, name);
        store.player = name;
        store.Save();  // a later start signs in silently; losing that only costs a question
        authenticated_ = true;
        player_ = name;
        Log("signed in as " + name);
    } else {
        Log("sign-in failed");
    }
    auto listener = std::move(pendingSignIn_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly; otherwise
    // a later sign-in could call the old listener.
    pendingSignIn_ = nullptr;
    Answer([listener, success] {
        if (listener) listener(success);
    });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> onResult) {
    bool ok = authenticated_ && !script.failReport && !leaderboardId.empty();
    // The outcome is settled here, including whether the store took the score; only the telling
    // waits for a later frame.
    if (ok) ok = GamesServiceStore::Load().Report(leaderboardId, player_, score);
    Log((ok ? "reported " : "could not report ") + std::to_string(score) + " to " + leaderboardId);
    Answer([onResult, ok] {
        if (onResult) onResult(ok);
    });
}

std::string LocalGamesService::TitleOf(const std::string& leaderboardId) const {
    for (const auto& b : configuration_.leaderboards)
        if (b.id == leaderboardId) return b.title;
    // A board missing from the configuration can still be shown, with its id as the title.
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
    // Opening a board goes through ShowLeaderboard, which loads the store again, so the ranking is
    // current at the click.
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
    // Due answers are moved out before any runs, because a listener may make a new request and so
    // push to answers_ while it would still be iterated.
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
    if (screens_) screens_->CloseAll();
    // Undelivered answers are dropped: their listeners are not called once the component is gone.
    answers_.clear();
}

}  // namespace engine
