/*
 * Turns JSON text into a document and reads typed values from it, reporting failures as
 * ContentError. A JsonFile built from a path goes through ReadBounded and then Parse; one built
 * from text starts at Parse. Parse lets the library build the document, then runs PathTracker over
 * the same text to find repeated keys or the place of a refused number. From the root, each
 * JsonField index step extends the path that Fail prints. Fields point into the JsonFile's
 * document, so that file must outlive them.
 */
#include "engine/core/json.hpp"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <vector>

namespace engine {

namespace {

// Follows keys and indices while the library parses, so that a value it refuses (a number too
// large for a double) or a key written twice in one object can be named by its field.
class PathTracker : public nlohmann::json_sax<Json> {
public:
    std::string failedPath;
    bool duplicateKey = false;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& k) override {
        levels_.back().key = k;
        // insert reports false for a key already in this object's set. Returning false stops the
        // parse there, so the path ends at the second occurrence.
        if (levels_.back().keys.insert(k).second) return true;
        duplicateKey = true;
        failedPath = Path();
        return false;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    // The library also reports an unrepresentable number here, before Value has counted it, so the
    // index still points at it: in {"a":[1,1e400]} the path is a[1].
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        failedPath = Path();
        return false;
    }

private:
    // One open object or array. The index counts finished elements, which makes it the position of
    // the one being read.
    struct Level {
        bool array;
        size_t index = 0;
        std::string key;
        std::set<std::string> keys;  // of an object, those seen so far
    };
    std::string Path() const {
        std::string path;
        // The dot is left out at the start and before an index: key a, element 0, key b gives
        // a[0].b.
        for (const Level& l : levels_)
            path += l.array ? "[" + std::to_string(l.index) + "]" : (path.empty() ? l.key : "." + l.key);
        return path;
    }
    bool Value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    bool Open(bool array) {
        levels_.push_back({array, 0, {}, {}});
        return true;
    }
    bool Close() {
        // A closed container is itself a value of the level around it, so after the pop the outer
        // array's index must advance. Closing the root leaves no level, which Value allows for.
        levels_.pop_back();
        return Value();
    }
    std::vector<Level> levels_;
};

[[noreturn]] void RefuseSize(const std::string& name) {
    throw ContentError(name + ": larger than the " + std::to_string(JsonFile::MAX_BYTES) +
                       " bytes a content or replay file may have");
}

Json Parse(const std::string& name, const std::string& text) {
    // Text handed in directly has not been through ReadBounded, so the limit is checked here too.
    if (text.size() > JsonFile::MAX_BYTES) RefuseSize(name);
    Json doc;
    try {
        // parse_error derives from the library's exception type, so its handler has to come first.
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ContentError(name + ": malformed JSON: " + e.what());
    } catch (const Json::exception&) {
        // Well-formed, but a number the library cannot hold: find where it was.
        PathTracker tracker;
        Json::sax_parse(text, &tracker);
        // The empty Json is only a placeholder, as Fail uses just the name and path. A repeated
        // key ahead of the bad number stops the tracker first, hence the two messages.
        JsonField(Json(), name, tracker.failedPath)
            .Fail(tracker.duplicateKey ? "written twice in one object" : "number out of range");
    }
    // The library keeps the last of a key written twice; a file that says two things is refused.
    PathTracker tracker;
    // Every accepted document is thus parsed twice; the first pass alone would hide a repeated
    // key.
    Json::sax_parse(text, &tracker);
    if (tracker.duplicateKey) JsonField(Json(), name, tracker.failedPath).Fail("written twice in one object");
    return doc;
}

// The whole file, refused as soon as it proves larger than a JSON file may be (unread when its
// size says so; a pipe or a file still growing is caught by the count).
std::string ReadBounded(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": cannot be read");
    std::error_code ec;
    // The error_code overload does not throw: where no size can be had, reading goes on and the
    // running count enforces the limit.
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > JsonFile::MAX_BYTES) RefuseSize(path);
    std::string text;
    if (!ec) text.reserve(static_cast<size_t>(size));
    char chunk[1 << 16];
    // The last read usually falls short and sets the fail state, yet gcount still holds its bytes,
    // so the loop tests the count. A file of 100000 bytes arrives as 65536, then 34464, then 0.
    while (in.read(chunk, sizeof chunk), in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > JsonFile::MAX_BYTES) RefuseSize(path);
    }
    // Reaching the end also sets failbit, so only badbit marks a real read error.
    if (in.bad()) throw ContentError(path + ": cannot be read");
    return text;
}

}  // namespace

