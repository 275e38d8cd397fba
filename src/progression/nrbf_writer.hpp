#pragma once
// Appends MS-NRBF primitive fields to a byte buffer.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "src/progression/nrbf_format.hpp"

namespace game::nrbf {

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    void Byte(uint8_t v) { out_.push_back(v); }
    void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
    void Type(BinaryType t) { Byte(static_cast<uint8_t>(t)); }
    void Type(PrimitiveType t) { Byte(static_cast<uint8_t>(t)); }
    void Bool(bool v) { Byte(v ? 1 : 0); }
    void Int32(int32_t v) { Raw(&v, 4); }
    void Int64(int64_t v) { Raw(&v, 8); }
    void Single(float v) { Raw(&v, 4); }
    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first, then the bytes.
    void String(std::string_view utf8);

private:
    void Raw(const void* p, size_t n) {
        static_assert(std::endian::native == std::endian::little);
        const auto* b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    std::vector<uint8_t>& out_;
};

}  // namespace game::nrbf
