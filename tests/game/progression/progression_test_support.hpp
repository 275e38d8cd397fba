/*
 * Gives the progression tests a temporary data folder and the tools to compare save files as game
 * states or as raw bytes. A fixture's bytes come in through ReadBytes, while ReadDescription
 * builds from its text description the GameState that a decoded save can be held against. The byte
 * helpers work on plain vectors: Find locates a pattern, SlotsStart uses it to reach the level
 * array, and OurForm uses SlotsStart to turn a fixture into the bytes our writer should produce.
 */
#pragma once
// Shared by the progression tests: a private data folder, fixture access, and a small level database.
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/data_folder.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/game_state.hpp"

namespace game::progression_test {

// Points the data folder at a fresh temporary folder for the life of the object.
class TempDataFolder {
public:
    TempDataFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable
        // string, and path is taken from it only after the call succeeded.
        std::string pattern = (std::filesystem::temp_directory_path() / "heartrail-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
        engine::DataFolder::SetPath(path);
    }
    ~TempDataFolder() {
        engine::DataFolder::SetPath("");
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, because an
        // exception leaving a destructor would end the test program.
        std::filesystem::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }

    std::string path;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    // Stream buffer iterators take the bytes raw, without skipping whitespace; an empty file gives
    // an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string NrbfFixture(const std::string& name) {
    return std::string(HEARTRAIL_TEST_FIXTURES) + "/nrbf/" + name;
}

// The state a fixture's ".read.txt" describes (what the runtime that wrote it reads back).
inline GameState ReadDescription(const std::string& name) {
    std::ifstream in(NrbfFixture(name + ".read.txt"));
    if (!in) throw std::runtime_error("missing description " + name);
    GameState s;
    std::vector<GameState::LevelStateSG> levels;
    int32_t capacity = 0, version = 0;
    auto flag = [](const std::string& v) { return v == "true"; };
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string key;
        ls >> key;
        if (key == "lastDateTimeTicks") {
            ls >> s.timeManagerSG.lastDateTimeTicks;
        } else if (key == "coppaAccepted" || key == "adsEnabled" || key == "loggedInPlayGames") {
            std::string v;
            ls >> v;
            bool& target = key == "coppaAccepted" ? s.playerConfigSG.coppaAccepted
                           : key == "adsEnabled"  ? s.playerConfigSG.adsEnabled
                                                  : s.playerConfigSG.loggedInPlayGames;
            target = flag(v);
        } else if (key == "currentTimerInterstitials") {
            auto at = line.find("0x");
            // The float is described by its bits, so no decimal rounding creeps in: 0x43340000
            // becomes exactly 180.0f.
            uint32_t bits = static_cast<uint32_t>(std::stoul(line.substr(at + 2), nullptr, 16));
            s.adsModuleSG.currentTimerInterstitials = std::bit_cast<float>(bits);
        } else if (key == "capacity") {
            ls >> capacity;
        } else if (key == "version") {
            ls >> version;
        } else if (key == "level") {
            GameState::LevelStateSG l;
            std::string passed, locked;
            ls >> l.levelNumber >> l.starsCollected >> passed >> locked;
            l.passed = flag(passed);
            l.locked = flag(locked);
            levels.push_back(l);
        } else if (key == "lastLevelUnlockedID") {
            // The rest of the line is cut out by position, not read with >>, so an ID containing
            // spaces stays whole.
            std::string rest = line.substr(key.size() + 1);
            if (rest == "null") {
                s.playerProgressionSG.lastLevelUnlockedID.reset();
            } else {
                // Drops the surrounding quotes: "level_07" in quotes gives level_07. A bare null
                // was handled above, so a quoted null would still be an ordinary ID.
                s.playerProgressionSG.lastLevelUnlockedID = rest.substr(1, rest.size() - 2);
            }
        }
    }
    // Built after the loop because capacity and version may stand before or after the level lines.
    s.playerProgressionSG.levelsStateSG =
        SavedList<GameState::LevelStateSG>::FromStored(std::move(levels), capacity, version);
    return s;
}

// Levels numbered 1..count with ids "level_01", "level_02", ...
inline LevelDatabase MakeDatabase(int count) {
    LevelDatabase db;
    for (int i = 1; i <= count; ++i) {
        LevelData l;
        l.levelNumber = i;
        char id[32];
        std::snprintf(id, sizeof id, "level_%02d", i);
        l.id = id;
        l.sceneIndex = 5 + i;
        db.levels.push_back(l);
    }
    return db;
}

inline std::vector<uint8_t> Of(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The result counts from the start of haystack, not from `from`, which must not exceed the
// haystack's size.
inline size_t Find(const std::vector<uint8_t>& haystack, const std::vector<uint8_t>& needle,
                   size_t from = 0) {
    auto it =
        std::search(haystack.begin() + static_cast<long>(from), haystack.end(), needle.begin(), needle.end());
    if (it == haystack.end()) throw std::runtime_error("pattern not found");
    return static_cast<size_t>(it - haystack.begin());
}

inline void PutInt32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    // Little-endian, overwriting four existing bytes: 258 is stored as 02 01 00 00. The unsigned
    // cast makes -1 four FF bytes.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Start of the array's slots: right after the element type ("GameState+LevelStateSG", library 2).
inline size_t SlotsStart(const std::vector<uint8_t>& file) {
    // The length is given because the literal contains zero bytes that would end it early: 1
    // length byte, 22 characters and a 4-byte library id make 27.
    return Find(file, Of(std::string_view("\x16GameState+LevelStateSG\x02\x00\x00\x00", 27))) + 27;
}

// What our writer makes of a file Mono wrote: the short library name, and an empty run of two
// slots as two ObjectNull records.
inline std::vector<uint8_t> OurForm(std::vector<uint8_t> mono, int32_t size) {
    const size_t nameAt = 22;  // header (17), library record type and id (5)
    if (mono.size() < 23 || mono[17] != 0x0C) throw std::runtime_error("no library record");
    const size_t nameLength = mono[nameAt];
    mono.erase(mono.begin() + nameAt, mono.begin() + static_cast<long>(nameAt + 1 + nameLength));
    // The literal is split so that the A of Assembly is not read as part of the hex escape. 0x0F
    // is 15, the length of the new name.
    std::vector<uint8_t> shortName =
        Of("\x0F"
           "Assembly-CSharp");
    mono.insert(mono.begin() + nameAt, shortName.begin(), shortName.end());
    // Searched for only now, since the new name has shifted the offsets. A filled slot takes 5
    // bytes, so with size 2 the empty slots begin 10 bytes after the start.
    size_t run = SlotsStart(mono) + 5 * static_cast<size_t>(size);
    // Both forms take two bytes, so nothing after them moves; a run of another length is left as
    // it is.
    if (mono[run] == 0x0D && mono[run + 1] == 2) mono[run] = mono[run + 1] = 0x0A;
    return mono;
}

}  // namespace game::progression_test
