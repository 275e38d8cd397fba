/*
 * Reads a level, or just its recorded strokes, from JSON into plain structs. Load and Parse differ
 * only in where the text comes from; both hand the root to FromRoot, which works through the
 * fields and passes nested objects to small readers. Optional fields fall back to a given value or
 * to the struct's own default, while required ones are indexed directly. Checks report through the
 * offending field.
 */
#include "src/level/level_file.hpp"

#include "engine/core/json.hpp"

namespace game {

namespace {

using engine::JsonField;

Vector3 VecOr(const JsonField& f, const std::string& key, Vector3 fallback) {
    return f.Has(key) ? f[key].Vec() : fallback;
}

// Takes a two-number range from a vector field: x is the first limit, y the second, and z is
// dropped.
Vector2 Pair(const JsonField& f) {
    Vector3 v = f.Vec();
    return {v.x, v.y};
}

// Reads an optional array by calling read on each element in file order. A missing key and an
// empty array both give an empty vector, so a level can leave out the kinds of object it does not
// use.
template <class T, class F>
std::vector<T> List(const JsonField& parent, const std::string& key, F read) {
    std::vector<T> out;
    if (!parent.Has(key)) return out;
    JsonField list = parent[key];
    for (size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i]));
    return out;
}

LevelFile::Box ReadBox(const JsonField& f) {
    LevelFile::Box b;
    b.center = f["center"].Vec();
    b.size = f["size"].Vec();
    // Zero is refused along with negative sizes. Every box in a level passes through here, so
    // hazards, no-draw zones, building triggers and heart breaker areas share the rule.
    if (b.size.x <= 0 || b.size.y <= 0) f["size"].Fail("width and height must be positive");
    b.rotation = f.Float("rotation", 0);
    b.look = f.String("look", "");
    return b;
}

LevelFile::Character ReadCharacter(const JsonField& f) {
    LevelFile::Character c;
    c.position = f["position"].Vec();
    c.facingRight = f.Bool("facingRight", true);
    return c;
}

LevelFile::Heart ReadHeart(const JsonField& f) {
    LevelFile::Heart h;
    h.position = f["position"].Vec();
    // Passing the member as its own fallback keeps the struct's default when the key is absent;
    // the readers below use the same idiom.
    h.throwDirection = VecOr(f, "throwDirection", h.throwDirection);
    // A zero vector has no direction to launch the heart in.
    if (h.throwDirection.SqrMagnitude() == 0) f["throwDirection"].Fail("must not be zero");
    return h;
}

// The minimum depends on the use: a stroke or a moving obstacle needs one point, a pre-drawn rail
// two. A rail with a single point therefore fails, while a stroke with one is accepted.
std::vector<Vector3> Points(const JsonField& list, size_t minimum) {
    std::vector<Vector3> pts;
    for (size_t i = 0; i < list.size(); ++i) pts.push_back(list[i].Vec());
    if (pts.size() < minimum) list.Fail("needs at least " + std::to_string(minimum) + " points");
    return pts;
}

// Shared by full levels and stand-alone recordings. A missing "solution" gives no strokes here;
// LoadStrokes makes the key required by indexing it first.
std::vector<LevelFile::Stroke> Strokes(const JsonField& r) {
    return List<LevelFile::Stroke>(r, "solution", [](const JsonField& f) {
        LevelFile::Stroke s;
        s.startTime = f.Float("startTime", 0);
        s.duration = f.Float("duration", s.duration);
        s.points = Points(f["points"], 1);
        if (s.duration <= 0) f["duration"].Fail("must be positive");
        return s;
    });
}

