#pragma once
// Every setting of the game, read once from content/settings.json.
#include <string>
#include <vector>

#include "engine/sdk/ads_provider_settings.hpp"

namespace game {

struct GameSettings {
    std::vector<std::string> ntpServers;
    int ntpPort = 123;
    int ntpTimeoutMilliseconds = 500;         // each of an exchange's lookup, send and receive
    std::string adsPublisherId;               // 32 lowercase hexadecimal characters
    float interstitialIntervalSeconds = 180;  // of play, between two interstitials
    engine::AdsProviderSettings adsProvider;
    std::string starsLeaderboardId;
    std::string privacyPolicyUrl;
    std::string termsUrl;

    // Throws engine::ContentError naming the file and field when the file is malformed.
    static GameSettings Load(const std::string& path);
    // The settings of the current content folder's settings.json, loaded on first use of that folder.
    static const GameSettings& Get();
};

}  // namespace game
