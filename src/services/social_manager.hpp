#pragma once
// Facade of the games service (leaderboard). The singleton may be absent; callers skip it then.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace game {

class SocialManager : public engine::Component {
public:
    virtual void UploadScore(int64_t score, const std::string& leaderboardID, std::function<void()> after) {
        lastScore = score;
        lastLeaderboardID = leaderboardID;
        if (after) after();
    }
    int64_t lastScore = -1;
    std::string lastLeaderboardID;
};

}  // namespace game
