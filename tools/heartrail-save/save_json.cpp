/*
 * Converts a game state to JSON text and back. Writing builds one ordered document from the state.
 * Reading is strict: each object must first pass ExpectKeys, after which its fields can be indexed
 * directly and go through typed readers that check kind and range. Each failed check throws a
 * SaveJsonError, so the caller gets either a complete state or none.
 */
#include "tools/heartrail-save/save_json.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/json.hpp"

namespace tools {

namespace {

using Json = nlohmann::ordered_json;
using game::GameState;

// Being noreturn, it lets callers carry on after a failed check without a dummy return value.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw SaveJsonError(path + ": " + what);
}

// The returned reference points into the given object and is valid only as long as that object
// lives.
const Json& Member(const Json& object, const std::string& path, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) Fail(path, std::string("missing \"") + key + "\"");
    return *it;
}

// An object with exactly these keys: a typo must not pass silently as a default.
void ExpectKeys(const Json& value, const std::string& path, std::initializer_list<const char*> keys) {
    if (!value.is_object()) Fail(path, "expected an object");
    std::set<std::string> allowed(keys.begin(), keys.end());
    // Unknown keys are looked for before missing ones, so a misspelt "levelNumbr" is reported by
    // the name the user typed and not as a missing "levelNumber".
    for (auto& [key, _] : value.items())
        if (!allowed.count(key)) Fail(path, "unknown field \"" + key + "\"");
    // Called only for its check. The const lookups with [] in SaveFromJson rely on it, because the
    // JSON library does not allow them on an absent key.
    for (const char* key : keys) (void)Member(value, path, key);
}

int64_t Integer(const Json& value, const std::string& path, int64_t lo, int64_t hi) {
    // The parser stores non-negative integers as unsigned. Without this test 9223372036854775808
    // would turn into a negative number when read as int64_t and could pass the range check below.
    // The cast requires hi to be non-negative.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(hi))
        Fail(path, "out of range");
    // Numbers written with a fraction or exponent are refused, even 1.0.
    if (!value.is_number_integer()) Fail(path, "expected an integer");
    auto v = value.get<int64_t>();
    if (v < lo || v > hi) Fail(path, "out of range");
    return v;
}

