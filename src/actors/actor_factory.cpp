// Hearts, characters and stars: the level pieces that play the level.
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "src/actors/actor_looks.hpp"
#include "src/actors/bad_character.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/character_pieces.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/outside_marker.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/src_character.hpp"
#include "src/actors/star.hpp"
#include "src/actors/star_piece.hpp"
#include "src/actors/tap_to_start_heart.hpp"
#include "src/actors/throw_aim.hpp"
#include "src/actors/wrong_character.hpp"
#include "src/animation/simple_sprite_animation.hpp"
#include "src/common/json_fields.hpp"
#include "src/common/layers.hpp"

namespace game {

using engine::GameObject;
using engine::Scene;
using namespace actor_looks;

namespace {

// What differs between the good and the bad heart; the rest of a heart's body and picture comes
// from shared constants. The strings are only names, looked up when a heart is built with art, so
// the tables can be constexpr.
struct HeartArt {
    float radius;
    const char* animator;
    const char* firstFrame;
    const char* shard;
    Color trailStart;
};
constexpr HeartArt GOOD_HEART_ART{HeartLooks::RADIUS,
                                  "heart_good",
                                  "heart_good_idle_01",
                                  "particle_shard_good",
                                  {1.0f, 0.45f, 0.55f, 0.8f}};
constexpr HeartArt BAD_HEART_ART{HeartLooks::BAD_RADIUS,
                                 "heart_bad",
                                 "heart_bad_idle_01",
                                 "particle_shard_bad",
                                 {0.55f, 0.3f, 0.75f, 0.8f}};

// Makes the trail a child of the heart, so it follows the body. Without art it keeps its shape and
// colours and just has no material.
engine::TrailRenderer* AddTrail(GameObject& heart, const HeartArt& art, bool withArt) {
    GameObject* go = heart.scene().CreateGameObject("Trail", &heart.transform());
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.05f;
    trail->startWidth = 0.3f;
    trail->endWidth = 0.02f;
    trail->startColor = art.trailStart;
    // Same colour with alpha 0, so the tail fades out without changing hue: the good heart goes
    // from (1, 0.45, 0.55, 0.8) to (1, 0.45, 0.55, 0).
    trail->endColor = {art.trailStart.r, art.trailStart.g, art.trailStart.b, 0};
    trail->emitting = false;  // from the throw on
    trail->sortingOrder = SortingOrder::TRAIL;
    if (withArt) trail->sharedMaterial = SpriteMaterial("trail_heart");
    return trail;
}

// Shared by the hearts' break shards and the star's sparkle. The values here suit the shards;
// CreateStar overwrites gravity and speed on the returned system, so a change to either of those
// two reaches only the hearts.
engine::ParticleSystem* AddBurst(GameObject& parent, const char* name, const char* sprite, bool withArt) {
    GameObject* go = parent.scene().CreateGameObject(name, &parent.transform());
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->burstCount = 14;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 3;
    ps->startSize = 0.22f;
    ps->endSizeFactor = 0.4f;
    ps->gravityModifier = 0.6f;
    ps->shapeRadius = 0.15f;
    ps->sortingOrder = SortingOrder::PARTICLES;
    if (withArt) ps->sprite = LoadSprite(sprite);
    return ps;
}

// The body every heart rides with: on layer HEART, rotated so its right axis is the throw
// direction, resting kinematic until thrown.
RailEntity* AddHeartBody(Scene& scene, const HeartSetup& setup, const char* name, const HeartArt& art) {
    GameObject* go = scene.CreateGameObject(name);
    go->layer = Layers::HEART;
    const Vector3 dir = setup.throwDirection;
    go->transform().localPosition = setup.position;
    // atan2 uses only the direction, not the length, and gives radians: the default (1, 1) becomes
    // 45 degrees, (-1, 0) becomes 180. AddHeartPicture reads this angle back, so it has to be set
    // before the picture is added.
    go->transform().localEulerAngles.z = std::atan2(dir.y, dir.x) * engine::RAD_TO_DEG;

    auto* rb = go->AddComponent<engine::Rigidbody>();
    // One mass for both kinds although their radii differ, so the same force speeds both up
    // equally.
    rb->SetMass(HeartLooks::MASS);
    rb->SetIsKinematic(true);  // rests until thrown
    rb->SetUseGravity(false);
    go->AddComponent<engine::CircleCollider>()->SetRadius(art.radius);

    // The heartController link is left to the caller: CreateHeart fills it in,
    // CreateTapToStartHeart does not.
    auto* body = go->AddComponent<RailEntity>();
    body->rb = rb;
    body->fixPosition = setup.fixPosition;
    return body;
}

// Hands the parts of the picture back to the caller for wiring; the pointers only refer to objects
// made in the heart's scene.
struct HeartPicture {
    engine::Transform* parent;  // counter-rotated, so the picture stays upright
    engine::SpriteRenderer* picture;
    engine::Animator* animator;
};

// Builds two levels below the heart: "Sprite" cancels the throw rotation and "Picture" carries the
// renderer, so the picture can be moved or sized without disturbing the counter-rotation.
HeartPicture AddHeartPicture(GameObject& heart, const HeartArt& art, bool withArt) {
    Scene& scene = heart.scene();
    GameObject* sprite = scene.CreateGameObject("Sprite", &heart.transform());
    // A heart at 45 degrees gets a child at -45, which adds up to 0. The angle is taken once,
    // here, so turning the root later tilts the picture unless this child is turned back as well.
    sprite->transform().localEulerAngles.z = -heart.transform().localEulerAngles.z;
    GameObject* picture = scene.CreateGameObject("Picture", &sprite->transform());
    auto* sr = picture->AddComponent<engine::SpriteRenderer>();
    sr->size = {HeartLooks::PICTURE_SIZE, HeartLooks::PICTURE_SIZE};
    sr->sortingOrder = SortingOrder::HEART;
    if (withArt) sr->sprite = LoadSprite(art.firstFrame);

    // The animator sits on the heart's root, not beside the renderer, and is added even without
    // art, so the returned pointer can be wired up in both cases.
    auto* animator = heart.AddComponent<engine::Animator>();
    if (withArt) animator->SetController(engine::AnimatorController::Load(art.animator));
    return {&sprite->transform(), sr, animator};
}

// Builds the body first, then puts the controller on the same object and fills in its references.
// T has to offer each field assigned here, from railEntity to deathParticles, or the template does
// not compile.
template <class T>
T* CreateHeart(Scene& scene, const HeartSetup& setup, const char* name, const HeartArt& art) {
    RailEntity* body = AddHeartBody(scene, setup, name, art);
    GameObject* go = &body->gameObject();
    T* heart = go->AddComponent<T>();
    heart->railEntity = body;
    // The link goes both ways: the controller drives the body, and the body can reach the
    // controller.
    body->heartController = heart;
    heart->leftLimit = setup.limits.leftLimit;
    heart->rightLimit = setup.limits.rightLimit;
    heart->bottomLimit = setup.limits.bottomLimit;
    heart->topLimit = setup.limits.topLimit;
    heart->verticalSpeedToChangeSprite = setup.verticalSpeedToChangeSprite;

    const HeartPicture look = AddHeartPicture(*go, art, setup.withArt);
    // This is the "Sprite" child, not the root. BadHeartController::Death switches it off to hide
    // the picture; the burst hangs on the root beside it and so can still play.
    heart->spriteHeartParent = look.parent;
    heart->spHeart = look.picture;
    heart->animatorController = look.animator;
    heart->trailRenderer = AddTrail(*go, art, setup.withArt);
    heart->deathParticles.push_back(AddBurst(*go, "BreakParticles", art.shard, setup.withArt));
    // Comes last, so the aim receives a heart whose body, limits and pictures are already linked.
    ThrowAim::Create(scene, *heart, setup.withArt);
    return heart;
}

// `name` is the scene object's name, while `kind` picks the files: "dst" loads the sprite
// "char_dst_idle_01" and the controller "character_dst". The root carries the scale, negative in x
// when facing left, so children are mirrored too and must divide world sizes by CHARACTER_SCALE.
template <class T>
T* CreateCharacter(Scene& scene, const CharacterSetup& setup, const char* name, const char* kind) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().localPosition = setup.position;
    // The animator's poses are authored at the pictures' own size; the root brings them to scale.
    go->transform().localScale = {setup.facingRight ? CHARACTER_SCALE : -CHARACTER_SCALE, CHARACTER_SCALE, 1};
    GameObject* bodyGo = scene.CreateGameObject("Body", &go->transform());
    auto* body = bodyGo->AddComponent<engine::SpriteRenderer>();
    body->sortingOrder = SortingOrder::CHARACTER;
    if (setup.withArt) body->sprite = LoadSprite(std::string("char_") + kind + "_idle_01");
    T* character = go->AddComponent<T>();
    character->sprCharacter = body;
    auto* animator = go->AddComponent<engine::Animator>();
    if (setup.withArt)
        animator->SetController(engine::AnimatorController::Load(std::string("character_") + kind));
    character->animator = animator;
    return character;
}

// The receivers' goal volume, on the character's own object so that it hears the entries.
engine::CircleCollider* AddReceiverVolume(GameObject& go) {
    go.layer = Layers::HEART_TRIGGER;
    auto* volume = go.AddComponent<engine::CircleCollider>();
    volume->SetIsTrigger(true);
    // The volume is the figure as drawn, whose middle sits below the character's centre (the feet
    // reach further than the head).
    volume->SetRadius(RECEIVER_RADIUS / CHARACTER_SCALE);
    // RECEIVER_DROP is already negative, so it is used as it stands. Dividing cancels the root's
    // scale: -0.085 / 0.5208 is about -0.163 locally, and the radius 0.52 becomes about 0.998.
    volume->SetOffset({0, RECEIVER_DROP / CHARACTER_SCALE});
    return volume;
}

engine::SpriteRenderer* AddGoalPicture(GameObject& parent, const char* name, const char* sprite, int order,
                                       bool withArt) {
    GameObject* go = parent.scene().CreateGameObject(name, &parent.transform());
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->size = {GOAL_MARK_SIZE.x / CHARACTER_SCALE, GOAL_MARK_SIZE.y / CHARACTER_SCALE};
    sr->sortingOrder = order;
    if (withArt) sr->sprite = LoadSprite(sprite);
    return sr;
}

// The receiver's "catch here" frame: its own pictures on a "Goal" child, never the body, so the
// body's picture stays what the goal volume is measured against. The animator beats "Goal/Mark",
// ripples "Goal/Ping" and hides "Goal" once the level is decided.
engine::SpriteRenderer* AddGoalMark(GameObject& character, bool withArt) {
    // Both pictures inherit this position and stay centred on each other. The child names are the
    // paths the animator uses, so renaming one here means changing the animator too.
    GameObject* goal = character.scene().CreateGameObject("Goal", &character.transform());
    goal->transform().localPosition = {0, GOAL_MARK_RISE / CHARACTER_SCALE, 0};
    // The ping draws at -2 and the mark at -1: the ripple stays behind the frame, and both stay
    // behind obstacles at 0.
    AddGoalPicture(*goal, "Ping", "goal_ping", SortingOrder::GOAL_MARK, withArt);
    return AddGoalPicture(*goal, "Mark", "goal_mark", SortingOrder::GOAL_MARK + 1, withArt);
}

}  // namespace

