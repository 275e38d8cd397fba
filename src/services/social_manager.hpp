#pragma once
// Facade of the games service (leaderboard). The singleton may be absent; callers skip it then.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace game {

class SocialManager : public engine::Component {
public:
    // Starts the games-service layer; called by the data manager's consent check.
    virtual void Init() {}
    virtual void UploadScore(int64_t score, const std::string& leaderboardID, std::function<void()> after) {
        lastScore = score;
        lastLeaderboardID = leaderboardID;
        if (after) after();
    }
    // Posts the score, then shows the leaderboard; with no games service only the score is kept.
    virtual void ReportScoreAndShowLeaderboard(int64_t score, const std::string& leaderboardID) {
        UploadScore(score, leaderboardID, nullptr);
    }
    int64_t lastScore = -1;
    std::string lastLeaderboardID;
};

}  // namespace game
