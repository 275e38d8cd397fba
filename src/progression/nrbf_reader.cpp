/*
 * Turns the byte stream into the flat tables of a Document in one forward pass, then answers
 * lookups on them. Parse runs a Parser whose Run loop hands each top-level record to ReadObject or
 * ReadLibrary; values that hold inline records come back to ReadObject through ReadSlot. Objects
 * refer to each other by id, and ids are not resolved while parsing, so a reference may point
 * forwards or to nothing. Find and LibraryName use binary search and rely on the sorting at the
 * end of Run.
 */
#include "src/progression/nrbf_reader.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace game::nrbf {

namespace {

// Thrown from any depth of the parser and caught in Parse, which turns it into the error text and
// a false result.
struct ParseFailure {
    std::string what;
    size_t offset;
};

// Bounds the recursion from ReadObject through ReadClass or ReadArray and ReadSlot back to
// ReadObject, so that deep nesting in the input cannot exhaust the stack. The 65th level fails.
constexpr int MAX_DEPTH = 64;  // inline records nested in member values

}  // namespace

class Parser {
public:
    Parser(std::span<const uint8_t> bytes, Document& doc) : bytes_(bytes), doc_(doc) {}

    // Reads the header, then records until MessageEnd; a stream that stops before it fails as
    // truncated.
    void Run() {
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("not a serialization header");
        // Stored without a check that such an object exists, so looking up the root can still give
        // null.
        doc_.rootId = I32();
        (void)I32();  // header id
        int32_t major = I32();
        int32_t minor = I32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        for (;;) {
            size_t at = pos_;
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                ReadObject(type);
            } else {
                FailAt(at, "unexpected record " + std::to_string(static_cast<int>(type)));
            }
        }
        // Sorting waits until all records are in, since ids may come in any order. It serves the
        // binary search in Find and also puts equal ids side by side, so comparing neighbours
        // finds every duplicate.
        auto& index = doc_.index_;
        std::sort(index.begin(), index.end());
        for (size_t i = 1; i < index.size(); ++i)
            if (index[i].first == index[i - 1].first)
                Fail("object id " + std::to_string(index[i].first) + " used twice");
        auto& libs = doc_.libraries_;
        std::sort(libs.begin(), libs.end());
        for (size_t i = 1; i < libs.size(); ++i)
            if (libs[i].first == libs[i - 1].first)
                Fail("library id " + std::to_string(libs[i].first) + " used twice");
    }

