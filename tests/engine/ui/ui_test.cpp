// UI layout, drawing, pointer-over-UI and click delivery, driven by injected pointer events.
#include <gtest/gtest.h>

#include "engine/render/render_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

using engine::Vector2;
using rendertest::Fixture;
using rendertest::Near;

// The anchors stay at their default in the parent's middle, so anchoredPosition is the offset
// between the two centres. On the 1080 × 1920 reference screen {-200, 0} puts a centre at (340,
// 960).
engine::GameObject* Element(const char* name, engine::GameObject* parent, Vector2 anchoredPosition,
                            Vector2 size) {
    auto* go = engine::CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = size;
    return go;
}

struct UiTest : ::testing::Test {
    Fixture f;
    engine::EventSystem* events = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    int clicks = 0;

    void SetUp() override {
        events = engine::CreateGameObject("events")->AddComponent<engine::EventSystem>();
        canvasObject = engine::CreateGameObject("canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    }

    // A 200 × 100 button centred at screen (540, 960) + offset.
    engine::Button* MakeButton(engine::GameObject* parent, Vector2 offset = {0, 0}, int* counter = nullptr) {
        // With no offset the button covers x 440..640 and y 910..1010, the bounds behind the tap
        // points in the tests below.
        auto* go = Element("button", parent, offset, {200, 100});
        // The image is what the pointer hits; a test below turns off its raycastTarget and the
        // button is no longer found.
        go->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
        auto* b = go->AddComponent<engine::Button>();
        int* c = counter ? counter : &clicks;
        // The listener holds a copy of the pointer, so a counter passed in must live as long as
        // the button can still be clicked.
        b->AddListener([c] { ++*c; });
        return b;
    }

    // Press and release are handled in separate frames, and the pointer jumps from one point to
    // the other with no move event between them.
    void Tap(Vector2 down, Vector2 up) {
        f.harness.PointerDown(down);
        f.harness.Frame();
        f.harness.PointerUp(up);
        f.harness.Frame();
    }
};

TEST(RectTransform, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    engine::TestHarness h;
    // The root has no RectTransform, so the elements below it are laid out against the whole 1080
    // × 1920 screen.
    auto* root = engine::CreateGameObject("root");
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Vector2 wantMin, wantMax;
    };
    // The rectangle's size is the span between the anchors plus sizeDelta. In the last case the
    // anchors span 1080, so -40 gives a width of 1040, and the pivot at 0.5 centres it between 20
    // and 1060. In the third the pivot sits at the top right corner, 10 pixels in from the
    // screen's.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {970, 1810}, {1070, 1910}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 150}, {20, 0}, {1060, 150}},  // bottom bar, 20 px margins
    };
    for (const Case& c : cases) {
        auto* go = engine::CreateGameObject("e", &root->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.size;
        Vector2 corners[4];
        rt->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to fix
        // an unrotated rectangle.
        EXPECT_NEAR(corners[0].x, c.wantMin.x, 1e-3);
        EXPECT_NEAR(corners[0].y, c.wantMin.y, 1e-3);
        EXPECT_NEAR(corners[2].x, c.wantMax.x, 1e-3);
        EXPECT_NEAR(corners[2].y, c.wantMax.y, 1e-3);
    }
    // Children lay out in their parent; the transform scales about the pivot.
    auto* panel = engine::CreateGameObject("panel", &root->transform());
    panel->AddComponent<engine::RectTransform>()->Stretch(100, 200, 100, 200);  // 880 × 1520 at (100, 200)
    auto* child = engine::CreateGameObject("child", &panel->transform());
    auto* crt = child->AddComponent<engine::RectTransform>();
    // Both anchors sit on the panel's top left corner, which is at (100, 200 + 1520) = (100,
    // 1720).
    crt->anchorMin = crt->anchorMax = {0, 1};
    crt->pivot = {0, 1};
    crt->sizeDelta = {80, 40};
    // Doubled about the top left pivot, 80 × 40 covers 160 × 80: x 100..260 and y 1640..1720.
    child->transform().localScale = {2, 2, 1};
    Vector2 corners[4];
    crt->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].x, 100, 1e-3);  // top-left stays at the pivot
    EXPECT_NEAR(corners[1].y, 1720, 1e-3);
    EXPECT_NEAR(corners[3].x, 260, 1e-3);
    EXPECT_NEAR(corners[3].y, 1640, 1e-3);
    // Unscaled, the child would end at x 180 and y 1680, so this point is inside only if the hit
    // test takes the scale into account.
    EXPECT_TRUE(crt->ContainsScreenPoint({250, 1650}));
    EXPECT_FALSE(crt->ContainsScreenPoint({270, 1650}));
}