GoodHeartController* CreateGoodHeart(Scene& scene, const HeartSetup& setup) {
    return CreateHeart<GoodHeartController>(scene, setup, "GoodHeart", GOOD_HEART_ART);
}

BadHeartController* CreateBadHeart(Scene& scene, const HeartSetup& setup) {
    return CreateHeart<BadHeartController>(scene, setup, "BadHeart", BAD_HEART_ART);
}

// Does not go through CreateHeart, so there is no burst, no throw aim and no sprite-change speed
// either. The picture's pointers are dropped because nothing here needs them; the objects stay in
// the scene.
TapToStartHeart* CreateTapToStartHeart(Scene& scene, const HeartSetup& setup, float xLimit) {
    RailEntity* body = AddHeartBody(scene, setup, "TapToStartHeart", GOOD_HEART_ART);
    GameObject* go = &body->gameObject();
    auto* heart = go->AddComponent<TapToStartHeart>();
    heart->railEntity = body;
    heart->xLimit = xLimit;
    AddHeartPicture(*go, GOOD_HEART_ART, setup.withArt);
    heart->trailRenderer = AddTrail(*go, GOOD_HEART_ART, setup.withArt);
    return heart;
}

// `forBadHeart` changes only the object's name.
OutsideMarker* CreateOutsideMarker(Scene& scene, float topLimit, bool forBadHeart, bool withArt) {
    GameObject* go = scene.CreateGameObject(forBadHeart ? "OutsideMarkerBadHeart" : "OutsideMarker");
    auto* marker = go->AddComponent<OutsideMarker>();
    // The marker keeps the lowered height, not the limit passed in: a top limit of 5 gives 4.45.
    marker->topLimit = topLimit - MARKER_BELOW_TOP;
    go->transform().localPosition = {0, marker->topLimit, 0};
    auto* frame = go->AddComponent<engine::SpriteRenderer>();
    frame->size = {0.83f, 0.92f};
    frame->sortingOrder = SortingOrder::MARKER;
    if (withArt) frame->sprite = LoadSprite("marker_outside");
    GameObject* pictureGo = scene.CreateGameObject("Heart", &go->transform());
    pictureGo->transform().localPosition = {0, -0.06f, 0};
    auto* picture = pictureGo->AddComponent<engine::SpriteRenderer>();
    picture->size = {0.5f, 0.5f};
    picture->sortingOrder = SortingOrder::MARKER + 1;
    // No sprite is loaded for this renderer, even with art; the marker gets the reference so that
    // the picture can be set later.
    marker->spHeart = picture;
    go->SetActive(false);  // shown while its heart is above the screen
    return marker;
}