private:
    // A member or array slot: one value, or a run of empty slots (arrays only).
    struct Slot {
        // Stays Null unless ReadSlot fills it; with nullRun above 0 it carries no meaning.
        Value value;
        int64_t nullRun = 0;
    };

    static bool IsObjectRecord(RecordType t) {
        return t == RecordType::ClassWithId || t == RecordType::SystemClassWithMembersAndTypes ||
               t == RecordType::ClassWithMembersAndTypes || t == RecordType::BinaryObjectString ||
               t == RecordType::BinaryArray;
    }

    [[noreturn]] void Fail(const std::string& what) const { throw ParseFailure{what, pos_}; }
    [[noreturn]] void FailAt(size_t at, const std::string& what) const { throw ParseFailure{what, at}; }

    size_t Remaining() const { return bytes_.size() - pos_; }
    // Every read goes through here. Comparing with the remainder, instead of adding n to the
    // position, keeps a huge n from wrapping round the check.
    const uint8_t* Take(size_t n) {
        if (n > Remaining()) Fail("truncated");
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }
    // Builds the value byte by byte, whatever the machine's byte order: 2C 01 gives 0x2C + (0x01
    // << 8) = 300.
    uint64_t Uint(size_t n) {
        const uint8_t* p = Take(n);
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= uint64_t{p[i]} << (8 * i);
        return v;
    }
    uint8_t U8() { return static_cast<uint8_t>(Uint(1)); }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Uint(4))); }

    // The length comes in 7-bit groups, low group first, with the top bit set while more follow:
    // AC 02 gives 44 + (2 << 7) = 300. The result is a view into the input, not a copy.
    std::string_view LengthPrefixedString() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = U8();
            // The fifth byte may add only three bits, which keeps the length within 31 bits. The
            // mask covers the continuation bit too, so the loop ends here at the latest.
            if (shift == 28 && (b & 0xF8) != 0) Fail("string length out of range");
            length |= uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) break;
        }
        const uint8_t* p = Take(length);
        return {reinterpret_cast<const char*>(p), length};
    }

    // Reads a count and rejects it unless the remaining bytes could hold that many entries of the
    // smallest size. The product is taken in 64 bits so that it cannot overflow.
    int32_t Count(size_t minBytesEach, const char* what) {
        int32_t n = I32();
        if (n < 0 || static_cast<uint64_t>(n) * minBytesEach > Remaining())
            Fail(std::string(what) + " out of range");
        return n;
    }

    // Rejects 17 and 18 as well, although the enum names them, because Primitive has no way to
    // read them.
    PrimitiveType PrimitiveTypeCode() {
        uint8_t t = U8();
        if (t < 1 || t == 4 || t > 16) Fail("bad primitive type " + std::to_string(t));
        return static_cast<PrimitiveType>(t);
    }

    // The width must match the type exactly, since a wrong one would shift every later read.
    // Signed values and floats are kept as raw bits for the user of the Value to convert.
    Value Primitive(PrimitiveType t) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = t;
        switch (t) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                v.bits = Uint(1);
                break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                v.bits = Uint(2);
                break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                v.bits = Uint(4);
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                v.bits = Uint(8);
                break;
            case PrimitiveType::Char: {  // one UTF-8 character; its length comes from the lead byte
                uint8_t lead = U8();
                size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
                // Only the lead byte is kept, so bits equals the character for ASCII alone; the
                // rest is skipped to stay in step with the stream.
                v.bits = lead;
                Take(more);
                break;
            }
            case PrimitiveType::Decimal:
                (void)LengthPrefixedString();
                break;  // kept as text; unused
            default:
                Fail("bad primitive type");
        }
        return v;
    }

    // The extra type information that follows the type codes, for the kinds that have one.
    void ReadTypeInfo(Member& m) {
        switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                m.primitive = PrimitiveTypeCode();
                break;
            case BinaryType::SystemClass:
                m.className = LengthPrefixedString();
                break;
            case BinaryType::Class:
                m.className = LengthPrefixedString();
                m.libraryId = I32();
                break;
            // The other kinds have no extra bytes in the stream.
            default:
                break;
        }
    }

    BinaryType BinaryTypeCode() {
        uint8_t t = U8();
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("bad member type " + std::to_string(t));
        return static_cast<BinaryType>(t);
    }

    void ReadLibrary() {
        int32_t id = I32();
        // A repeated id is accepted here and rejected at the end of Run.
        doc_.libraries_.emplace_back(id, LengthPrefixedString());
    }

    // An object record whose type byte has been read; returns its id.
    int32_t ReadObject(RecordType type) {
        if (++depth_ > MAX_DEPTH) Fail("records nested too deeply");
        int32_t id = 0;
        switch (type) {
            case RecordType::BinaryObjectString:
                id = ReadString();
                break;
            case RecordType::BinaryArray:
                id = ReadArray();
                break;
            default:
                id = ReadClass(type);
                break;
        }
        --depth_;
        return id;
    }

    int32_t ReadString() {
        Object o;
        o.kind = Object::Kind::String;
        o.id = I32();
        o.text = LengthPrefixedString();
        return Register(std::move(o));
    }

    // A ClassWithId record borrows the layout of an earlier one; the other kinds define their own
    // layout first. The member values follow in both cases.
    int32_t ReadClass(RecordType type) {
        Object o;
        o.kind = Object::Kind::Class;
        o.id = I32();
        if (type == RecordType::ClassWithId) {
            int32_t metadataId = I32();
            // Only records that carry a layout are listed, so the id must name such a record,
            // already read, and not another ClassWithId.
            auto it = classByObject_.find(metadataId);
            if (it == classByObject_.end())
                Fail("class metadata " + std::to_string(metadataId) + " not defined");
            o.classIndex = it->second;
        } else {
            ClassInfo info;
            info.system = type == RecordType::SystemClassWithMembersAndTypes;
            info.name = LengthPrefixedString();
            int32_t count = Count(2, "member count");  // a name and a type byte each, at least
            info.memberCount = static_cast<uint32_t>(count);
            info.firstMember = static_cast<uint32_t>(doc_.members_.size());
            auto& members = doc_.members_;
            // The stream holds three blocks, not one entry per member: all names, then all type
            // codes, then the extra information. Two members thus read as name, name, type, type,
            // info, info, which needs three passes.
            for (int32_t i = 0; i < count; ++i) {
                Member m;
                m.name = LengthPrefixedString();
                members.push_back(m);
            }
            for (uint32_t i = 0; i < info.memberCount; ++i)
                members[info.firstMember + i].type = BinaryTypeCode();
            for (uint32_t i = 0; i < info.memberCount; ++i) ReadTypeInfo(members[info.firstMember + i]);
            if (!info.system) info.libraryId = I32();
            o.classIndex = static_cast<uint32_t>(doc_.classes_.size());
            doc_.classes_.push_back(info);
            // Listed before the values are read, so that a record nested in them can already use
            // this layout.
            if (!classByObject_.emplace(o.id, o.classIndex).second)
                Fail("object id " + std::to_string(o.id) + " used twice");
        }
        // Copied because nested records can add classes and move the vector's storage.
        const ClassInfo info = doc_.classes_[o.classIndex];
        // Matters most for ClassWithId, which takes 9 bytes yet would reserve a value for every
        // member of its class.
        if (info.memberCount > Remaining()) Fail("truncated");  // every value takes a byte at least
        o.firstValue = static_cast<uint32_t>(doc_.values_.size());
        // The whole block is reserved before any value is read. Nested records then append theirs
        // behind it, and the values of this object stay contiguous from firstValue.
        doc_.values_.resize(doc_.values_.size() + info.memberCount);
        for (uint32_t i = 0; i < info.memberCount; ++i) {
            const Member m = doc_.members_[info.firstMember + i];  // copied: nested records may add members
            Value v;
            // A primitive member is stored bare, as its type is known from the layout; any other
            // value starts with a record type byte.
            if (m.type == BinaryType::Primitive) {
                v = Primitive(m.primitive);
            } else {
                Slot s = ReadSlot();
                if (s.nullRun > 0) Fail("run of nulls outside an array");
                v = s.value;
            }
            // Indexed afresh each time, because reading the value may have grown the vector and
            // moved it.
            doc_.values_[o.firstValue + i] = v;
        }
        return Register(std::move(o));
    }

    int32_t ReadArray() {
        Object o;
        o.kind = Object::Kind::Array;
        o.id = I32();
        if (U8() != static_cast<uint8_t>(BinaryArrayType::Single))
            Fail("only single-dimension arrays are supported");
        if (I32() != 1) Fail("array rank must be 1");
        o.length = I32();
        if (o.length < 0) Fail("negative array length");
        o.element.type = BinaryTypeCode();
        ReadTypeInfo(o.element);
        // Their elements are stored bare, without the record type bytes that ReadSlot expects.
        if (o.element.type == BinaryType::Primitive) Fail("arrays of primitives are not supported");
        // The length only limits the index and allocates nothing. With length 5, a reference, a
        // run of 3 nulls and a reference store slots 0 and 4.
        for (int64_t i = 0; i < o.length;) {
            Slot s = ReadSlot();
            if (s.nullRun > 0) {
                if (s.nullRun > o.length - i) Fail("run of nulls past the end of the array");
                i += s.nullRun;
                continue;
            }
            // Nulls are left out, so an index missing from slots means an empty slot.
            if (s.value.kind != Value::Kind::Null) o.slots.emplace_back(static_cast<int32_t>(i), s.value);
            ++i;
        }
        return Register(std::move(o));
    }

    // Loops because a library record may stand before the value it belongs to; it is stored and
    // the next record read.
    Slot ReadSlot() {
        for (;;) {
            size_t at = pos_;
            auto type = static_cast<RecordType>(U8());
            Slot s;
            switch (type) {
                case RecordType::MemberReference:
                    s.value.kind = Value::Kind::Reference;
                    s.value.id = I32();
                    return s;
                case RecordType::ObjectNull:
                    return s;
                case RecordType::ObjectNullMultiple256:
                    s.nullRun = U8();
                    break;
                case RecordType::ObjectNullMultiple:
                    s.nullRun = I32();
                    break;
                case RecordType::MemberPrimitiveTyped: {
                    PrimitiveType t = PrimitiveTypeCode();
                    s.value = Primitive(t);
                    return s;
                }
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                default:
                    if (!IsObjectRecord(type))
                        FailAt(at, "unexpected record " + std::to_string(static_cast<int>(type)));
                    s.value.kind = Value::Kind::Reference;
                    // The nested object goes into the document's table like any other, and the
                    // slot keeps just its id.
                    s.value.id = ReadObject(type);
                    return s;
            }
            // A zero or negative count would otherwise pass for one plain null, since the callers
            // test for nullRun above 0.
            if (s.nullRun < 1) FailAt(at, "empty run of nulls");
            return s;
        }
    }

    // Called once an object is complete, so nested objects get earlier positions than the one
    // around them. The index stays unsorted until Run ends.
    int32_t Register(Object&& o) {
        int32_t id = o.id;
        doc_.index_.emplace_back(id, static_cast<uint32_t>(doc_.objects_.size()));
        doc_.objects_.push_back(std::move(o));
        return id;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    Document& doc_;
    int depth_ = 0;
    std::unordered_map<int32_t, uint32_t> classByObject_;  // ids of records that define a class
};