TEST_F(UiTest, ClickNeedsDownAndUpOverTheSameButton) {
    MakeButton(canvasObject);
    // The release is 60 pixels away from the press but still on the button, so a small slide of
    // the finger keeps the click.
    Tap({540, 960}, {600, 990});
    EXPECT_EQ(clicks, 1);
    Tap({540, 960}, {900, 960});  // released outside
    EXPECT_EQ(clicks, 1);
    Tap({900, 960}, {540, 960});  // pressed outside
    EXPECT_EQ(clicks, 1);
    // Down and up within one frame still clicks.
    f.harness.PointerDown({540, 960});
    f.harness.PointerUp({540, 960});
    f.harness.Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, PointerOverUiFollowsRaycastTargetsRaycasterAndCamera) {
    auto* b = MakeButton(canvasObject);
    f.harness.PointerMove({540, 960});
    f.harness.Frame();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    f.harness.PointerMove({540, 1200});
    f.harness.Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject());
    f.harness.PointerMove({540, 960});
    f.harness.Frame();

    // No frame runs before the next check, so the answer has to be worked out from the current
    // state when asked, at the last pointer position.
    raycaster->SetEnabled(false);  // the screen takes no touches
    EXPECT_FALSE(events->IsPointerOverGameObject());
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 0);
    raycaster->SetEnabled(true);

    // The button's image is the one raycast target under the pointer, so without it nothing is
    // hit.
    b->GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_FALSE(events->IsPointerOverGameObject());
    b->GetComponent<engine::Image>()->raycastTarget = true;

    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = f.camera;
    EXPECT_TRUE(events->IsPointerOverGameObject());
    f.camera->gameObject().SetActive(false);  // a hidden canvas is not hit
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // The camera is switched back on first, so that the last check fails to hit because of the
    // inactive button and nothing else.
    f.camera->gameObject().SetActive(true);

    b->gameObject().SetActive(false);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(UiTest, TheCanvasDrawnLastTakesTheClick) {
    int lower = 0, upper = 0;
    MakeButton(canvasObject, {0, 0}, &lower);
    auto* second = engine::CreateGameObject("canvas 2");
    auto* c2 = second->AddComponent<engine::Canvas>();
    second->AddComponent<engine::GraphicRaycaster>();
    // This button covers x 490..690 and the first one 440..640: they overlap at 540, while 680
    // lies on the second alone.
    MakeButton(second, {50, 0}, &upper);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(upper, 1);  // same sort order: the later canvas is on top
    // Below the first canvas's default order, so creation order no longer decides. The later count
    // of 2 also proves that the upper button missed this tap.
    c2->sortingOrder = -1;
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(lower, 1);
    Tap({680, 960}, {680, 960});  // only the second button is there
    EXPECT_EQ(upper, 2);
}

TEST_F(UiTest, GroupsPassThePointerThroughOrSwitchInteractionOff) {
    int below = 0;
    MakeButton(canvasObject, {0, 0}, &below);
    auto* upper = engine::CreateGameObject("upper canvas");
    upper->AddComponent<engine::Canvas>()->sortingOrder = 1;
    upper->AddComponent<engine::GraphicRaycaster>();
    // The panel covers the whole screen, so its veil would stop a tap anywhere, even beside its
    // button.
    auto* panel = Element("panel", upper, {0, 0}, {1080, 1920});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};  // a veil over the screen
    MakeButton(panel);

    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 0);

    group->blocksRaycasts = false;  // the whole panel lets the pointer through to the canvas below
    // The hit is the lower button, recognised by its parent. Both the veil and the panel's own
    // button have to step aside, as the group covers its whole subtree.
    EXPECT_EQ(events->Raycast({540, 960})->gameObject().transform().parent(), &canvasObject->transform());
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 1);

    group->blocksRaycasts = true;
    group->interactable = false;  // still stops the pointer, but its button ignores it
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 1);

    // A group that ignores its parents decides for its own subtree.
    auto* inner = Element("inner", panel, {0, 0}, {400, 400})->AddComponent<engine::CanvasGroup>();
    inner->ignoreParentGroups = true;
    int innerClicks = 0;
    MakeButton(&inner->gameObject(), {0, 0}, &innerClicks);
    Tap({540, 960}, {540, 960});
    // The outer group is still not interactable here, so this click gets through because the inner
    // group ignores it.
    EXPECT_EQ(innerClicks, 1);
    group->SetEnabled(false);  // a disabled group has no say
    // With the inner group off as well, the outer group would apply again if it were enabled; the
    // second click shows that neither has a say.
    inner->SetEnabled(false);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(innerClicks, 2);
}

