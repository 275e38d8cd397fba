#pragma once
// The one engine header that exposes the JSON library: content loaders (levels, animators,
// settings) read files through JsonFile so that every error names the file and the field.
//
// JSON content (`engine/core/json.*`): a number the library cannot hold (`1e400`), one that does not
// fit the float or int it is read as (`1e39`, `2147483648`), or any non-finite value is refused with
// the file and the field, like every other content error.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

using Json = nlohmann::json;

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A view of one JSON value with the path that leads to it, for error messages.
class JsonField {
public:
    JsonField(const Json& value, std::string file, std::string path)
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    const Json& raw() const { return *value_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }

    bool Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }
    JsonField operator[](const std::string& key) const;  // required member
    JsonField operator[](size_t index) const;            // required element
    size_t size() const;                                 // array length (throws if not an array)

    float Float() const;
    int Int() const;
    bool Bool() const;
    std::string String() const;
    Vector3 Vec() const;   // [x, y] or [x, y, z]
    Color Colour() const;  // [r, g, b] or [r, g, b, a], 0..1

    float Float(const std::string& key, float fallback) const {
        return Has(key) ? (*this)[key].Float() : fallback;
    }
    int Int(const std::string& key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
    bool Bool(const std::string& key, bool fallback) const {
        return Has(key) ? (*this)[key].Bool() : fallback;
    }
    std::string String(const std::string& key, const std::string& fallback) const {
        return Has(key) ? (*this)[key].String() : fallback;
    }

    [[noreturn]] void Fail(const std::string& what) const;

private:
    const Json* value_;
    std::string file_;
    std::string path_;
};

// Parses a whole file; throws ContentError naming the file on unreadable or malformed JSON, on a
// file (or text) over MAX_BYTES, and on a key written twice in one object (naming the key).
class JsonFile {
public:
    // The largest content shipped is a few kilobytes; a replay recorded at 60 points a second
    // (about 15 bytes each) stays under this for some twenty minutes of drawing. Bounded, a file's
    // parse needs some ten times its size in memory.
    static constexpr size_t MAX_BYTES = size_t{1} << 20;

    explicit JsonFile(const std::string& path);
    JsonFile(const std::string& name, const std::string& text);  // for tests and generated content
    JsonField root() const { return JsonField(doc_, name_, ""); }
    const Json& doc() const { return doc_; }

private:
    std::string name_;
    Json doc_;
};

}  // namespace engine