int32_t Int32(const Json& value, const std::string& path) {
    return static_cast<int32_t>(
        Integer(value, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Bool(const Json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(path, "expected true or false");
    return value.get<bool>();
}

float Float(const Json& value, const std::string& path) {
    if (!value.is_number()) Fail(path, "expected a number");
    double v = value.get<double>();
    // Checked while still a double, since narrowing a value beyond float's range is undefined. For
    // example, 1e39 is refused because the largest float is about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail(path, "out of range");
    return static_cast<float>(v);
}

}  // namespace

std::string SaveToJson(const GameState& state) {
    Json levels = Json::array();
    for (const auto& l : state.playerProgressionSG.levelsStateSG)
        levels.push_back({{"levelNumber", l.levelNumber},
                          {"starsCollected", l.starsCollected},
                          {"passed", l.passed},
                          {"locked", l.locked}});
    const auto& id = state.playerProgressionSG.lastLevelUnlockedID;
    // The timer is widened from float to double, which is exact, so a finite value reads back as
    // the same float. The list's capacity is written next to its elements because it can be larger
    // than their number.
    Json j = {
        {"timeManagerSG", {{"lastDateTimeTicks", state.timeManagerSG.lastDateTimeTicks}}},
        {"playerConfigSG",
         {{"coppaAccepted", state.playerConfigSG.coppaAccepted},
          {"adsEnabled", state.playerConfigSG.adsEnabled},
          {"loggedInPlayGames", state.playerConfigSG.loggedInPlayGames}}},
        {"adsModuleSG",
         {{"currentTimerInterstitials", static_cast<double>(state.adsModuleSG.currentTimerInterstitials)}}},
        {"playerProgressionSG",
         {{"levelsStateSG", levels},
          {"levelsStateCapacity", state.playerProgressionSG.levelsStateSG.capacity()},
          {"lastLevelUnlockedID", id ? Json(*id) : Json(nullptr)}}},
    };
    return j.dump();
}

GameState SaveFromJson(const std::string& text) {
    // The false argument turns off the parser's exceptions; a syntax error gives a discarded
    // value, which the next line turns into this tool's own error type.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) throw SaveJsonError("input is not valid JSON");
    ExpectKeys(j, "save", {"timeManagerSG", "playerConfigSG", "adsModuleSG", "playerProgressionSG"});
    GameState s;
    s.Init();

    const Json& time = j["timeManagerSG"];
    ExpectKeys(time, "timeManagerSG", {"lastDateTimeTicks"});
    s.timeManagerSG.lastDateTimeTicks =
        Integer(time["lastDateTimeTicks"], "timeManagerSG.lastDateTimeTicks",
                std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());

    const Json& config = j["playerConfigSG"];
    ExpectKeys(config, "playerConfigSG", {"coppaAccepted", "adsEnabled", "loggedInPlayGames"});
    s.playerConfigSG.coppaAccepted = Bool(config["coppaAccepted"], "playerConfigSG.coppaAccepted");
    s.playerConfigSG.adsEnabled = Bool(config["adsEnabled"], "playerConfigSG.adsEnabled");
    s.playerConfigSG.loggedInPlayGames =
        Bool(config["loggedInPlayGames"], "playerConfigSG.loggedInPlayGames");

    const Json& ads = j["adsModuleSG"];
    ExpectKeys(ads, "adsModuleSG", {"currentTimerInterstitials"});
    s.adsModuleSG.currentTimerInterstitials =
        Float(ads["currentTimerInterstitials"], "adsModuleSG.currentTimerInterstitials");

    const Json& progression = j["playerProgressionSG"];
    ExpectKeys(progression, "playerProgressionSG",
               {"levelsStateSG", "levelsStateCapacity", "lastLevelUnlockedID"});
    const Json& levels = progression["levelsStateSG"];
    if (!levels.is_array()) Fail("playerProgressionSG.levelsStateSG", "expected an array");
    std::vector<GameState::LevelStateSG> states;
    for (size_t i = 0; i < levels.size(); ++i) {
        // The index goes into the path so that a message points at one entry, such as
        // playerProgressionSG.levelsStateSG[2].passed.
        const std::string path = "playerProgressionSG.levelsStateSG[" + std::to_string(i) + "]";
        const Json& l = levels[i];
        ExpectKeys(l, path, {"levelNumber", "starsCollected", "passed", "locked"});
        states.push_back({Int32(l["levelNumber"], path + ".levelNumber"),
                          Int32(l["starsCollected"], path + ".starsCollected"),
                          Bool(l["passed"], path + ".passed"), Bool(l["locked"], path + ".locked")});
    }
    // Taken before the states are moved into the list below, where it is also passed as the
    // modification counter.
    const auto count = static_cast<int32_t>(states.size());
    int32_t capacity = static_cast<int32_t>(Integer(progression["levelsStateCapacity"],
                                                    "playerProgressionSG.levelsStateCapacity", 0,
                                                    std::numeric_limits<int32_t>::max()));
    // Three level states accept a capacity of 3 or more; 2 is refused.
    if (capacity < count)
        Fail("playerProgressionSG.levelsStateCapacity",
             "smaller than the " + std::to_string(count) + " level states");
    s.playerProgressionSG.levelsStateSG =
        game::SavedList<GameState::LevelStateSG>::FromStored(std::move(states), capacity, count);

    const Json& id = progression["lastLevelUnlockedID"];
    // Null means no text at all, which stays distinct from an empty string.
    if (id.is_null()) {
        s.playerProgressionSG.lastLevelUnlockedID.reset();
    } else if (id.is_string()) {
        s.playerProgressionSG.lastLevelUnlockedID = id.get<std::string>();
    } else {
        Fail("playerProgressionSG.lastLevelUnlockedID", "expected a text or null");
    }
    return s;
}

}  // namespace tools