SrcCharacter* CreateSrcCharacter(Scene& scene, const CharacterSetup& setup) {
    return CreateCharacter<SrcCharacter>(scene, setup, "SrcCharacter", "src");
}

BadCharacter* CreateBadCharacter(Scene& scene, const CharacterSetup& setup) {
    return CreateCharacter<BadCharacter>(scene, setup, "BadCharacter", "bad");
}

DstCharacter* CreateDstCharacter(Scene& scene, const CharacterSetup& setup) {
    auto* dst = CreateCharacter<DstCharacter>(scene, setup, "DstCharacter", "dst");
    dst->goalTrigger = AddReceiverVolume(dst->gameObject());
    dst->goalMark = AddGoalMark(dst->gameObject(), setup.withArt);
    return dst;
}

// Has the same goal volume as the destination but no frame, and does not keep the collider that is
// returned.
WrongCharacter* CreateWrongCharacter(Scene& scene, const CharacterSetup& setup) {
    auto* wrong = CreateCharacter<WrongCharacter>(scene, setup, "WrongCharacter", "wrong");
    AddReceiverVolume(wrong->gameObject());
    return wrong;
}

Star* CreateStar(Scene& scene, Vector3 position, bool withArt) {
    GameObject* go = scene.CreateGameObject("Star");
    go->layer = Layers::HEART_TRIGGER;
    go->transform().localPosition = position;
    auto* coll = go->AddComponent<engine::CircleCollider>();
    coll->SetIsTrigger(true);
    // The star's root is not scaled, so the radius goes in as world units, unlike the receivers'
    // volume.
    coll->SetRadius(STAR_RADIUS);
    auto* star = go->AddComponent<Star>();
    star->coll = coll;

    GameObject* pictureGo = scene.CreateGameObject("Picture", &go->transform());
    auto* sp = pictureGo->AddComponent<engine::SpriteRenderer>();
    sp->size = {0.67f, 0.67f};
    sp->sortingOrder = SortingOrder::STAR;
    star->sp = sp;
    auto* frames = pictureGo->AddComponent<SimpleSpriteAnimation>();
    frames->spriteRenderer = sp;
    // Six frames of 0.1 s make one pass last 0.6 s.
    frames->frameTime = 0.1f;
    frames->randomStart = true;
    if (withArt) {
        // Builds "star_01" to "star_06"; the zero is part of the literal, so the pattern holds
        // only up to 9.
        for (int i = 1; i <= 6; ++i) frames->frames.push_back(LoadSprite("star_0" + std::to_string(i)));
        // Must stay inside this block: without art the list is empty and front() would be
        // undefined.
        sp->sprite = frames->frames.front();
    }
    star->starAnimation = frames;

    auto* animator = go->AddComponent<engine::Animator>();
    if (withArt) animator->SetController(engine::AnimatorController::Load("star"));
    auto* particles = AddBurst(*go, "Particles", "particle_star", withArt);
    // Replaces AddBurst's 0.6 and 3, so the star's particles fall and fly more slowly than heart
    // shards.
    particles->gravityModifier = 0.2f;
    particles->startSpeed = 2.5f;
    star->particles = particles;
    return star;
}