TEST_F(UiTest, ImagesAndTextDrawOverTheWorldWithGroupAlpha) {
    auto* panel = Element("panel", canvasObject, {0, 0}, {1080, 1920});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* img = Element("image", panel, {-200, 0}, {200, 200});
    img->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
    auto* label = Element("label", panel, {200, 0}, {400, 200});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Level 1";
    text->fontSize = 80;
    text->color = {1, 1, 0, 1};

    auto p = f.Frame();
    // Image centre at reference (340, 960): output (85, 240).
    EXPECT_TRUE(Near(p.at(85, 240), 0, 0, 255));
    int yellow = 0;
    // The label covers about x 135..235 and y 215..265 in the output. Counting yellow pixels with
    // a wide tolerance leaves the test independent of glyph shapes and smoothed edges.
    for (int y = 200; y < 280; ++y)
        for (int x = 140; x < 240; ++x) yellow += Near(p.at(x, y), 255, 255, 0, 40) ? 1 : 0;
    EXPECT_GT(yellow, 50);  // glyphs are there
    EXPECT_GT(text->renderedSize().x, 100);

    group->alpha = 0.5f;
    p = f.Frame();
    // Over black, half of 255 is about 128. With the inner group it becomes 0.5 × 0.5 × 255, about
    // 64, and back to 128 when the inner group stands alone.
    EXPECT_TRUE(Near(p.at(85, 240), 0, 0, 128));
    // Nested groups multiply; one that ignores its parents starts again from its own alpha.
    auto* inner = img->AddComponent<engine::CanvasGroup>();
    inner->alpha = 0.5f;
    p = f.Frame();
    EXPECT_TRUE(Near(p.at(85, 240), 0, 0, 64));
    inner->ignoreParentGroups = true;
    p = f.Frame();
    EXPECT_TRUE(Near(p.at(85, 240), 0, 0, 128));
    // A parent at 0 must hide the image whatever the inner alpha of 0.5 says, now that the inner
    // group follows its parents again.
    group->alpha = 0;
    inner->ignoreParentGroups = false;
    p = f.Frame();
    EXPECT_TRUE(Near(p.at(85, 240), 0, 0, 0));
}

// A canvas fading as one picture shows none of its pieces through another: where its blue square
// lies on its red backdrop, half-faded shows half blue over the black behind, not a red tinge.
TEST_F(UiTest, ACanvasFadingAsOnePictureShowsNoPieceThroughAnother) {
    struct Case {
        bool onePicture;
        float alpha;
        int overlapRed, overlapBlue, backdropRed;
    };
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    auto* backdrop = Element("backdrop", canvasObject, {0, 0}, {1080, 1920});
    backdrop->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
    auto* square = Element("square", canvasObject, {-200, 0}, {200, 200});
    square->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
    for (const Case& c : {Case{true, 0.5f, 0, 128, 128}, Case{false, 0.5f, 64, 128, 128},
                          Case{true, 0.25f, 0, 64, 64}, Case{true, 1.0f, 0, 255, 255}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.onePicture ? "one picture" : "piece by piece") << " at " << c.alpha);
        group->fadeAsOnePicture = c.onePicture;
        group->alpha = c.alpha;
        const auto p = f.Frame();
        EXPECT_TRUE(Near(p.at(85, 240), c.overlapRed, 0, c.overlapBlue, 3)) << int(p.at(85, 240).r);
        EXPECT_TRUE(Near(p.at(200, 100), c.backdropRed, 0, 0, 3));
    }
}

// A canvas faded from its kept picture shows, for the whole fade, what it was at the fade's first
// frame (exactly as composed then), and its live self once the fade is over; the next fade, or one
// after a frame without it, composes afresh.
TEST_F(UiTest, ACanvasFadedFromItsKeptPictureHoldsStillUntilTheFadeEnds) {
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    group->fadeAsOnePicture = group->fadeFromSnapshot = true;
    Element("backdrop", canvasObject, {0, 0}, {1080, 1920})->AddComponent<engine::Image>()->color = {1, 0, 0,
                                                                                                     1};
    auto* square = Element("square", canvasObject, {-200, 0}, {200, 200});
    square->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
    auto* moved = square->GetComponent<engine::RectTransform>();
    const auto blueAt = [&](float alpha, int x) {
        group->alpha = alpha;
        return static_cast<int>(f.Frame().at(x, 240).b);
    };
    group->fadeFromSnapshot = false;
    const int plain = blueAt(0.5f, 85);
    group->fadeFromSnapshot = true;
    EXPECT_EQ(blueAt(0.5f, 85), plain) << "composed as an ordinary layer at the first frame";
    moved->anchoredPosition = {200, 0};  // reference x 640..840: pixels 160..210
    EXPECT_NEAR(blueAt(0.75f, 85), 191, 2) << "the kept picture, at the new alpha";
    EXPECT_EQ(blueAt(0.75f, 185), 0);
    EXPECT_EQ(blueAt(1.0f, 185), 255) << "live once the fade is over";
    EXPECT_NEAR(blueAt(0.5f, 185), 128, 2) << "the next fade composes afresh";
    canvasObject->SetActive(false);
    f.Frame();
    canvasObject->SetActive(true);
    moved->anchoredPosition = {-200, 0};
    EXPECT_NEAR(blueAt(0.5f, 85), 128, 2) << "a frame without it drops the kept picture";
    EXPECT_EQ(blueAt(0.5f, 185), 0);
}

