/*
 * Holds the table that ties each level key to the function that reads its records and the one that
 * builds their objects. FromRoot walks the table to fill a LevelFile, and BuildLevelScene walks it
 * again to create the pieces. Kinds the controller has no need to know use the ReadEach and
 * BuildEach templates; the others have lambdas that also store their objects in the controller.
 * Some rows use what earlier rows left behind, so their order matters.
 */
#include "src/level/play/piece_kinds.hpp"

#include <algorithm>

#include "engine/core/json.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "src/actors/ball_piece.hpp"
#include "src/actors/block_pieces.hpp"
#include "src/actors/buildings_piece.hpp"
#include "src/actors/character_pieces.hpp"
#include "src/actors/characters.hpp"
#include "src/actors/heart_breaker_piece.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/hearts.hpp"
#include "src/actors/movable_obstacle_piece.hpp"
#include "src/actors/paper_plane_thrower_piece.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/slime_piece.hpp"
#include "src/actors/star.hpp"
#include "src/actors/star_piece.hpp"
#include "src/common/json_fields.hpp"
#include "src/common/layers.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/pre_drawn_rail.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/level_file.hpp"
#include "src/level/play/level_scene_builder.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::JsonField;
using engine::Scene;

// The list under the key, each record read by Read.
template <auto Field, auto Read>
void ReadEach(const JsonField& root, const char* key, LevelFile& file) {
    using Record = typename std::remove_reference_t<decltype(file.*Field)>::value_type;
    // The record type is taken from the vector member itself, so a row names just the field and
    // its reader.
    file.*Field = List<Record>(root, key, Read);
}

// Suits kinds whose created object nobody needs afterwards, since whatever Create returns is
// dropped.
template <auto Field, auto Create>
void BuildEach(const PieceBuild& b) {
    for (const auto& record : b.file.*Field) Create(b.scene, record);
}

// Meaningful once the level's bounds have been read, which FromRoot does before it walks the
// table.
PlayArea Bounds(const LevelFile& file) {
    return {file.leftLimit, file.rightLimit, file.bottomLimit, file.topLimit};
}

// Solid for ray casts on its own layer; no body touches it.
void AddNoDrawZone(Scene& scene, const LevelFile::Box& box) {
    GameObject* go = scene.CreateGameObject("NoDrawZone");
    go->layer = Layers::NO_DRAW_ZONE;
    go->transform().localPosition = box.center;
    go->transform().localEulerAngles.z = box.rotation;
    go->AddComponent<engine::BoxCollider>()->SetSize({box.size.x, box.size.y});
    AddLevelSprite(*go, "zone_no_draw", box.size, {1, 1}, LEVEL_ORDER_ZONES);
    // A child of the zone, so it takes on the zone's position and rotation.
    GameObject* icon = scene.CreateGameObject("NoDrawZoneIcon", &go->transform());
    // Keeps the icon inside narrow zones: a 2 x 0.5 zone gets a side of 0.4, while a 2 x 2 zone
    // stops at 0.6.
    float side = std::min(0.6f, std::min(box.size.x, box.size.y) * 0.8f);
    AddLevelSprite(*icon, "zone_no_draw_icon", {side, side, 0}, {}, LEVEL_ORDER_ZONES + 1);
}

// The body of a heart is a level actor of its own (it reports "Death" to the controller).
void AddHeartElements(LevelController& lc, HeartController* heart) {
    // Being in gameplayElements is what gets a piece its Init call from the controller, so heart
    // and body are both listed. The heart must not be null.
    lc.gameplayElements.push_back(heart);
    if (auto* body = heart->GetComponent<RailEntity>()) lc.gameplayElements.push_back(body);
}

