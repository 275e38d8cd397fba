#include "src/level/play/level_file.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/json.hpp"

namespace game {

namespace {

using engine::JsonField;

Vector3 VecOr(const JsonField& f, const std::string& key, Vector3 fallback) {
    return f.Has(key) ? f[key].Vec() : fallback;
}

Vector2 Pair(const JsonField& f) {
    Vector3 v = f.Vec();
    return {v.x, v.y};
}

// A misspelt key would otherwise leave its piece out of the level without a word.
void OnlyKeys(const JsonField& f, std::initializer_list<const char*> known) {
    if (!f.raw().is_object()) return;  // the field's own reader names the wrong type
    for (const auto& item : f.raw().items())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return item.key() == k; }))
            f[item.key()].Fail("unknown key");
}

template <class T, class F>
std::vector<T> List(const JsonField& parent, const std::string& key, F read) {
    std::vector<T> out;
    if (!parent.Has(key)) return out;
    JsonField list = parent[key];
    for (size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i]));
    return out;
}

LevelFile::Box ReadBox(const JsonField& f) {
    OnlyKeys(f, {"center", "size", "rotation", "look"});
    LevelFile::Box b;
    b.center = f["center"].Vec();
    b.size = f["size"].Vec();
    if (b.size.x <= 0 || b.size.y <= 0) f["size"].Fail("width and height must be positive");
    b.rotation = f.Float("rotation", 0);
    b.look = f.String("look", "");
    return b;
}

LevelFile::Character ReadCharacter(const JsonField& f) {
    OnlyKeys(f, {"position", "facingRight"});
    LevelFile::Character c;
    c.position = f["position"].Vec();
    c.facingRight = f.Bool("facingRight", true);
    return c;
}

LevelFile::Heart ReadHeart(const JsonField& f) {
    OnlyKeys(f, {"position", "throwDirection", "fixPosition"});
    LevelFile::Heart h;
    h.position = f["position"].Vec();
    h.throwDirection = VecOr(f, "throwDirection", h.throwDirection);
    if (h.throwDirection.SqrMagnitude() == 0) f["throwDirection"].Fail("must not be zero");
    h.fixPosition = f.Bool("fixPosition", h.fixPosition);
    return h;
}

std::vector<Vector3> Points(const JsonField& list, size_t minimum) {
    std::vector<Vector3> pts;
    for (size_t i = 0; i < list.size(); ++i) pts.push_back(list[i].Vec());
    if (pts.size() < minimum) list.Fail("needs at least " + std::to_string(minimum) + " points");
    return pts;
}

// Far beyond any screen (a level shows about 6 x 10 units), yet small enough that float
// arithmetic on a stroke stays exact to well under a rail's width. Recordings are outside input.
constexpr float MAX_STROKE_COORDINATE = 1000;

// Pre-drawn rails get no gap filling, so they carry the density a finger draws at: the rail's
// texture and its direction along the line are made for a point every 0.1 units.
PreDrawnRail ReadPreDrawnRail(const JsonField& f) {
    PreDrawnRail rail;
    const bool plain = f.raw().is_array();
    if (!plain) OnlyKeys(f, {"points", "gameplayLine", "width"});
    const JsonField points = plain ? f : f["points"];
    rail.points = Points(points, 2);
    if (!plain) {
        rail.gameplayLine = f.Bool("gameplayLine", rail.gameplayLine);
        rail.width = f.Float("width", rail.width);
        if (!(rail.width > 0)) f["width"].Fail("must be positive");
    }
    for (size_t i = 0; i + 1 < rail.points.size(); ++i)
        if ((rail.points[i + 1] - rail.points[i]).Magnitude() > LevelFile::MAX_RAIL_POINT_GAP)
            points[i + 1].Fail("more than " + std::to_string(LevelFile::MAX_RAIL_POINT_GAP).substr(0, 4) +
                               " units from the point before (author rails at drawn density)");
    return rail;
}

std::vector<LevelFile::Stroke> Strokes(const JsonField& r) {
    return List<LevelFile::Stroke>(r, "solution", [](const JsonField& f) {
        OnlyKeys(f, {"startTime", "duration", "points"});
        LevelFile::Stroke s;
        s.startTime = f.Float("startTime", 0);
        s.duration = f.Float("duration", s.duration);
        s.points = Points(f["points"], 1);
        if (!std::isfinite(s.startTime)) f["startTime"].Fail("must be a finite number");
        if (!(s.duration > 0) || !std::isfinite(s.duration))
            f["duration"].Fail("must be positive and finite");
        for (size_t i = 0; i < s.points.size(); ++i)
            for (float c : {s.points[i].x, s.points[i].y, s.points[i].z})
                if (!(std::fabs(c) <= MAX_STROKE_COORDINATE))
                    f["points"][i].Fail("coordinates must be finite and within +-" +
                                        std::to_string(static_cast<int>(MAX_STROKE_COORDINATE)));
        return s;
    });
}