// Builds the level in file order. Some steps lean on earlier ones: the colours borrow the id, and
// the hearts need the checked bounds.
LevelFile FromRoot(const std::string& name, const JsonField& r) {
    LevelFile l;
    l.file = name;
    l.id = r["id"].String();
    if (l.id.empty()) r["id"].Fail("must not be empty");
    l.thumbnail = r.String("thumbnail", "");
    l.tip = r.String("tip", "");
    JsonField colors = r["colors"];
    // The colour pair's label falls back to the level's id, which has been read and found
    // non-empty by now.
    l.colors = {colors.String("id", l.id), colors["color01"].Colour(), colors["color02"].Colour()};
    l.swapColors = r.Bool("swapColors", false);
    // The camera block and each of its fields are optional: a block with only "center" keeps the
    // default size.
    if (r.Has("camera")) {
        l.cameraSize = r["camera"].Float("size", l.cameraSize);
        l.cameraCenter = VecOr(r["camera"], "center", l.cameraCenter);
        if (l.cameraSize <= 0) r["camera"]["size"].Fail("must be positive");
    }
    JsonField b = r["bounds"];
    l.leftLimit = b["left"].Float();
    l.rightLimit = b["right"].Float();
    l.bottomLimit = b["bottom"].Float();
    l.topLimit = b["top"].Float();
    // Equal limits fail too, so the play area has a width and a height above zero.
    if (l.leftLimit >= l.rightLimit) b["right"].Fail("must be greater than left");
    if (l.bottomLimit >= l.topLimit) b["top"].Fail("must be greater than bottom");
    l.background = r.String("background", l.background);

    // Made once the limits have passed their checks, then copied into the good heart and, when
    // there is one, the bad heart. The order is left, right, bottom, top.
    const PlayArea limits{l.leftLimit, l.rightLimit, l.bottomLimit, l.topLimit};
    l.src = ReadCharacter(r["src"]);
    l.dst = ReadCharacter(r["dst"]);
    l.goodHeart = ReadHeart(r["goodHeart"]);
    l.goodHeart.limits = limits;
    // True when exactly one of the two is present. The error is placed on the absent one: a file
    // with only "badCharacter" is told about "badHeart".
    if (r.Has("badCharacter") != r.Has("badHeart"))
        r[r.Has("badCharacter") ? "badHeart" : "badCharacter"].Fail(
            "a bad character needs a bad heart and back");
    // After the check above, testing one key is enough for both. Without them the optional bad
    // character and bad heart stay unset.
    if (r.Has("badCharacter")) {
        l.badCharacter = ReadCharacter(r["badCharacter"]);
        l.badHeart = ReadHeart(r["badHeart"]);
        l.badHeart->limits = limits;
    }
    l.wrongCharacters = List<LevelFile::Character>(r, "wrongCharacters", ReadCharacter);
    l.stars = List<Vector3>(r, "stars", [](const JsonField& f) { return f.Vec(); });
    if (l.stars.size() > 3) r["stars"].Fail("a level has at most 3 stars");
    l.hazards = List<LevelFile::Box>(r, "hazards", ReadBox);
    l.obstacles = List<LevelFile::Box>(r, "obstacles", ReadBox);
    l.roundObstacles = List<LevelFile::Circle>(r, "roundObstacles", [](const JsonField& f) {
        LevelFile::Circle c;
        c.center = f["center"].Vec();
        c.radius = f["radius"].Float();
        c.look = f.String("look", "");
        if (c.radius <= 0) f["radius"].Fail("must be positive");
        return c;
    });
    l.noDrawZones = List<LevelFile::Box>(r, "noDrawZones", ReadBox);
    // A list of lists: each element is itself an array of points and becomes one rail.
    l.preDrawnRails =
        List<std::vector<Vector3>>(r, "preDrawnRails", [](const JsonField& f) { return Points(f, 2); });
    // Position, fragments, limitY and respawn must be given; rotation, fragment size and speed
    // have defaults.
    l.movingObstacles = List<MovableObstacleSetup>(r, "movingObstacles", [](const JsonField& f) {
        MovableObstacleSetup m;
        m.position = f["position"].Vec();
        m.rotation = f.Float("rotation", 0);
        // One fragment is the least an obstacle can be made of.
        m.fragments = Points(f["fragments"], 1);
        m.fragmentSize = VecOr(f, "fragmentSize", m.fragmentSize);
        m.speed = f.Float("speed", m.speed);
        m.limitY = f["limitY"].Float();
        m.respawn = f["respawn"].Vec();
        if (m.respawn.y < m.limitY) f["respawn"].Fail("must lie above limitY");
        return m;
    });
    l.balls = List<BallSetup>(r, "balls", [](const JsonField& f) {
        BallSetup b;
        b.position = f["position"].Vec();
        b.radius = f.Float("radius", b.radius);
        b.bounceForce = f.Float("bounceForce", b.bounceForce);
        b.maxVerticalSpeed = f.Float("maxVerticalSpeed", b.maxVerticalSpeed);
        if (b.radius <= 0) f["radius"].Fail("must be positive");
        return b;
    });
    l.planeThrowers = List<PaperPlaneThrowerSetup>(r, "planeThrowers", [](const JsonField& f) {
        PaperPlaneThrowerSetup p;
        p.position = f["position"].Vec();
        p.rotation = f.Float("rotation", 0);
        p.mirrored = f.Bool("mirrored", false);
        p.waitTime = f.Float("waitTime", p.waitTime);
        p.timeToThrow = f.Float("timeToThrow", p.timeToThrow);
        p.planeSpeed = f.Float("planeSpeed", p.planeSpeed);
        p.heartForce = f.Float("heartForce", p.heartForce);
        p.startWithAction = f.Bool("startWithAction", false);
        // Each range is replaced only as a whole; leaving one out keeps its default and does not
        // affect the other.
        if (f.Has("horizontalLimits")) p.horizontalLimits = Pair(f["horizontalLimits"]);
        if (f.Has("verticalLimits")) p.verticalLimits = Pair(f["verticalLimits"]);
        p.pool = f.Int("pool", p.pool);
        // Checked after the default is applied, so a pool of zero or less is refused wherever it
        // came from.
        if (p.pool < 1) f["pool"].Fail("must be at least 1");
        return p;
    });
    l.slimes = List<SlimeSetup>(r, "slimes", [](const JsonField& f) {
        SlimeSetup sl;
        sl.position = f["position"].Vec();
        sl.size = VecOr(f, "size", sl.size);
        sl.deadly = f.Bool("deadly", sl.deadly);
        return sl;
    });
    l.heartBreakers = List<LevelFile::HeartBreaker>(r, "heartBreakers", [](const JsonField& f) {
        LevelFile::HeartBreaker h;
        // The area is an ordinary box, so it takes the same optional rotation and look and the
        // same positive size.
        h.setup.area = ReadBox(f["area"]);
        h.setup.force = f.Float("force", h.setup.force);
        h.setup.mirrored = f.Bool("mirrored", false);
        h.badHeart = f.Bool("badHeart", false);
        return h;
    });
    if (r.Has("buildings")) {
        JsonField bf = r["buildings"];
        l.buildings.colliders = List<LevelFile::Box>(bf, "colliders", ReadBox);
        // Keeps the trigger's presence as a flag, since the box alone would not tell a missing
        // trigger from a given one.
        l.buildings.hasTrigger = bf.Has("trigger");
        if (l.buildings.hasTrigger) l.buildings.trigger = ReadBox(bf["trigger"]);
        l.buildings.exitTriggers = List<LevelFile::Box>(bf, "exitTriggers", ReadBox);
        l.buildings.collidersStartEnabled = bf.Bool("collidersStartEnabled", false);
    }
    l.solution = Strokes(r);
    return l;
}

}  // namespace

LevelFile LevelFile::Load(const std::string& path) {
    engine::JsonFile file(path);
    return FromRoot(path, file.root());
}

// Reads nothing but the strokes, so a recording needs none of the fields a level must have.
std::vector<LevelFile::Stroke> LevelFile::LoadStrokes(const std::string& path) {
    engine::JsonFile file(path);
    engine::JsonField root = file.root();
    root["solution"];  // required: a recording without strokes is a mistake
    return Strokes(root);
}

// Parses text already in memory. The name takes the place of a path, both for the JSON reader and
// in the level's file field.
LevelFile LevelFile::Parse(const std::string& name, const std::string& text) {
    engine::JsonFile file(name, text);
    return FromRoot(name, file.root());
}

}  // namespace game
