/*
 * Translates the game state to and from a binary stream of numbered, typed records. Encode writes
 * the records in a fixed order, handing out object ids as it goes, and later records must use
 * exactly the ids that earlier references announced. Decode first parses the bytes into a generic
 * document, then a Mapper walks from the root object through its references, checking names,
 * libraries and types. A mismatch in the Mapper is thrown as DecodeFailure and turned into an
 * error text by Decode, which hands over the result only when it is complete.
 */
#include "src/progression/save_codec.hpp"

#include <cstring>
#include <string_view>

#include "src/progression/nrbf_reader.hpp"
#include "src/progression/nrbf_writer.hpp"

namespace game {

namespace {

using namespace nrbf;

// Encode writes these names and Mapper compares them with what it reads, so a changed name would
// make existing saves unreadable.
constexpr std::string_view GAME_STATE = "GameState";
constexpr std::string_view TIME_MANAGER_SG = "GameState+TimeManagerSG";
constexpr std::string_view PLAYER_CONFIG_SG = "GameState+PlayerConfigSG";
constexpr std::string_view ADS_MODULE_SG = "GameState+AdsModuleSG";
constexpr std::string_view PLAYER_PROGRESSION_SG = "GameState+PlayerProgressionSG";
constexpr std::string_view LEVEL_STATE_SG = "GameState+LevelStateSG";
constexpr std::string_view LEVEL_STATE_SG_ARRAY = "GameState+LevelStateSG[]";
constexpr std::string_view LEVEL_STATE_LIST =
    "System.Collections.Generic.List`1[[GameState+LevelStateSG, Assembly-CSharp, Version=0.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]";
// Any version of the list of level states, whatever assembly details follow the element type.
constexpr std::string_view LEVEL_STATE_LIST_PREFIX =
    "System.Collections.Generic.List`1[[GameState+LevelStateSG,";

// Ids up to LIST_ID are the same in every file written here. From TEXT_ID on they are handed out
// while encoding, because the text may be absent.
constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr int32_t TIME_MANAGER_ID = 3;
constexpr int32_t PLAYER_CONFIG_ID = 4;
constexpr int32_t ADS_MODULE_ID = 5;
constexpr int32_t PLAYER_PROGRESSION_ID = 6;
constexpr int32_t LIST_ID = 7;
constexpr int32_t TEXT_ID = 8;

// Writes only the part up to the member names. The caller must go on with the member types, their
// extra type details, the library id and then the values, all in the order of `members`.
void ClassHeader(Writer& w, int32_t id, std::string_view name,
                 std::initializer_list<std::string_view> members) {
    w.Record(RecordType::ClassWithMembersAndTypes);
    w.Int32(id);
    w.String(name);
    w.Int32(static_cast<int32_t>(members.size()));
    for (auto m : members) w.String(m);
}

// Picks the record form by length: 2 empty slots become two single records, 3 become one record
// with a byte count, and 256 no longer fit a byte and take the 32-bit form.
void NullRun(Writer& w, int64_t count) {
    if (count <= 0) return;
    if (count <= 2) {
        for (int64_t i = 0; i < count; ++i) w.Record(RecordType::ObjectNull);
    } else if (count <= 255) {
        w.Record(RecordType::ObjectNullMultiple256);
        w.Byte(static_cast<uint8_t>(count));
    } else {
        w.Record(RecordType::ObjectNullMultiple);
        w.Int32(static_cast<int32_t>(count));
    }
}

// The order must match the member names and types that Encode writes for the first state, since
// the values carry no names of their own.
void LevelStateValues(Writer& w, const GameState::LevelStateSG& s) {
    w.Int32(s.levelNumber);
    w.Int32(s.starsCollected);
    w.Bool(s.passed);
    w.Bool(s.locked);
}

// Carries the error text from any depth of the Mapper up to Decode, which catches it.
struct DecodeFailure {
    std::string what;
};
[[noreturn]] void Fail(std::string what) {
    throw DecodeFailure{std::move(what)};
}

bool IsGameLibrary(std::string_view name) {
    std::string_view lib = SaveCodec::LIBRARY_NAME;
    return name == lib || (name.size() > lib.size() && name.starts_with(lib) && name[lib.size()] == ',');
}

bool IsValidUtf8(std::string_view s) {
    static constexpr uint32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};  // no overlong forms
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<uint8_t>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // `n` is the number of continuation bytes the lead byte announces, and `cp` starts with
        // the payload bits of that lead byte.
        size_t n = 0;
        uint32_t cp = 0;
        if ((c >> 5) == 0x6) {
            n = 1, cp = c & 0x1Fu;
        } else if ((c >> 4) == 0xE) {
            n = 2, cp = c & 0x0Fu;
        } else if ((c >> 3) == 0x1E) {
            n = 3, cp = c & 0x07u;
        } else {
            return false;
        }
        // The remaining length includes the lead byte, so it must exceed `n`. A two-byte lead at
        // the last position gives 1 >= 1 and is refused before anything past the end is read.
        if (n >= s.size() - i) return false;
        for (size_t k = 1; k <= n; ++k) {
            auto cc = static_cast<uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        // Refuses code points written longer than needed, beyond the Unicode range, or in the
        // surrogate block. The bytes C0 80 decode to 0, which is below the minimum 0x80 for one
        // continuation byte.
        if (cp < MIN_FOR_LENGTH[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// Reads the game's classes out of a parsed document, checking every type on the way.
class Mapper {
public:
    // Only a reference is kept, so the document must outlive the mapper.
    explicit Mapper(const Document& doc) : doc_(doc) {}

    // Fills `out` step by step and may throw halfway, so the caller should pass a scratch state.
    // Members are looked up by name, not by position.
    void Run(GameState& out) {
        const Object& root = ClassObject(doc_.rootId, GAME_STATE);
        const Object& time = ClassObject(Reference(root, "timeManagerSG"), TIME_MANAGER_SG);
        out.timeManagerSG.lastDateTimeTicks =
            static_cast<int64_t>(Bits(time, "lastDateTimeTicks", PrimitiveType::Int64));

        const Object& config = ClassObject(Reference(root, "playerConfigSG"), PLAYER_CONFIG_SG);
        out.playerConfigSG.coppaAccepted = Bool(config, "coppaAccepted");
        out.playerConfigSG.adsEnabled = Bool(config, "adsEnabled");
        out.playerConfigSG.loggedInPlayGames = Bool(config, "loggedInPlayGames");

        const Object& ads = ClassObject(Reference(root, "adsModuleSG"), ADS_MODULE_SG);
        const auto timerBits =
            static_cast<uint32_t>(Bits(ads, "currentTimerInterstitials", PrimitiveType::Single));
        // The value arrives as a raw bit pattern, so it is copied rather than converted:
        // 0x3F800000 must become 1.0, not 1065353216.
        std::memcpy(&out.adsModuleSG.currentTimerInterstitials, &timerBits, sizeof timerBits);

        const Object& progression =
            ClassObject(Reference(root, "playerProgressionSG"), PLAYER_PROGRESSION_SG);
        out.playerProgressionSG.lastLevelUnlockedID = Text(progression, "lastLevelUnlockedID");
        out.playerProgressionSG.levelsStateSG = LevelStates(progression);
    }

private:
    const Value& MemberOf(const Object& o, std::string_view member) {
        const Value* v = doc_.MemberValue(o, member);
        if (!v) Fail(std::string(doc_.ClassOf(o)->name) + " has no member " + std::string(member));
        return *v;
    }

    int32_t Reference(const Object& o, std::string_view member) {
        const Value& v = MemberOf(o, member);
        if (v.kind != Value::Kind::Reference) Fail("member " + std::string(member) + " is missing");
        return v.id;
    }

    const Object& Find(int32_t id) {
        const Object* o = doc_.Find(id);
        if (!o) Fail("reference to undefined object " + std::to_string(id));
        return *o;
    }

    // An instance of one of the game's classes, from the game's library. The list of level states
    // is a runtime class: matched by its name only, whatever library it names.
    const Object& ClassObject(int32_t id, std::string_view className, bool isList = false) {
        const Object& o = Find(id);
        const ClassInfo* info = doc_.ClassOf(o);
        bool nameOk =
            info && (isList ? info->name.starts_with(LEVEL_STATE_LIST_PREFIX) : info->name == className);
        if (!nameOk) Fail("object " + std::to_string(id) + " is not a " + std::string(className));
        if (!isList) {
            // A class marked as a system class has no library to look up, so it is refused here
            // even if its name matches.
            const std::string_view* lib = info->system ? nullptr : doc_.LibraryName(info->libraryId);
            if (!lib || !IsGameLibrary(*lib))
                Fail(std::string(className) + " does not come from the game's library");
        }
        return o;
    }

    // The stored type must match exactly; an Int32 where an Int64 is expected is an error and is
    // not widened.
    uint64_t Bits(const Object& o, std::string_view member, PrimitiveType type) {
        const Value& v = MemberOf(o, member);
        if (v.kind != Value::Kind::Primitive || v.primitive != type)
            Fail("member " + std::string(member) + " has the wrong type");
        return v.bits;
    }
    bool Bool(const Object& o, std::string_view member) {
        return Bits(o, member, PrimitiveType::Boolean) != 0;
    }
    int32_t Int32(const Object& o, std::string_view member) {
        // Narrowing to 32 unsigned bits first drops the upper half, then the sign is restored:
        // 0xFFFFFFFF becomes -1.
        return static_cast<int32_t>(static_cast<uint32_t>(Bits(o, member, PrimitiveType::Int32)));
    }

    // A null member gives no value, which stays distinct from an empty text. Anything else must
    // refer to a string object holding valid UTF-8.
    std::optional<std::string> Text(const Object& o, std::string_view member) {
        const Value& v = MemberOf(o, member);
        if (v.kind == Value::Kind::Null) return std::nullopt;
        if (v.kind != Value::Kind::Reference) Fail("member " + std::string(member) + " is not a text");
        const Object& s = Find(v.id);
        if (s.kind != Object::Kind::String) Fail("member " + std::string(member) + " is not a text");
        if (!IsValidUtf8(s.text)) Fail("member " + std::string(member) + " is not valid UTF-8");
        return std::string(s.text);
    }

    // Rebuilds the list from its three stored members: the slot array, the count in use and the
    // modification counter. Only the first `_size` slots are read; whatever lies beyond them adds
    // to the capacity alone.
    SavedList<GameState::LevelStateSG> LevelStates(const Object& progression) {
        const Object& list =
            ClassObject(Reference(progression, "levelsStateSG"), "list of level states", true);
        int32_t size = Int32(list, "_size");
        const Value* versionValue = doc_.MemberValue(list, "_version");
        // The counter is optional here: a missing or non-primitive one counts as 0 instead of
        // failing the load.
        int32_t version = versionValue && versionValue->kind == Value::Kind::Primitive
                              ? static_cast<int32_t>(static_cast<uint32_t>(versionValue->bits))
                              : 0;
        const Value& itemsValue = MemberOf(list, "_items");
        int32_t capacity = 0;
        const std::vector<std::pair<int32_t, Value>>* slots = nullptr;
        // A null array leaves the capacity at 0, so the size check below lets only an empty list
        // through and `slots` is not dereferenced while null.
        if (itemsValue.kind == Value::Kind::Reference) {
            const Object& items = Find(itemsValue.id);
            if (items.kind != Object::Kind::Array) Fail("the level states are not an array");
            capacity = items.length;
            slots = &items.slots;
        } else if (itemsValue.kind != Value::Kind::Null) {
            Fail("the level states are not an array");
        }
        // Must come before the reserve below, where a negative size would turn into a huge
        // unsigned one.
        if (size < 0 || size > capacity)
            Fail("list size " + std::to_string(size) + " does not fit its storage");
        // Slots are in index order, so the first `size` must be exactly 0..size-1.
        if (size > 0 && (slots->size() < static_cast<size_t>(size) || (*slots)[size - 1].first != size - 1))
            Fail("a level state within the list size is empty");

        // From here slots 0 to size-1 are known to be filled. With size 3, filled slots 0, 1 and 3
        // were refused because the third entry has index 3 instead of 2.
        std::vector<GameState::LevelStateSG> states;
        states.reserve(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i) {
            const Value& slot = (*slots)[static_cast<size_t>(i)].second;
            if (slot.kind != Value::Kind::Reference) Fail("a level state is not an object");
            const Object& s = ClassObject(slot.id, LEVEL_STATE_SG);
            states.push_back(
                {Int32(s, "levelNumber"), Int32(s, "starsCollected"), Bool(s, "passed"), Bool(s, "locked")});
        }
        // Capacity and counter are kept as read, so encoding the list again writes the same array
        // length and counter.
        return SavedList<GameState::LevelStateSG>::FromStored(std::move(states), capacity, version);
    }

    const Document& doc_;
};

}  // namespace

std::vector<uint8_t> SaveCodec::Encode(const GameState& state) {
    std::vector<uint8_t> out;
    Encode(state, out);
    return out;
}

void SaveCodec::Encode(const GameState& state, std::vector<uint8_t>& out) {
    const auto& progression = state.playerProgressionSG;
    const auto& list = progression.levelsStateSG;
    const int32_t n = list.size();
    const int32_t c = list.capacity();
    out.clear();
    // Each state after the first takes 24 bytes: 5 for its array reference, 9 for its record
    // header with two ids and 10 for its values. The reservation only saves reallocations; the
    // vector can still grow.
    out.reserve(1100 + static_cast<size_t>(n) * 24 +
                (progression.lastLevelUnlockedID ? progression.lastLevelUnlockedID->size() : 0));
    Writer w(out);

    w.Record(RecordType::SerializedStreamHeader);
    // The header holds the root object's id, the header id -1 and the format version 1.0.
    w.Int32(ROOT_ID);
    w.Int32(-1);
    w.Int32(1);
    w.Int32(0);

    w.Record(RecordType::BinaryLibrary);
    w.Int32(LIBRARY_ID);
    w.String(LIBRARY_NAME);

    ClassHeader(w, ROOT_ID, GAME_STATE,
                {"timeManagerSG", "playerConfigSG", "adsModuleSG", "playerProgressionSG"});
    // All member type bytes come first; the class name and library of each member follow in the
    // same order.
    for (int i = 0; i < 4; ++i) w.Type(BinaryType::Class);
    for (auto name : {TIME_MANAGER_SG, PLAYER_CONFIG_SG, ADS_MODULE_SG, PLAYER_PROGRESSION_SG}) {
        w.String(name);
        w.Int32(LIBRARY_ID);
    }
    w.Int32(LIBRARY_ID);
    // These refer forward to objects written further down under the same ids.
    for (int32_t id : {TIME_MANAGER_ID, PLAYER_CONFIG_ID, ADS_MODULE_ID, PLAYER_PROGRESSION_ID}) {
        w.Record(RecordType::MemberReference);
        w.Int32(id);
    }

    ClassHeader(w, TIME_MANAGER_ID, TIME_MANAGER_SG, {"lastDateTimeTicks"});
    w.Type(BinaryType::Primitive);
    w.Type(PrimitiveType::Int64);
    w.Int32(LIBRARY_ID);
    w.Int64(state.timeManagerSG.lastDateTimeTicks);

    ClassHeader(w, PLAYER_CONFIG_ID, PLAYER_CONFIG_SG, {"coppaAccepted", "adsEnabled", "loggedInPlayGames"});
    // Types are written in two passes, not member by member: three times Primitive, then three
    // times Boolean.
    for (int i = 0; i < 3; ++i) w.Type(BinaryType::Primitive);
    for (int i = 0; i < 3; ++i) w.Type(PrimitiveType::Boolean);
    w.Int32(LIBRARY_ID);
    w.Bool(state.playerConfigSG.coppaAccepted);
    w.Bool(state.playerConfigSG.adsEnabled);
    w.Bool(state.playerConfigSG.loggedInPlayGames);

    ClassHeader(w, ADS_MODULE_ID, ADS_MODULE_SG, {"currentTimerInterstitials"});
    w.Type(BinaryType::Primitive);
    w.Type(PrimitiveType::Single);
    w.Int32(LIBRARY_ID);
    w.Single(state.adsModuleSG.currentTimerInterstitials);

    ClassHeader(w, PLAYER_PROGRESSION_ID, PLAYER_PROGRESSION_SG, {"levelsStateSG", "lastLevelUnlockedID"});
    // Of these two member types only the runtime class needs a detail, its name. The text member
    // adds nothing, so a single string follows.
    w.Type(BinaryType::SystemClass);
    w.Type(BinaryType::String);
    w.String(LEVEL_STATE_LIST);
    w.Int32(LIBRARY_ID);
    w.Record(RecordType::MemberReference);
    w.Int32(LIST_ID);
    // An absent text takes no id, so every later object is numbered one lower.
    int32_t nextId = TEXT_ID;
    if (progression.lastLevelUnlockedID) {
        w.Record(RecordType::BinaryObjectString);
        w.Int32(nextId++);
        w.String(*progression.lastLevelUnlockedID);
    } else {
        w.Record(RecordType::ObjectNull);
    }
    // With a text, it takes id 8, the array 9 and the first state 10; without one, the array takes
    // 8 and the first state 9.
    const int32_t arrayId = nextId++;
    const int32_t firstStateId = nextId;

    // The list is a runtime class, so its record names no library of its own. That is why it is
    // written out here and not through ClassHeader, which uses the other record type.
    w.Record(RecordType::SystemClassWithMembersAndTypes);
    w.Int32(LIST_ID);
    w.String(LEVEL_STATE_LIST);
    w.Int32(3);
    w.String("_items");
    w.String("_size");
    w.String("_version");
    w.Type(BinaryType::Class);
    w.Type(BinaryType::Primitive);
    w.Type(BinaryType::Primitive);
    // Details follow in member order: element array name and library for `_items`, then one
    // primitive type each for `_size` and `_version`.
    w.String(LEVEL_STATE_SG_ARRAY);
    w.Int32(LIBRARY_ID);
    w.Type(PrimitiveType::Int32);
    w.Type(PrimitiveType::Int32);
    w.Record(RecordType::MemberReference);
    w.Int32(arrayId);
    w.Int32(n);
    w.Int32(list.version());

    w.Record(RecordType::BinaryArray);
    w.Int32(arrayId);
    w.Byte(static_cast<uint8_t>(BinaryArrayType::Single));
    w.Int32(1);
    // The array length is the capacity, not the number of states, so the slots written below must
    // add up to `c`.
    w.Int32(c);
    w.Type(BinaryType::Class);
    w.String(LEVEL_STATE_SG);
    w.Int32(LIBRARY_ID);
    // State ids run on without gaps from firstStateId, and the loop that writes the states must
    // number them the same way.
    for (int32_t i = 0; i < n; ++i) {
        w.Record(RecordType::MemberReference);
        w.Int32(firstStateId + i);
    }
    // Fills the unused slots: 5 states in a store of 8 leave a run of 3 empty ones.
    NullRun(w, int64_t{c} - n);

    for (int32_t i = 0; i < n; ++i) {
        // Only the first state spells out the member names and types. Each later one gives its own
        // id and then the first state's id, whose layout it shares.
        if (i == 0) {
            ClassHeader(w, firstStateId, LEVEL_STATE_SG,
                        {"levelNumber", "starsCollected", "passed", "locked"});
            for (int k = 0; k < 4; ++k) w.Type(BinaryType::Primitive);
            w.Type(PrimitiveType::Int32);
            w.Type(PrimitiveType::Int32);
            w.Type(PrimitiveType::Boolean);
            w.Type(PrimitiveType::Boolean);
            w.Int32(LIBRARY_ID);
        } else {
            w.Record(RecordType::ClassWithId);
            w.Int32(firstStateId + i);
            w.Int32(firstStateId);
        }
        LevelStateValues(w, list[i]);
    }

    w.Record(RecordType::MessageEnd);
}

// Works in two stages with separate error paths: Parse reports malformed bytes through its return
// value, Mapper reports a well-formed stream with the wrong content by throwing.
bool SaveCodec::Decode(std::span<const uint8_t> bytes, GameState& out, std::string* error) {
    Document doc;
    std::string why;
    if (!Parse(bytes, doc, why)) {
        if (error) *error = why;
        return false;
    }
    try {
        // Mapping into a local state keeps a failure halfway from leaving `out` partly
        // overwritten; the move happens only after Run has returned.
        GameState decoded;
        Mapper(doc).Run(decoded);
        out = std::move(decoded);
        return true;
    } catch (const DecodeFailure& f) {
        if (error) *error = f.what;
        return false;
    }
}

}  // namespace game