// A fading canvas mixes only where it drew, wherever that is: a turned piece (drawn as
// triangles) and a plain one both fade at the group's alpha, and what lies elsewhere is untouched.
TEST_F(UiTest, EveryPieceOfACanvasFadingAsOnePictureFadesWhereverItIs) {
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    group->fadeAsOnePicture = true;
    group->alpha = 0.5f;
    auto* turned = Element("turned", canvasObject, {-300, 400}, {200, 200});
    turned->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
    turned->transform().localEulerAngles.z = 45;
    Element("plain", canvasObject, {300, -400}, {200, 200})->AddComponent<engine::Image>()->color = {0, 1, 0,
                                                                                                     1};
    const auto p = f.Frame();
    EXPECT_TRUE(Near(p.at(60, 140), 0, 0, 128, 2)) << int(p.at(60, 140).b);    // the turned square's centre
    EXPECT_TRUE(Near(p.at(210, 340), 0, 128, 0, 2)) << int(p.at(210, 340).g);  // the plain one's
    EXPECT_TRUE(Near(p.at(135, 240), 0, 0, 0, 0));
}

// A label set while its panel is still transparent (about to fade in) is rasterised and
// uploaded then, so the frames that fade it in do no work for it; it shows nothing meanwhile.
TEST_F(UiTest, TransparentLabelsAreMadeReadyWithoutShowing) {
    auto* panel = Element("panel", canvasObject, {0, 0}, {1080, 1920});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    auto* text = Element("label", panel, {0, 0}, {600, 200})->AddComponent<engine::Text>();
    text->text = "Only one friend waits";
    f.harness.Frame();
    EXPECT_GT(text->renderedSize().x, 100) << "rasterised while transparent";
    // Counted after the first transparent frame, by which time the label's picture has to be
    // uploaded. The same count after the fade shows that nothing was uploaded again.
    const int uploaded = f.render->uploadedTextureCount();
    const auto p = f.Frame();
    // The label's 600 pixels span reference x 240..840, which is 60..210 in the output; a faint
    // glyph anywhere in that area would fail.
    for (int y = 200; y < 280; ++y)
        for (int x = 60; x < 210; ++x) ASSERT_TRUE(Near(p.at(x, y), 0, 0, 0)) << x << "," << y;
    group->alpha = 1;
    f.harness.Frame();
    EXPECT_EQ(f.render->uploadedTextureCount(), uploaded) << "shown with the picture made while hidden";
}

TEST_F(UiTest, FilledImageShowsItsFraction) {
    auto* go = Element("bar", canvasObject, {0, 0}, {400, 100});  // reference x 340..740
    auto* img = go->AddComponent<engine::Image>();
    img->color = {0, 1, 0, 1};
    img->type = engine::Image::Type::Filled;
    img->fillAmount = 0.25f;  // 340..440
    const auto p = f.Frame();
    // Reference x 390 is the middle of the filled quarter. 500 is still inside the bar but beyond
    // the fill, so it must stay black.
    EXPECT_TRUE(Near(p.at(390 / 4, 240), 0, 255, 0));
    EXPECT_TRUE(Near(p.at(500 / 4, 240), 0, 0, 0));
}

TEST_F(UiTest, ButtonShowsPressedAndDisabledTints) {
    auto* b = MakeButton(canvasObject);
    auto* img = b->GetComponent<engine::Image>();
    f.harness.PointerDown({540, 960});
    f.harness.Frame();
    // The tint is kept apart from the image's own colour, so the red set by MakeButton is left
    // alone while the state changes.
    EXPECT_EQ(img->stateTint, b->pressedColor);
    f.harness.PointerUp({540, 960});
    f.harness.Frame();
    // The pointer still rests on the button after the release, and that alone gives no tint other
    // than the normal one.
    EXPECT_EQ(img->stateTint, b->normalColor);
    b->interactable = false;
    f.harness.Frame();
    EXPECT_EQ(img->stateTint, b->disabledColor);
    Tap({540, 960}, {540, 960});
    EXPECT_EQ(clicks, 1);  // the one from the frame above
}

}  // namespace
