/*
 * Encodes string lengths the way the reader's LengthPrefixedString decodes them: 300 is written as
 * AC 02.
 */
#include "src/progression/nrbf_writer.hpp"

namespace game::nrbf {

void Writer::String(std::string_view utf8) {
    auto n = static_cast<uint32_t>(utf8.size());
    while (n >= 0x80) {
        Byte(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    Byte(static_cast<uint8_t>(n));
    out_.insert(out_.end(), utf8.begin(), utf8.end());
}

}  // namespace game::nrbf