void JsonField::Fail(const std::string& what) const {
    throw ContentError(file_ + ": field '" + (path_.empty() ? std::string("(root)") : path_) + "': " + what);
}

JsonField JsonField::operator[](const std::string& key) const {
    if (!value_->is_object()) Fail("expected an object");
    auto it = value_->find(key);
    std::string p = path_.empty() ? key : path_ + "." + key;
    // Fails through a field carrying the child's path, so the message names the missing member and
    // not its parent.
    if (it == value_->end()) JsonField(*value_, file_, p).Fail("missing");
    return JsonField(*it, file_, p);
}

JsonField JsonField::operator[](size_t index) const {
    if (!value_->is_array()) Fail("expected an array");
    std::string p = path_ + "[" + std::to_string(index) + "]";
    // Checked first because the library's const array indexing does no bounds check of its own.
    if (index >= value_->size()) JsonField(*value_, file_, p).Fail("missing");
    return JsonField((*value_)[index], file_, p);
}

size_t JsonField::size() const {
    // The library's size() gives 1 for a plain number or string, so without this check a scalar
    // would pass as a one-element array.
    if (!value_->is_array()) Fail("expected an array");
    return value_->size();
}

float JsonField::Float() const {
    if (!value_->is_number()) Fail("expected a number");
    const double v = value_->get<double>();
    // Compared as a double, before narrowing: 1e39 exceeds the float maximum of about 3.4e38 and
    // is refused.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(v);
}
int JsonField::Int() const {
    // Judged by how the number is written: 3.0 is stored as a float and refused.
    if (!value_->is_number_integer()) Fail("expected an integer");
    // The library keeps non-negative integers as unsigned, so each kind is compared in its own
    // type. Otherwise 4294967295 could wrap to -1 instead of failing.
    const bool fits = value_->is_number_unsigned()
                          ? value_->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                          : value_->get<int64_t>() >= INT_MIN && value_->get<int64_t>() <= INT_MAX;
    if (!fits) Fail("number out of range");
    return value_->get<int>();
}
bool JsonField::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}
std::string JsonField::String() const {
    if (!value_->is_string()) Fail("expected a string");
    return value_->get<std::string>();
}
Vector3 JsonField::Vec() const {
    if (!value_->is_array() || value_->size() < 2 || value_->size() > 3) Fail("expected [x, y] or [x, y, z]");
    // Elements go through operator[], so a bad one is reported with its index, such as pos[1]. Two
    // elements leave z at 0.
    Vector3 v{(*this)[0].Float(), (*this)[1].Float(), 0};
    if (value_->size() == 3) v.z = (*this)[2].Float();
    return v;
}
Color JsonField::Colour() const {
    if (!value_->is_array() || value_->size() < 3 || value_->size() > 4)
        Fail("expected [r, g, b] or [r, g, b, a]");
    Color c{(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float(), 1};
    if (value_->size() == 4) c.a = (*this)[3].Float();
    // Alpha is checked too, and the error names the whole colour rather than the component.
    for (float f : {c.r, c.g, c.b, c.a})
        if (f < 0 || f > 1) Fail("colour components must lie in 0..1");
    return c;
}

JsonFile::JsonFile(const std::string& path) : name_(path), doc_(Parse(path, ReadBounded(path))) {}

// The name serves only for error messages; no file is opened.
JsonFile::JsonFile(const std::string& name, const std::string& text) : name_(name), doc_(Parse(name, text)) {}

}  // namespace engine