// Rows run from top to bottom, both when reading and when building. The badCharacter row must stay
// above badHeart, and both heart rows above heartBreakers, because the later builders look at the
// pointers set by the earlier ones.
const PieceKind KINDS[] = {
    {"obstacles", ReadEach<&LevelFile::obstacles, ReadBox>, BuildEach<&LevelFile::obstacles, CreateObstacle>},
    {"roundObstacles", ReadEach<&LevelFile::roundObstacles, ReadCircle>,
     BuildEach<&LevelFile::roundObstacles, CreateRoundObstacle>},
    {"hazards", ReadEach<&LevelFile::hazards, ReadBox>, BuildEach<&LevelFile::hazards, CreateHazard>},
    {"noDrawZones", ReadEach<&LevelFile::noDrawZones, ReadBox>,
     BuildEach<&LevelFile::noDrawZones, AddNoDrawZone>},
    {"preDrawnRails", ReadEach<&LevelFile::preDrawnRails, ReadPreDrawnRail>,
     [](const PieceBuild& b) {
         // Kept in a list because LevelController::Init later passes each rail to Draw, which
         // makes the line for it.
         for (const PreDrawnRail& shape : b.file.preDrawnRails)
             b.level.preDrawnRailObjects.push_back(CreatePreDrawnRail(b.scene, shape));
     }},
    {"movingObstacles", ReadEach<&LevelFile::movingObstacles, ReadMovableObstacle>,
     BuildEach<&LevelFile::movingObstacles, CreateMovableObstacle>},
    {"balls", ReadEach<&LevelFile::balls, ReadBall>, BuildEach<&LevelFile::balls, CreateObstacleBall>},
    {"planeThrowers", ReadEach<&LevelFile::planeThrowers, ReadPaperPlaneThrower>,
     BuildEach<&LevelFile::planeThrowers, CreatePaperPlaneThrower>},
    {"slimes", ReadEach<&LevelFile::slimes, ReadSlime>, BuildEach<&LevelFile::slimes, CreateSlime>},
    {"src", [](const JsonField& r, const char* key, LevelFile& l) { l.src = ReadCharacter(r[key]); },
     [](const PieceBuild& b) {
         // Stored twice on purpose: the named pointer serves the colour set-up and the throw at
         // launch, the list the general Init.
         b.level.srcCharacter = CreateSrcCharacter(b.scene, b.file.src);
         b.level.gameplayElements.push_back(b.level.srcCharacter);
     }},
    {"dst", [](const JsonField& r, const char* key, LevelFile& l) { l.dst = ReadCharacter(r[key]); },
     [](const PieceBuild& b) {
         b.level.dstCharacter = CreateDstCharacter(b.scene, b.file.dst);
         b.level.gameplayElements.push_back(b.level.dstCharacter);
     }},
    {"wrongCharacters", ReadEach<&LevelFile::wrongCharacters, ReadCharacter>,
     [](const PieceBuild& b) {
         // These need no pointer of their own in the controller, which is handed the character
         // concerned in LevelFailedWrongCharacter.
         for (const auto& w : b.file.wrongCharacters)
             b.level.gameplayElements.push_back(CreateWrongCharacter(b.scene, w));
     }},
    {"stars",
     [](const JsonField& r, const char* key, LevelFile& l) {
         l.stars = List<Vector3>(r, key, ReadStar);
         // Exactly 3 stars pass; a fourth is refused when the file is read, before anything is
         // built.
         if (l.stars.size() > 3) r[key].Fail("a level has at most 3 stars");
     },
     [](const PieceBuild& b) {
         for (const auto& p : b.file.stars) b.level.gameplayElements.push_back(CreateStar(b.scene, p));
     }},
    {"goodHeart",
     [](const JsonField& r, const char* key, LevelFile& l) {
         l.goodHeart = ReadHeart(r[key]);
         // The play area comes from the level's bounds, so it is filled in here after the heart's
         // own record.
         l.goodHeart.limits = Bounds(l);
     },
     [](const PieceBuild& b) {
         b.level.goodHeart = CreateGoodHeart(b.scene, b.file.goodHeart);
         b.level.outsideMarker = CreateOutsideMarker(b.scene, b.file.topLimit, false);
         AddHeartElements(b.level, b.level.goodHeart);
     }},
    // The bad character and its heart come together: the character's row checks the pair, the
    // heart's row builds the heart once both are there.
    {"badCharacter",
     [](const JsonField& r, const char* key, LevelFile& l) {
         // True when just one of the two keys is present. The index below then picks the absent
         // one, so a level with only badCharacter gets its error at badHeart.
         if (r.Has(key) != r.Has("badHeart"))
             r[r.Has(key) ? "badHeart" : key].Fail("a bad character needs a bad heart and back");
         if (r.Has(key)) l.badCharacter = ReadCharacter(r[key]);
     },
     [](const PieceBuild& b) {
         // The character is not added to gameplayElements yet; the badHeart row does that once the
         // heart exists too.
         if (b.file.badCharacter && b.file.badHeart)
             b.level.badCharacter = CreateBadCharacter(b.scene, *b.file.badCharacter);
     }},
    {"badHeart",
     [](const JsonField& r, const char* key, LevelFile& l) {
         if (!r.Has(key)) return;
         l.badHeart = ReadHeart(r[key]);
         l.badHeart->limits = Bounds(l);
     },
     [](const PieceBuild& b) {
         // The controller's badCharacter pointer shows whether the row above has built the
         // character; without it no heart is made.
         if (!b.level.badCharacter || !b.file.badHeart) return;
         b.level.badHeart = CreateBadHeart(b.scene, *b.file.badHeart);
         b.level.outsideMarkerBadHeart = CreateOutsideMarker(b.scene, b.file.topLimit, true);
         b.level.gameplayElements.push_back(b.level.badCharacter);
         AddHeartElements(b.level, b.level.badHeart);
     }},
    {"heartBreakers", ReadEach<&LevelFile::heartBreakers, ReadHeartBreaker>,
     [](const PieceBuild& b) {
         for (const auto& h : b.file.heartBreakers) {
             // A breaker marked for the bad heart falls back to the good one in a level that has
             // no bad heart. The casts give both branches the common base type that the
             // conditional needs.
             HeartController* target = h.badHeart && b.level.badHeart
                                           ? static_cast<HeartController*>(b.level.badHeart)
                                           : static_cast<HeartController*>(b.level.goodHeart);
             CreateHeartBreaker(b.scene, h.setup, target);
         }
     }},
    {"buildings",
     [](const JsonField& r, const char* key, LevelFile& l) {
         // Without the key the default BuildingsSetup stays in place, and the builder below still
         // runs with it.
         if (r.Has(key)) l.buildings = ReadBuildings(r[key]);
     },
     [](const PieceBuild& b) { b.level.buildingsController = CreateBuildings(b.scene, b.file.buildings); }},
};

}  // namespace

// The span refers to a table that lives as long as the program, so callers may keep it; nothing is
// copied.
std::span<const PieceKind> PieceKinds() {
    return KINDS;
}

}  // namespace game
