// Sprite and colour tracks drive the engine's sprite renderers, UI images and UI text.
#include <gtest/gtest.h>

#include "animator_test_support.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

using namespace engine;

// Each test builds a root object with named children, puts an Animator on the root and gives it a
// controller parsed from inline JSON. A track's path names the child and its property picks what
// is written there, so the checks read the fields of the child's own component after each Advance.
// The children and their components are created before SetController. Time moves only through
// Advance, which makes every expected value a matter of adding up the steps.
TEST(SpriteRendererBinding, SpriteAndColourTracksReachTheRendererAndLeavingRestoresThem) {
    TestHarness h;
    GameObject* go = CreateGameObject("Heart");
    GameObject* pic = CreateGameObject("Picture", &go->transform());
    auto* sr = pic->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Load("heart_good_idle_01");
    sr->color = Color(1, 1, 1, 1);
    auto* a = go->AddComponent<Animator>();
    a->SetController(animtest::Controller(R"({
      "parameters": [{"name": "GO", "type": "trigger"}],
      "clips": [{"name": "beat", "length": 1, "loop": true, "tracks": [
        {"path": "Picture", "property": "sprite", "keys": [[0, "heart_good_idle_02"], [0.5, "heart_good_idle_03"]]},
        {"path": "Picture", "property": "alpha", "keys": [[0, 1], [1, 0]]}]}],
      "layers": [{"states": [{"name": "Rest"}, {"name": "Beat", "clip": "beat"}],
                  "transitions": [{"from": "Rest", "to": "Beat", "conditions": [{"trigger": "GO"}]},
                                  {"from": "Beat", "to": "Rest", "exitTime": 2}]}]})"));
    a->SetTrigger("GO");
    // This step only takes the transition: Beat starts at time 0, and the 0.01 s is not added to
    // the clip.
    a->Advance(0.01f);
    EXPECT_EQ(sr->sprite.name(), "heart_good_idle_02");
    a->Advance(0.75f);
    EXPECT_EQ(sr->sprite.name(), "heart_good_idle_03");
    // Alpha runs from 1 to 0 over one second, so at clip time 0.75 it is 0.25. A start at 0.01
    // would give 0.24 and miss the tolerance.
    EXPECT_NEAR(sr->color.a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(sr->color.r, 1);
    EXPECT_EQ(sr->sprite, Sprite::Load("heart_good_idle_03")) << "the cached picture is shared";
    a->Advance(0.75f);  // second pass: the picture handles come from the adapter's own cache
    EXPECT_EQ(sr->sprite.name(), "heart_good_idle_03");
    a->Advance(0.6f);  // exit time 2: back to the empty rest state
    EXPECT_EQ(sr->sprite.name(), "heart_good_idle_01");
    EXPECT_FLOAT_EQ(sr->color.a, 1);
}

TEST(SpriteRendererBinding, UiImagesTakeSpritesAndColoursTextTakesColours) {
    TestHarness h;
    GameObject* go = CreateGameObject("StarUI");
    auto* image = CreateGameObject("Icon", &go->transform())->AddComponent<Image>();
    auto* label = CreateGameObject("Label", &go->transform())->AddComponent<Text>();
    auto* a = go->AddComponent<Animator>();
    // No transition is needed here, as the only state is the one the layer starts in. The sprite
    // track aimed at the Text must not disturb the colour track on the same object.
    a->SetController(animtest::Controller(R"({
      "clips": [{"name": "on", "length": 0.5, "tracks": [
        {"path": "Icon", "property": "sprite", "keys": [[0, "ui_star_big_empty"], [0.25, "ui_star_big_filled"]]},
        {"path": "Icon", "property": "scale", "keys": [[0, 0.5], [0.5, 1]]},
        {"path": "Label", "property": "color", "keys": [[0, [1, 0, 0, 0]], [0.5, [1, 0, 0, 1]]]},
        {"path": "Label", "property": "sprite", "keys": [[0, "ui_star_big_empty"]]}]}],
      "layers": [{"states": [{"name": "StarUI_On", "clip": "on"}]}]})"));
    // Holds before any Advance: setting the controller already applies the first keys.
    EXPECT_EQ(image->sprite.name(), "ui_star_big_empty");
    a->Advance(0.3f);
    EXPECT_EQ(image->sprite.name(), "ui_star_big_filled");
    // 0.3 s of 0.5 s is 60 % of the way: scale 0.5 + 0.5 * 0.6 = 0.8, and the label's alpha is
    // 0.6.
    EXPECT_NEAR(image->transform().localScale.x, 0.8f, 1e-5f);
    EXPECT_NEAR(label->color.a, 0.6f, 1e-5f);
}