LevelFile FromRoot(const std::string& name, const JsonField& r) {
    OnlyKeys(r, {"id",
                 "thumbnail",
                 "tip",
                 "colors",
                 "swapColors",
                 "camera",
                 "bounds",
                 "background",
                 "src",
                 "dst",
                 "goodHeart",
                 "badCharacter",
                 "badHeart",
                 "wrongCharacters",
                 "stars",
                 "hazards",
                 "obstacles",
                 "roundObstacles",
                 "noDrawZones",
                 "preDrawnRails",
                 "movingObstacles",
                 "balls",
                 "planeThrowers",
                 "slimes",
                 "heartBreakers",
                 "buildings",
                 "solution"});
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
        if (l.cameraSize <= 0) r["camera"]["size"].Fail("must be positive");
    }
    JsonField b = r["bounds"];
    OnlyKeys(b, {"left", "right", "bottom", "top"});
    l.leftLimit = b["left"].Float();
    l.rightLimit = b["right"].Float();
    l.bottomLimit = b["bottom"].Float();
    l.topLimit = b["top"].Float();
    if (l.leftLimit >= l.rightLimit) b["right"].Fail("must be greater than left");
    if (l.bottomLimit >= l.topLimit) b["top"].Fail("must be greater than bottom");
    l.background = r.String("background", l.background);

    const PlayArea limits{l.leftLimit, l.rightLimit, l.bottomLimit, l.topLimit};
    l.src = ReadCharacter(r["src"]);
    l.dst = ReadCharacter(r["dst"]);
    l.goodHeart = ReadHeart(r["goodHeart"]);
    l.goodHeart.limits = limits;
    if (r.Has("badCharacter") != r.Has("badHeart"))
        r[r.Has("badCharacter") ? "badHeart" : "badCharacter"].Fail(
            "a bad character needs a bad heart and back");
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
        OnlyKeys(f, {"center", "radius", "look"});
        LevelFile::Circle c;
        c.center = f["center"].Vec();
        c.radius = f["radius"].Float();
        c.look = f.String("look", "");
        if (c.radius <= 0) f["radius"].Fail("must be positive");
        return c;
    });
    l.noDrawZones = List<LevelFile::Box>(r, "noDrawZones", ReadBox);
    l.preDrawnRails = List<PreDrawnRail>(r, "preDrawnRails", ReadPreDrawnRail);
    l.movingObstacles = List<MovableObstacleSetup>(r, "movingObstacles", [](const JsonField& f) {
        OnlyKeys(f, {"position", "rotation", "fragments", "fragmentSize", "speed", "limitY", "respawn"});
        MovableObstacleSetup m;
        m.position = f["position"].Vec();
        m.rotation = f.Float("rotation", 0);
        m.fragments = Points(f["fragments"], 1);
        m.fragmentSize = VecOr(f, "fragmentSize", m.fragmentSize);
        m.speed = f.Float("speed", m.speed);
        m.limitY = f["limitY"].Float();
        m.respawn = f["respawn"].Vec();
        if (m.respawn.y < m.limitY) f["respawn"].Fail("must lie above limitY");
        return m;
    });
    l.balls = List<BallSetup>(r, "balls", [](const JsonField& f) {
        OnlyKeys(f, {"position", "radius", "bounceForce", "maxVerticalSpeed"});
        BallSetup b;
        b.position = f["position"].Vec();
        b.radius = f.Float("radius", b.radius);
        b.bounceForce = f.Float("bounceForce", b.bounceForce);
        b.maxVerticalSpeed = f.Float("maxVerticalSpeed", b.maxVerticalSpeed);
        if (b.radius <= 0) f["radius"].Fail("must be positive");
        return b;
    });
    l.planeThrowers = List<PaperPlaneThrowerSetup>(r, "planeThrowers", [](const JsonField& f) {
        OnlyKeys(f, {"position", "rotation", "mirrored", "waitTime", "timeToThrow", "planeSpeed",
                     "heartForce", "startWithAction", "horizontalLimits", "verticalLimits", "pool"});
        PaperPlaneThrowerSetup p;
        p.position = f["position"].Vec();
        p.rotation = f.Float("rotation", 0);
        p.mirrored = f.Bool("mirrored", false);
        p.waitTime = f.Float("waitTime", p.waitTime);
        p.timeToThrow = f.Float("timeToThrow", p.timeToThrow);
        p.planeSpeed = f.Float("planeSpeed", p.planeSpeed);
        p.heartForce = f.Float("heartForce", p.heartForce);
        p.startWithAction = f.Bool("startWithAction", false);
        if (f.Has("horizontalLimits")) p.horizontalLimits = Pair(f["horizontalLimits"]);
        if (f.Has("verticalLimits")) p.verticalLimits = Pair(f["verticalLimits"]);
        p.pool = f.Int("pool", p.pool);
        if (p.pool < 1) f["pool"].Fail("must be at least 1");
        return p;
    });
    l.slimes = List<SlimeSetup>(r, "slimes", [](const JsonField& f) {
        OnlyKeys(f, {"position", "size", "deadly"});
        SlimeSetup sl;
        sl.position = f["position"].Vec();
        sl.size = VecOr(f, "size", sl.size);
        sl.deadly = f.Bool("deadly", sl.deadly);
        return sl;
    });
    l.heartBreakers = List<LevelFile::HeartBreaker>(r, "heartBreakers", [](const JsonField& f) {
        OnlyKeys(f, {"area", "force", "mirrored", "badHeart"});
        LevelFile::HeartBreaker h;
        h.setup.area = ReadBox(f["area"]);
        h.setup.force = f.Float("force", h.setup.force);
        h.setup.mirrored = f.Bool("mirrored", false);
        h.badHeart = f.Bool("badHeart", false);
        return h;
    });
    if (r.Has("buildings")) {
        JsonField bf = r["buildings"];
        OnlyKeys(bf, {"colliders", "trigger", "exitTriggers", "collidersStartEnabled"});
        l.buildings.colliders = List<LevelFile::Box>(bf, "colliders", ReadBox);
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

namespace {
std::vector<LevelFile::Stroke> RecordedStrokes(const engine::JsonFile& file) {
    engine::JsonField root = file.root();
    root["solution"];  // required: a recording without strokes is a mistake
    return Strokes(root);
}
}  // namespace

std::vector<LevelFile::Stroke> LevelFile::LoadStrokes(const std::string& path) {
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
