#include "src/common/game_settings.hpp"

#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"

namespace game {

GameSettings GameSettings::Load(const std::string& path) {
    engine::JsonFile file(path);
    engine::JsonField root = file.root();
    GameSettings s;
    engine::JsonField ntp = root["ntp"];
    engine::JsonField servers = ntp["servers"];
    for (size_t i = 0; i < servers.size(); ++i) s.ntpServers.push_back(servers[i].String());
    s.ntpPort = ntp.Int("port", 123);
    s.ntpTimeoutMilliseconds = ntp.Int("timeoutMilliseconds", 1000);
    s.adsPublisherId = root["ads"]["publisherId"].String();
    s.interstitialIntervalSeconds = root["ads"].Float("interstitialIntervalSeconds", 120);
    s.starsLeaderboardId = root["leaderboard"]["starsLeaderboardId"].String();
    s.privacyPolicyUrl = root["policy"]["privacyPolicyUrl"].String();
    s.termsUrl = root["policy"]["termsUrl"].String();
    if (s.ntpPort <= 0 || s.ntpPort > 65535) ntp["port"].Fail("must be a UDP port number");
    return s;
}

const GameSettings& GameSettings::Get() {
    static const GameSettings settings = Load(engine::ContentPath("settings.json"));
    return settings;
}

}  // namespace game
