/*
 * Reads JSON while carrying the file name and the path of each value, so that a failed check
 * throws a ContentError saying where the problem lies. JsonFile parses the text and keeps the
 * document. Starting from its root field, each [] step returns a new field with a longer path, and
 * the typed getters check the kind of value before converting it. Fields only point into the
 * document, so the JsonFile must outlive them.
 */
#include "engine/core/json.hpp"

#include <fstream>
#include <sstream>

namespace engine {

void JsonField::Fail(const std::string& what) const {
    throw ContentError(file_ + ": field '" + (path_.empty() ? std::string("(root)") : path_) + "': " + what);
}

JsonField JsonField::operator[](const std::string& key) const {
    if (!value_->is_object()) Fail("expected an object");
    auto it = value_->find(key);
    // The root has an empty path, so no dot is put before the first key: "a" and then "b" gives
    // "a.b".
    std::string p = path_.empty() ? key : path_ + "." + key;
    // The temporary field carries the extended path, so the message names the missing member and
    // not its parent. Fail throws, so the end iterator is never dereferenced below.
    if (it == value_->end()) JsonField(*value_, file_, p).Fail("missing");
    return JsonField(*it, file_, p);
}

JsonField JsonField::operator[](size_t index) const {
    if (!value_->is_array()) Fail("expected an array");
    // Indices are appended without a dot, giving paths such as "points[2].x".
    std::string p = path_ + "[" + std::to_string(index) + "]";
    if (index >= value_->size()) JsonField(*value_, file_, p).Fail("missing");
    return JsonField((*value_)[index], file_, p);
}

size_t JsonField::size() const {
    if (!value_->is_array()) Fail("expected an array");
    return value_->size();
}

float JsonField::Float() const {
    // Integers pass this check as well, so both 2 and 2.5 are accepted.
    if (!value_->is_number()) Fail("expected a number");
    return value_->get<float>();
}
int JsonField::Int() const {
    // The test is on how the number was written: 3 passes, while 3.0 is parsed as floating point
    // and refused.
    if (!value_->is_number_integer()) Fail("expected an integer");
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
    // Elements are read through operator[], so a wrong kind is reported at its own index, such as
    // "pos[1]".
    Vector3 v{(*this)[0].Float(), (*this)[1].Float(), 0};
    if (value_->size() == 3) v.z = (*this)[2].Float();
    return v;
}
Color JsonField::Colour() const {
    if (!value_->is_array() || value_->size() < 3 || value_->size() > 4)
        Fail("expected [r, g, b] or [r, g, b, a]");
    // Three components give an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    Color c{(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float(), 1};
    if (value_->size() == 4) c.a = (*this)[3].Float();
    for (float f : {c.r, c.g, c.b, c.a})
        if (f < 0 || f > 1) Fail("colour components must lie in 0..1");
    return c;
}

JsonFile::JsonFile(const std::string& path) : name_(path) {
    std::ifstream in(path);
    // Checked before parsing, so an unreadable file is not reported as malformed JSON.
    if (!in) throw ContentError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        doc_ = Json::parse(ss.str());
    } catch (const Json::exception& e) {  // parse errors, and numbers too large for a double
        throw ContentError(path + ": malformed JSON: " + e.what());
    }
}

// No file is opened here; the name serves only to label error messages.
JsonFile::JsonFile(const std::string& name, const std::string& text) : name_(name) {
    try {
        doc_ = Json::parse(text);
    } catch (const Json::exception& e) {
        throw ContentError(name + ": malformed JSON: " + e.what());
    }
}

}  // namespace engine
