/*
 * Turns level JSON into a LevelFile and refuses content that breaks its rules. Load and Parse
 * differ in where the text comes from and meet in FromRoot, which checks the key names, reads the
 * level's own fields and then lets each row of PieceKinds() read its part. Both LoadStrokes
 * overloads skip all that and share only the stroke reader, Strokes, with a full level.
 */
#include "src/level/play/level_file.hpp"

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/json.hpp"
#include "src/common/json_fields.hpp"
#include "src/level/play/piece_kinds.hpp"

namespace game {

namespace {

using engine::JsonField;

// Far beyond any screen (a level shows about 6 x 10 units), yet small enough that float
// arithmetic on a stroke stays exact to well under a rail's width. Recordings are outside input.
constexpr float MAX_STROKE_COORDINATE = 1000;

std::vector<LevelFile::Stroke> Strokes(const JsonField& r) {
    return List<LevelFile::Stroke>(r, "solution", [](const JsonField& f) {
        OnlyKeys(f, {"startTime", "duration", "points"});
        LevelFile::Stroke s;
        s.startTime = f.Float("startTime", 0);
        s.duration = f.Float("duration", s.duration);
        s.points = Points(f["points"], 1);
        if (!std::isfinite(s.startTime)) f["startTime"].Fail("must be a finite number");
        // Infinity is greater than 0, so finiteness needs its own test.
        if (!(s.duration > 0) || !std::isfinite(s.duration))
            f["duration"].Fail("must be positive and finite");
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // too. A coordinate of exactly 1000 passes.
        for (size_t i = 0; i < s.points.size(); ++i)
            for (float c : {s.points[i].x, s.points[i].y, s.points[i].z})
                if (!(std::fabs(c) <= MAX_STROKE_COORDINATE))
                    f["points"][i].Fail("coordinates must be finite and within +-" +
                                        std::to_string(static_cast<int>(MAX_STROKE_COORDINATE)));
        return s;
    });
}

// The keys of the level itself; every piece kind adds its own.
constexpr const char* FRAME_KEYS[] = {"id",         "thumbnail", "tip",    "colors",
                                      "swapColors", "camera",    "bounds", "background"};

LevelFile FromRoot(const std::string& name, const JsonField& r) {
    // The permitted keys are gathered from the piece table, so a new kind's key is accepted here
    // without a change.
    std::vector<const char*> keys(std::begin(FRAME_KEYS), std::end(FRAME_KEYS));
    for (const PieceKind& kind : PieceKinds()) keys.push_back(kind.key);
    keys.push_back("solution");
    OnlyKeysIn(r, keys);
    LevelFile l;
    l.file = name;
    l.id = r["id"].String();
    if (l.id.empty()) r["id"].Fail("must not be empty");
    l.thumbnail = r.String("thumbnail", "");
    l.tip = r.String("tip", "");
    JsonField colors = r["colors"];
    OnlyKeys(colors, {"id", "color01", "color02"});
    l.colors = {colors.String("id", l.id), colors["color01"].Colour(), colors["color02"].Colour()};
    l.swapColors = r.Bool("swapColors", false);
    if (r.Has("camera")) {
        OnlyKeys(r["camera"], {"size", "center"});
        l.cameraSize = r["camera"].Float("size", l.cameraSize);
        l.cameraCenter = VecOr(r["camera"], "center", l.cameraCenter);
        // LevelViewFit later divides by this size, so zero must not get through.
        if (l.cameraSize <= 0) r["camera"]["size"].Fail("must be positive");
    }
    // Unlike the camera, the bounds have no fallback here: all four sides are read without a
    // default.
    JsonField b = r["bounds"];
    OnlyKeys(b, {"left", "right", "bottom", "top"});
    l.leftLimit = b["left"].Float();
    l.rightLimit = b["right"].Float();
    l.bottomLimit = b["bottom"].Float();
    l.topLimit = b["top"].Float();
    if (l.leftLimit >= l.rightLimit) b["right"].Fail("must be greater than left");
    if (l.bottomLimit >= l.topLimit) b["top"].Fail("must be greater than bottom");
    l.background = r.String("background", l.background);

    // Must follow the bounds: the rows for the two hearts copy the limits from the LevelFile as it
    // stands at that moment.
    for (const PieceKind& kind : PieceKinds()) kind.read(r, kind.key, l);
    l.solution = Strokes(r);
    return l;
}

}  // namespace

LevelFile LevelFile::Load(const std::string& path) {
    engine::JsonFile file(path);
    return FromRoot(path, file.root());
}

namespace {
// Other keys are not checked, which is why a complete level file can serve as a recording.
std::vector<LevelFile::Stroke> RecordedStrokes(const engine::JsonFile& file) {
    engine::JsonField root = file.root();
    root["solution"];  // required: a recording without strokes is a mistake
    return Strokes(root);
}
}  // namespace

std::vector<LevelFile::Stroke> LevelFile::LoadStrokes(const std::string& path) {
    // The temporary JsonFile lives until the end of this statement, long enough for the strokes to
    // be read out of it.
    return RecordedStrokes(engine::JsonFile(path));
}

std::vector<LevelFile::Stroke> LevelFile::LoadStrokes(const std::string& name, const std::string& text) {
    return RecordedStrokes(engine::JsonFile(name, text));
}

LevelFile LevelFile::Parse(const std::string& name, const std::string& text) {
    engine::JsonFile file(name, text);
    return FromRoot(name, file.root());
}

}  // namespace game
