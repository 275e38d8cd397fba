#pragma once
// Parses an MS-NRBF stream into a flat table of objects, without knowing the classes in it.
// Tolerant of any record order and id numbering the format allows; bounded against hostile
// input: it never reads past the buffer and never allocates more than the bytes read justify
// (a length field only ever becomes a number, never a buffer of that size).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/progression/nrbf_format.hpp"

namespace game::nrbf {

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;
    uint64_t bits = 0;  // fixed-size primitives: the little-endian value, zero-extended
    int32_t id = 0;     // Reference: the object it points to (inline records are referenced too)
};

struct Member {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string_view className;                     // SystemClass and Class
    int32_t libraryId = 0;                          // Class
};

struct ClassInfo {
    std::string_view name;
    bool system = false;
    int32_t libraryId = 0;  // none for system classes
    uint32_t firstMember = 0;
    uint32_t memberCount = 0;
};

struct Object {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    uint32_t classIndex = 0;                       // Class
    uint32_t firstValue = 0;                       // Class: one value per member from here
    std::string_view text;                         // String: raw UTF-8 bytes
    int32_t length = 0;                            // Array: number of slots
    Member element;                                // Array: element type
    std::vector<std::pair<int32_t, Value>> slots;  // Array: the non-null slots with their index
};

class Document {
public:
    int32_t rootId = 0;

    const Object* Find(int32_t id) const;
    const ClassInfo* ClassOf(const Object& object) const;  // null unless a class instance
    std::span<const Member> MembersOf(const ClassInfo& info) const;
    // The value of the member called `name` of a class instance; null when it has none.
    const Value* MemberValue(const Object& object, std::string_view name) const;
    // Null when no library has that id.
    const std::string_view* LibraryName(int32_t id) const;

private:
    friend class Parser;
    std::vector<ClassInfo> classes_;
    std::vector<Member> members_;
    std::vector<Value> values_;
    std::vector<Object> objects_;
    std::vector<std::pair<int32_t, uint32_t>> index_;              // (object id, position), sorted by id
    std::vector<std::pair<int32_t, std::string_view>> libraries_;  // sorted by id
};

// Parses the header, the records and the closing MessageEnd; bytes after it are ignored.
// Views in `out` point into `bytes`, which must outlive it. On failure `error` says why and where.
bool Parse(std::span<const uint8_t> bytes, Document& out, std::string& error);

}  // namespace game::nrbf
