/*
 * Checks a typed name by its code points and returns either the cleaned name or a message for the
 * player. The text is first composed to NFC, then trimmed of spaces, checked character by
 * character, measured, and encoded back to UTF-8. Because the characters are checked before the
 * length, a short name with a forbidden sign gets the message about the sign.
 */
#include "engine/sdk/player_name.hpp"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {

namespace {

constexpr const char* ONLY_ALLOWED = "Use only letters, digits and spaces.";
constexpr const char* ONE_SPACE = "Use one space between words.";
// The 3 here and the 16 below are written out, so they must be changed together with
// MIN_CHARACTERS and MAX_CHARACTERS.
constexpr const char* TOO_SHORT = "Use at least 3 letters or digits.";
constexpr const char* TOO_LONG = "Use at most 16 letters, digits and spaces.";

// The code points of valid UTF-8 without NUL, composed; false for anything else.
bool Composed(const std::string& text, std::vector<int32_t>& out) {
    // utf8proc_NFC reads up to the first NUL, so anything behind one would go unchecked.
    if (text.find('\0') != std::string::npos) return false;
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> nfc(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str())), &std::free);
    if (!nfc) return false;
    const utf8proc_uint8_t* at = nfc.get();
    while (*at) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(at, -1, &c);
        if (n <= 0) return false;
        out.push_back(c);
        at += n;
    }
    return true;
}

// Relies on utf8proc numbering its letter categories consecutively, LU to LO; IsMark does the same
// with MN to ME.
bool IsLetter(utf8proc_category_t c) {
    return c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO;
}

bool IsMark(utf8proc_category_t c) {
    return c >= UTF8PROC_CATEGORY_MN && c <= UTF8PROC_CATEGORY_ME;
}

std::string Encode(const std::vector<int32_t>& points, size_t first, size_t last) {
    std::string out;
    // A code point takes at most four bytes in UTF-8.
    utf8proc_uint8_t buffer[4];
    for (size_t i = first; i < last; ++i)
        out.append(reinterpret_cast<const char*>(buffer),
                   static_cast<size_t>(utf8proc_encode_char(points[i], buffer)));
    return out;
}

}  // namespace

PlayerNameCheck PlayerName::Check(const std::string& typed) {
    std::vector<int32_t> points;
    if (!Composed(typed, points)) return {{}, ONLY_ALLOWED};
    size_t first = 0, last = points.size();
    while (first < last && points[first] == ' ') ++first;
    while (last > first && points[last - 1] == ' ') --last;

    bool afterLetter = false;  // a mark may follow a letter, or a mark that followed one
    for (size_t i = first; i < last; ++i) {
        const int32_t c = points[i];
        if (c == ' ') {
            // Trimming guarantees that the first character is not a space, so i - 1 stays within
            // the name.
            if (points[i - 1] == ' ') return {{}, ONE_SPACE};
            afterLetter = false;
            continue;
        }
        const utf8proc_category_t category = utf8proc_category(c);
        // afterLetter stays true, so several marks may follow one letter. A mark at the start, or
        // after a space or digit, falls through to the refusal.
        if (IsMark(category) && afterLetter) continue;
        if (IsLetter(category)) {
            afterLetter = true;
            continue;
        }
        if (category == UTF8PROC_CATEGORY_ND) {
            afterLetter = false;
            continue;
        }
        return {{}, ONLY_ALLOWED};
    }
    // Counts code points, inner spaces included: "a b" is 3. An accent that composes with its
    // letter adds nothing, while a mark that stays separate takes one of the 16. Empty or
    // all-space input has length 0 and is too short.
    const size_t length = last - first;
    if (length < MIN_CHARACTERS) return {{}, TOO_SHORT};
    if (length > MAX_CHARACTERS) return {{}, TOO_LONG};
    return {Encode(points, first, last), {}};
}

}  // namespace engine
