/*
 * Turns the settings JSON into a checked GameSettings value. Load walks the sections in turn, and
 * the helpers above it vet the parts that need more than a type check: policy addresses, the
 * publisher id and the ad provider's simulated behaviour. A bad value is reported through Fail on
 * its own field, so the message points at the entry to correct. Get puts a cache in front of Load,
 * so callers share one loaded value instead of parsing again.
 */
#include "src/common/game_settings.hpp"

#include <filesystem>

#include "engine/core/content_cache.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"
#include "engine/platform/system_browser.hpp"

namespace game {

namespace {

// An https:// page, or a page inside the content folder given by its path there; anything else
// (another scheme, a path leaving the folder) is refused, since the address goes to the browser.
std::string PolicyAddress(const engine::JsonField& field) {
    const std::string value = field.String();
    if (value.rfind("https://", 0) == 0) {
        if (!engine::SystemBrowser::IsOpenable(value)) field.Fail("is not an address the browser can open");
        return value;
    }
    namespace fs = std::filesystem;
    const fs::path relative(value);
    // The ".." test is textual, so it also refuses a harmless name such as "a..b.html".
    if (value.empty() || relative.is_absolute() || value.find("..") != std::string::npos)
        field.Fail("must be an https:// address or a page inside the content folder");
    std::error_code ec;
    // Both paths are resolved through links and dot segments first, so the prefix comparison below
    // works on real locations. The weak form accepts a missing page, which the regular-file test
    // then refuses.
    const fs::path page = fs::weakly_canonical(fs::path(engine::ContentPath(value)), ec);
    const fs::path folder = fs::weakly_canonical(fs::path(engine::ContentDir()), ec);
    if (ec || !fs::is_regular_file(page) || page.string().rfind(folder.string(), 0) != 0)
        field.Fail("names no page inside the content folder");
    return "file://" + page.string();
}

bool IsPublisherId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Matching is exact and case-sensitive: "None" is refused, "none" accepted.
engine::AdsProviderSettings::Failure FailureOf(const engine::JsonField& field) {
    using Failure = engine::AdsProviderSettings::Failure;
    const std::string value = field.String();
    if (value == "none") return Failure::None;
    if (value == "nothingAvailable") return Failure::NothingAvailable;
    if (value == "showThenFailed") return Failure::ShowThenFailed;
    if (value == "neverAnswers") return Failure::NeverAnswers;
    field.Fail("must be none, nothingAvailable, showThenFailed or neverAnswers");
    return Failure::None;
}

engine::AdsProviderSettings ProviderOf(const engine::JsonField& ads) {
    engine::AdsProviderSettings p;
    if (!ads.Has("provider")) return p;
    engine::JsonField provider = ads["provider"];
    // Each absent key keeps the struct's own default, so a partial provider object overrides only
    // what it names.
    p.fillRate = provider.Float("fillRate", p.fillRate);
    p.fetchDelaySeconds = provider.Float("fetchDelaySeconds", p.fetchDelaySeconds);
    p.refetchAfterShow = provider.Bool("refetchAfterShow", p.refetchAfterShow);
    if (provider.Has("failure")) p.failure = FailureOf(provider["failure"]);
    const int seed = provider.Int("seed", static_cast<int>(p.seed));
    // Must come before the cast, which would turn -1 into 4294967295.
    if (seed < 0) provider["seed"].Fail("must not be negative");
    p.seed = static_cast<uint32_t>(seed);
    if (p.fillRate < 0 || p.fillRate > 1) provider["fillRate"].Fail("must lie in 0..1");
    if (p.fetchDelaySeconds < 0) provider["fetchDelaySeconds"].Fail("must not be negative");
    return p;
}

}  // namespace

GameSettings GameSettings::Load(const std::string& path) {
    engine::JsonFile file(path);
    engine::JsonField root = file.root();
    GameSettings s;
    engine::JsonField ntp = root["ntp"];
    engine::JsonField servers = ntp["servers"];
    for (size_t i = 0; i < servers.size(); ++i) s.ntpServers.push_back(servers[i].String());
    // These fallbacks repeat the member initialisers in the header; change both together.
    s.ntpPort = ntp.Int("port", 123);
    s.ntpTimeoutMilliseconds = ntp.Int("timeoutMilliseconds", 500);
    engine::JsonField ads = root["ads"];
    s.adsPublisherId = ads["publisherId"].String();
    if (!IsPublisherId(s.adsPublisherId))
        ads["publisherId"].Fail("must be 32 lowercase hexadecimal characters");
    s.interstitialIntervalSeconds = ads.Float("interstitialIntervalSeconds", 180);
    if (s.interstitialIntervalSeconds < 0) ads["interstitialIntervalSeconds"].Fail("must not be negative");
    s.adsProvider = ProviderOf(ads);
    s.starsLeaderboardId = root["leaderboard"]["starsLeaderboardId"].String();
    // A local policy page must already exist here, or loading the settings fails.
    s.privacyPolicyUrl = PolicyAddress(root["policy"]["privacyPolicyUrl"]);
    s.termsUrl = PolicyAddress(root["policy"]["termsUrl"]);
    // Accepts 1 to 65535.
    if (s.ntpPort <= 0 || s.ntpPort > 65535) ntp["port"].Fail("must be a UDP port number");
    if (s.ntpTimeoutMilliseconds <= 0 || s.ntpTimeoutMilliseconds > 10000)
        ntp["timeoutMilliseconds"].Fail("must lie between 1 and 10000");
    return s;
}

const GameSettings& GameSettings::Get() {
    // Built on the first call and shared by all later ones.
    static engine::ContentCache<GameSettings> cache("GameSettings::Get");
    return cache.Get("settings.json", [](const std::string& path) { return Load(path); });
}

}  // namespace game
