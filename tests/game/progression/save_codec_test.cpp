// The save file codec: exact bytes out, every valid form in, anything else refused cleanly.
#include "src/progression/save_codec.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "progression_test_support.hpp"

namespace game {
namespace {

using progression_test::Find;
using progression_test::NrbfFixture;
using progression_test::Of;
using progression_test::OurForm;
using progression_test::PutInt32;
using progression_test::ReadBytes;
using progression_test::ReadDescription;
using progression_test::SlotsStart;
using Bytes = std::vector<uint8_t>;

// Each name stands for a pair of files, the bytes in ".dat" and the expected state in ".read.txt".
// The reader and writer tests both walk this list.
const char* const FIXTURES[] = {"a_default",    "b_empty",   "c_two",  "d_five",
                                "e_300",        "f_nullid",  "g_utf8", "h_ticks_negfloat",
                                "i2_256_empty", "i5_cleared"};

// WithStates(3, 4) gives levels 1, 2 and 3 with 0, 1 and 2 stars, passed true, false and true, and
// one empty slot. The version equals the count, as after one Add per state. Capacity must not be
// below count.
GameState WithStates(int32_t count, int32_t capacity) {
    GameState s;
    s.Init();
    std::vector<GameState::LevelStateSG> levels;
    for (int32_t i = 0; i < count; ++i) levels.push_back({i + 1, i % 4, i % 2 == 0, true});
    s.playerProgressionSG.levelsStateSG =
        SavedList<GameState::LevelStateSG>::FromStored(std::move(levels), capacity, count);
    s.playerProgressionSG.lastLevelUnlockedID = "level_01";
    return s;
}

// For tests that ask only whether the bytes are accepted; the decoded state is thrown away and no
// error text is requested.
bool Decodes(const Bytes& bytes) {
    GameState out;
    return SaveCodec::Decode(bytes, out);
}

TEST(SaveCodecReader, EveryMonoFixtureReadsToItsDescribedState) {
    for (const char* name : FIXTURES) {
        SCOPED_TRACE(name);
        GameState decoded;
        std::string error;
        ASSERT_TRUE(SaveCodec::Decode(ReadBytes(NrbfFixture(std::string(name) + ".dat")), decoded, &error))
            << error;
        GameState expected = ReadDescription(name);
        EXPECT_EQ(decoded.timeManagerSG, expected.timeManagerSG);
        EXPECT_EQ(decoded.playerConfigSG, expected.playerConfigSG);
        // Compared as bits, because == would take -0.0f and 0.0f for equal and would never match a
        // NaN with itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(decoded.adsModuleSG.currentTimerInterstitials),
                  std::bit_cast<uint32_t>(expected.adsModuleSG.currentTimerInterstitials));
        EXPECT_EQ(decoded.playerProgressionSG.lastLevelUnlockedID,
                  expected.playerProgressionSG.lastLevelUnlockedID);
        EXPECT_EQ(decoded.playerProgressionSG.levelsStateSG.capacity(),
                  expected.playerProgressionSG.levelsStateSG.capacity());
        EXPECT_EQ(decoded.playerProgressionSG.levelsStateSG.items(),
                  expected.playerProgressionSG.levelsStateSG.items());
    }
}

// Covers the first-start default (a), the never-filled list (b), two ObjectNull (c), a run of 3
// (d), runs of 212 and 256 (e, i2), the absent text with its lower ids (f), non-ASCII text (g).
TEST(SaveCodecWriter, WritesExactlyWhatMonoWritesInOurForm) {
    for (const char* name : FIXTURES) {
        SCOPED_TRACE(name);
        // The state comes from the text description and not from Decode, so a mistake in the
        // reader cannot hide one in the writer.
        GameState state = ReadDescription(name);
        Bytes expected = OurForm(ReadBytes(NrbfFixture(std::string(name) + ".dat")),
                                 state.playerProgressionSG.levelsStateSG.size());
        EXPECT_EQ(SaveCodec::Encode(state), expected);
    }
}

TEST(SaveCodecWriter, EmptySlotsUseTheShortestNullRun) {
    struct Case {
        int32_t size, capacity;
        Bytes run;
    };
    // One or two empty slots are single 0x0A bytes, as 0x0D with its count byte would be no
    // shorter. From 3 to 255 the count fits one byte; from 256 it takes 0x0E and an int32. The
    // last case leaves 1027 - 3 = 1024 slots, 0x400, stored as 00 04 00 00.
    const Case cases[] = {
        {1, 1, {}},
        {1, 2, {0x0A}},
        {2, 4, {0x0A, 0x0A}},
        {5, 8, {0x0D, 0x03}},
        {0, 255, {0x0D, 0xFF}},
        {0, 256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
        {3, 1027, {0x0E, 0x00, 0x04, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " in " + std::to_string(c.capacity));
        Bytes file = SaveCodec::Encode(WithStates(c.size, c.capacity));
        size_t run = SlotsStart(file) + 5 * static_cast<size_t>(c.size);
        // Takes one byte more than the expected run, so a run that goes on too long fails as well.
        // For the full list in the first case that byte is the whole check.
        Bytes actual(file.begin() + static_cast<long>(run),
                     file.begin() + static_cast<long>(run + c.run.size() + 1));
        Bytes expected = c.run;
        expected.push_back(c.size > 0 ? 0x05 : 0x0B);  // then the first state, or the end
        EXPECT_EQ(actual, expected);
    }
}

TEST(SaveCodecWriter, StatesAfterTheFirstReuseItsClassAndCountOnFromTheArray) {
    GameState s = WithStates(3, 4);
    s.playerProgressionSG.lastLevelUnlockedID.reset();
    Bytes file = SaveCodec::Encode(s);
    // Text absent: the array is object 8 and the states 9, 10, 11.
    size_t slots = SlotsStart(file);
    // Sixteen bytes are three references of 5 bytes and the single 0x0A for the fourth slot.
    EXPECT_EQ(Bytes(file.begin() + static_cast<long>(slots), file.begin() + static_cast<long>(slots + 16)),
              (Bytes{0x09, 9, 0, 0, 0, 0x09, 10, 0, 0, 0, 0x09, 11, 0, 0, 0, 0x0A}));
    // Record 0x01 carries its own id, 10, and then the id of the object whose class description it
    // reuses, 9, the first state.
    size_t second = Find(file, Bytes{0x01, 10, 0, 0, 0, 9, 0, 0, 0});
    // The record byte and two int32 ids take 9 bytes, so this is the low byte of the first value.
    EXPECT_EQ(file[second + 9], 2);  // levelNumber of the second state
    // Find throws when the pattern is missing, so not throwing is the proof that the third state
    // has this form too.
    EXPECT_NO_THROW(Find(file, Bytes{0x01, 11, 0, 0, 0, 9, 0, 0, 0}));
}

TEST(SavedListGrowth, FollowsTheRuntimeListGrowthAndKeepsItsStorageOnClear) {
    SavedList<int> list;
    EXPECT_EQ(list.capacity(), 0);
    // Capacity after each Add: the first one makes room for 4, and a full list doubles, at the
    // fifth element to 8 and at the ninth to 16.
    const int32_t expected[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        list.Add(i);
        EXPECT_EQ(list.capacity(), expected[i]) << "after " << i + 1;
    }
    list.Clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.capacity(), 16);
    // Nine Adds and one Clear each raise the version by one.
    EXPECT_EQ(list.version(), 10);
}

TEST(SaveCodecRoundTrip, EveryMemberSurvivesWriteThenRead) {
    std::vector<GameState> states;
    GameState fresh;
    fresh.Init();
    states.push_back(fresh);
    GameState extreme = WithStates(2, 4);
    extreme.timeManagerSG.lastDateTimeTicks = INT64_MIN;
    extreme.playerConfigSG = {true, false, true};
    extreme.adsModuleSG.currentTimerInterstitials = -0.0f;
    extreme.playerProgressionSG.levelsStateSG[0] = {INT32_MIN, INT32_MAX, true, false};
    // 300 letters plus characters of 2, 3 and 4 bytes make 309 bytes, so the length prefix needs
    // more than one byte and the text covers each multi-byte UTF-8 size.
    extreme.playerProgressionSG.lastLevelUnlockedID = std::string(300, 'x') + "ñ€😀";
    states.push_back(extreme);
    GameState absent = WithStates(7, 16);
    absent.timeManagerSG.lastDateTimeTicks = INT64_MAX;
    absent.adsModuleSG.currentTimerInterstitials = 1e-45f;  // a denormal
    absent.playerProgressionSG.lastLevelUnlockedID.reset();
    states.push_back(absent);
    states.push_back(WithStates(1000, 1024));
    // A store of two billion slots is only a number: nothing of that size is allocated.
    states.push_back(WithStates(0, 2'000'000'000));

    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        Bytes file = SaveCodec::Encode(states[i]);
        GameState back;
        std::string error;
        ASSERT_TRUE(SaveCodec::Decode(file, back, &error)) << error;
        EXPECT_EQ(back, states[i]);
        // The state comparison above cannot tell -0.0f from 0.0f, so the sign bit is checked here.
        EXPECT_EQ(std::bit_cast<uint32_t>(back.adsModuleSG.currentTimerInterstitials),
                  std::bit_cast<uint32_t>(states[i].adsModuleSG.currentTimerInterstitials));
        // Writing the decoded state again must give the same bytes, which also ties down the
        // capacity and the list version.
        EXPECT_EQ(SaveCodec::Encode(back), file);
    }
}

TEST(SaveCodecReader, AcceptsOtherValidFormsOfTheSameState) {
    GameState state = WithStates(2, 4);
    Bytes file = SaveCodec::Encode(state);
    // Two filled slots of 5 bytes each come first, so this is the first of the two 0x0A bytes.
    size_t run = SlotsStart(file) + 10;

    Bytes multiple = file;  // the empty run as ObjectNullMultiple256 of 2 (what Mono writes)
    multiple[run] = 0x0D;
    multiple[run + 1] = 0x02;
    Bytes wide = file;  // as ObjectNullMultiple with an int32 count
    wide[run] = 0x0E;
    wide[run + 1] = 0x02;
    // The two old bytes now hold 0x0E and the count's low byte; three zeros complete the int32,
    // giving 0E 02 00 00 00.
    wide.insert(wide.begin() + static_cast<long>(run + 2), {0, 0, 0});
    Bytes trailing = file;  // bytes after the end record are not part of the stream
    trailing.push_back(0xFF);

    for (const Bytes* form : {&multiple, &wide, &trailing}) {
        GameState back;
        std::string error;
        ASSERT_TRUE(SaveCodec::Decode(*form, back, &error)) << error;
        EXPECT_EQ(back.playerProgressionSG, state.playerProgressionSG);
    }
}

TEST(SaveCodecReader, RefusesEveryTruncation) {
    for (const char* name : {"a_default", "f_nullid", "b_empty"}) {
        Bytes file = ReadBytes(NrbfFixture(std::string(name) + ".dat"));
        // Runs from empty input up to the file without its last byte, so a state that is already
        // complete is still refused when the end is missing.
        for (size_t n = 0; n < file.size(); ++n)
            ASSERT_FALSE(Decodes(Bytes(file.begin(), file.begin() + static_cast<long>(n))))
                << name << " cut at " << n;
    }
}

TEST(SaveCodecReader, RefusesWrongRecordsAndWrongContent) {
    const Bytes good = SaveCodec::Encode(WithStates(2, 4));
    // The unpatched bytes must decode first; otherwise the refusals below would prove nothing
    // about the patches.
    ASSERT_TRUE(Decodes(good));
    // Applies one change to a fresh copy, so the cases do not build on each other and good stays
    // intact.
    auto patched = [&](auto&& change) {
        Bytes b = good;
        change(b);
        return b;
    };
    // Overwrites the first occurrence in place. Both texts must have the same length, or bytes
    // after the name would be overwritten and the case would test something else.
    auto rename = [&](std::string_view from, std::string_view to) {
        return patched([&](Bytes& b) {
            size_t at = Find(b, Of(from));
            std::copy(to.begin(), to.end(), b.begin() + static_cast<long>(at));
        });
    };
    // The pattern is the int32 type codes of _size and _version, then a reference to object 9, the
    // array. Its 7 bytes end where _size begins; _version follows.
    const size_t listValues = Find(good, Bytes{0x08, 0x08, 0x09, 0x09, 0, 0, 0}) + 7;  // _size, _version
    const size_t slots = SlotsStart(good);
    struct Case {
        const char* what;
        Bytes file;
    };
    // From slots on, the bytes are two 5-byte references and two 0x0A. So slots + 6 is the id
    // inside the second reference and slots + 10 the first empty slot, where a run of 3 is one too
    // many. The sizes are tried against a store of 4 with 2 filled: 5 exceeds the store, and 3
    // reaches into an empty slot.
    const Case cases[] = {
        {"no header", patched([](Bytes& b) { b[0] = 0x01; })},
        {"format version 2", patched([](Bytes& b) { PutInt32(b, 9, 2); })},
        {"class record without types", patched([](Bytes& b) { b[Find(b, Of("\x05\x01\x00"))] = 0x03; })},
        {"method call record", patched([&](Bytes& b) { b[slots] = 0x15; })},
        {"end record where a slot belongs", patched([&](Bytes& b) { b[slots + 10] = 0x0B; })},
        {"empty null run", patched([&](Bytes& b) { b[slots + 10] = 0x0D, b[slots + 11] = 0; })},
        {"null run past the array", patched([&](Bytes& b) { b[slots + 10] = 0x0D, b[slots + 11] = 3; })},
        {"other root class", rename("\x09GameState\x04", "\x09GameStatf\x04")},
        {"other library", rename("Assembly-CSharp", "Assembly-CSharq")},
        {"a member record missing", rename("adsModuleSG", "adsModuleSH")},
        {"ticks stored as a double", patched([](Bytes& b) { b[Find(b, Of("Ticks\x00\x09")) + 6] = 0x06; })},
        {"size above storage", patched([&](Bytes& b) { PutInt32(b, listValues, 5); })},
        {"negative size", patched([&](Bytes& b) { PutInt32(b, listValues, -1); })},
        {"empty slot within the size", patched([&](Bytes& b) { PutInt32(b, listValues, 3); })},
        {"reference to no object", patched([&](Bytes& b) { PutInt32(b, slots + 6, 99); })},
        {"same id twice", patched([&](Bytes& b) {
             // Turns the second state's id 11 into 10, which the first state already has.
             PutInt32(b, Find(b, Bytes{0x01, 11, 0, 0, 0}) + 1, 10);
         })},
        {"text that is not UTF-8", rename("level_01", "level_\xC3\x28")},
    };
    // EXPECT and not ASSERT, so one accepted case does not hide the ones after it.
    for (const auto& c : cases) EXPECT_FALSE(Decodes(c.file)) << c.what;
}

TEST(SaveCodecReader, RefusesHugeLengthFieldsWithoutAllocatingThem) {
    const Bytes good = SaveCodec::Encode(WithStates(1, 4));
    // With the input this small, none of the lengths claimed below can be backed by bytes that are
    // really there.
    ASSERT_LT(good.size(), 1200u);
    // Steps back from the slots over the 27 bytes of the element type, then over one type code
    // byte and the int32 length itself.
    const size_t arrayLength = SlotsStart(good) - 27 - 5;
    // Guards the offset: record byte, int32 id, array kind byte and int32 rank make 10 bytes
    // before the length.
    ASSERT_EQ(good[arrayLength - 10], 0x07);  // the array record
    struct Case {
        const char* what;
        size_t at;
        Bytes bytes;
    };
    // An array this long is valid when a null run fills it, as the round trip test shows; here the
    // slots that follow cover only 4. The patches overwrite bytes in place, so the file keeps its
    // size.
    const Case cases[] = {
        // Two billion, as a 7-bit length and as int32.
        {"text length", 22, {0x80, 0xA8, 0xD6, 0xB9, 0x07}},
        {"member count", Find(good, Of("\x09GameState")) + 10, {0x00, 0x94, 0x35, 0x77}},
        {"array length", arrayLength, {0x00, 0x94, 0x35, 0x77}},
        {"null run", SlotsStart(good) + 5, {0x0E, 0x00, 0x94, 0x35, 0x77}},
    };
    for (const auto& c : cases) {
        Bytes b = good;
        std::copy(c.bytes.begin(), c.bytes.end(), b.begin() + static_cast<long>(c.at));
        EXPECT_FALSE(Decodes(b)) << c.what;
    }
}

TEST(SaveCodecReader, NeverCrashesOnGarbageOrDamage) {
    // A fixed seed makes the same inputs on each run, so a failure can be repeated.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 2000; ++i) {
        // Lengths go from 0 to 1499, so empty input can occur, which is why the first byte is set
        // only after a check.
        Bytes garbage(rng() % 1500);
        for (auto& b : garbage) b = static_cast<uint8_t>(rng());
        if (i % 2 == 0 && !garbage.empty()) garbage[0] = 0x00;  // past the first check
        ASSERT_FALSE(Decodes(garbage));
    }
    // Damaged copies of a real file either decode or are refused; neither may crash.
    const Bytes file = ReadBytes(NrbfFixture("d_five.dat"));
    for (int i = 0; i < 3000; ++i) {
        Bytes b = file;
        // Changes one to four bytes at random places. A place may be hit twice or get its old
        // value back, so a copy can come out undamaged and no result is asserted.
        for (int k = 0, n = 1 + static_cast<int>(rng() % 4); k < n; ++k)
            b[rng() % b.size()] = static_cast<uint8_t>(rng());
        (void)Decodes(b);
    }
}

}  // namespace
}  // namespace game