// `withArt` is not read from the level file; it keeps its default of true unless the caller
// changes it.
CharacterSetup ReadCharacter(const engine::JsonField& f) {
    OnlyKeys(f, {"position", "facingRight"});
    CharacterSetup c;
    c.position = f["position"].Vec();
    c.facingRight = f.Bool("facingRight", true);
    return c;
}

// Limits, sprite-change speed and `withArt` keep their defaults here for the caller to set.
// Optional keys fall back to the record's own defaults, so those are written down only once, in
// HeartSetup.
HeartSetup ReadHeart(const engine::JsonField& f) {
    OnlyKeys(f, {"position", "throwDirection", "fixPosition"});
    HeartSetup h;
    h.position = f["position"].Vec();
    h.throwDirection = VecOr(f, "throwDirection", h.throwDirection);
    // A zero vector has no direction, and atan2 would quietly turn it into 0 degrees, a throw to
    // the right. Any other length will do, since only the angle is used.
    if (h.throwDirection.SqrMagnitude() == 0) f["throwDirection"].Fail("must not be zero");
    h.fixPosition = f.Bool("fixPosition", h.fixPosition);
    return h;
}

// A star is a bare vector in the level file, not a record with keys.
Vector3 ReadStar(const engine::JsonField& f) {
    return f.Vec();
}

}  // namespace game