// Clears the document both before the run and after a failure, so the caller gets a full result or
// an empty one. The error text is left untouched on success.
bool Parse(std::span<const uint8_t> bytes, Document& out, std::string& error) {
    out = Document();
    try {
        Parser(bytes, out).Run();
        return true;
    } catch (const ParseFailure& f) {
        error = f.what + " at byte " + std::to_string(f.offset);
        out = Document();
        return false;
    }
}

const Object* Document::Find(int32_t id) const {
    // Position 0 sorts before or equal to any entry with this id, so the search lands on the entry
    // if there is one.
    auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(id, uint32_t{0}));
    if (it == index_.end() || it->first != id) return nullptr;
    return &objects_[it->second];
}

const ClassInfo* Document::ClassOf(const Object& object) const {
    return object.kind == Object::Kind::Class ? &classes_[object.classIndex] : nullptr;
}

std::span<const Member> Document::MembersOf(const ClassInfo& info) const {
    return {members_.data() + info.firstMember, info.memberCount};
}

// Scans the members in stream order, and the first match wins if a name occurs twice. The nth
// member's value lies n places after firstValue.
const Value* Document::MemberValue(const Object& object, std::string_view name) const {
    const ClassInfo* info = ClassOf(object);
    if (!info) return nullptr;
    for (uint32_t i = 0; i < info->memberCount; ++i)
        if (members_[info->firstMember + i].name == name) return &values_[object.firstValue + i];
    return nullptr;
}

const std::string_view* Document::LibraryName(int32_t id) const {
    auto it = std::lower_bound(libraries_.begin(), libraries_.end(), id,
                               [](const auto& entry, int32_t key) { return entry.first < key; });
    if (it == libraries_.end() || it->first != id) return nullptr;
    return &it->second;
}

}  // namespace game::nrbf
