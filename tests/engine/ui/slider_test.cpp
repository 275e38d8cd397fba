// Slider: value from pointer presses and drags at known places, clamping, whole numbers, layout of
// the fill and handle, one event per change, and interaction switched off by the slider or a group.
#include "engine/ui/slider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::Vector2;

// The new element keeps the default anchors, which centre it on its parent; the caller sets the
// size. The parent must not be null.
engine::RectTransform* Element(const char* name, engine::GameObject* parent) {
    return engine::CreateGameObject(name, &parent->transform())->AddComponent<engine::RectTransform>();
}

// A slider 800 × 60 centred on the screen: its track runs from x 140 to x 940 at y 960.
struct SliderTest : ::testing::Test {
    engine::TestHarness h;
    engine::GameObject* canvas = nullptr;
    engine::Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    std::vector<float> changes;

    void SetUp() override {
        engine::CreateGameObject("events")->AddComponent<engine::EventSystem>();
        canvas = engine::CreateGameObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* root = Element("slider", canvas);
        root->sizeDelta = {800, 60};
        root->gameObject().AddComponent<engine::Image>();  // the background takes the pointer
        // The fill and the handle get parents of their own, stretched over the slider, and those
        // parents are the track that values are measured along.
        auto* fillArea = Element("fill area", &root->gameObject());
        fillArea->Stretch();
        fill = Element("fill", &fillArea->gameObject());
        // With no extra size the fill is exactly as large as the span between its anchors, so its
        // right edge falls on the value's place with no margin to subtract.
        fill->sizeDelta = {0, 0};
        fill->gameObject().AddComponent<engine::Image>();
        auto* slideArea = Element("handle area", &root->gameObject());
        slideArea->Stretch();
        handle = Element("handle", &slideArea->gameObject());
        handle->sizeDelta = {40, 0};
        handle->gameObject().AddComponent<engine::Image>();
        slider = root->gameObject().AddComponent<engine::Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->minValue = 0;
        slider->maxValue = 10;
        listener = slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
        // Lays the slider out once, so the tests start from a settled value of 0.
        h.Frame();
    }
    // Declared last and so destroyed first, before the changes vector that its callback writes to.
    engine::Connection listener;

    float FillRight() const {
        Vector2 c[4];
        fill->GetWorldCorners(c);
        // Corners run from the bottom left clockwise, so c[2] is the top right.
        return c[2].x;
    }
    float HandleCentre() const {
        Vector2 c[4];
        handle->GetWorldCorners(c);
        return (c[0].x + c[2].x) / 2;
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointerAlongTheTrack) {
    struct Case {
        const char* what;
        float x;
        float value;
    };
    // The track is 800 wide for a range of 10, which makes 80 pixels a unit: x 340 gives (340 -
    // 140) / 80 = 2.5. At 1060 the result would be 11.5 and at 20 it would be -1.5, so both are
    // clamped.
    const Case cases[] = {
        {"press a quarter along", 340, 2.5f},
        {"drag to the middle", 540, 5},
        {"drag on the handle itself", 560, 5.25f},
        {"drag past the end clamps", 1060, 10},
        {"drag back before the start clamps", 20, 0},
        {"drag off the track vertically still follows x", 740, 7.5f},
    };
    // The first case is the press and the others move the same held pointer, so the table is one
    // continuous drag.
    h.PointerDown({cases[0].x, 960});
    h.Frame();
    for (const Case& c : cases) {
        if (&c != &cases[0]) {
            h.PointerMove({c.x, &c == &cases[5] ? 1500.0f : 960.0f});
            h.Frame();
        }
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.what;
        EXPECT_NEAR(FillRight(), 140 + 80 * c.value, 1e-2) << c.what;
        EXPECT_NEAR(HandleCentre(), 140 + 80 * c.value, 1e-2) << c.what;
    }
    h.PointerUp({740, 1500});
    h.Frame();
    // Six changes give six events, and the release adds none.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 5, 5.25f, 10, 0, 7.5f}));

    h.PointerMove({300, 960});  // not pressed: moving does nothing
    h.Frame();
    h.PointerDown({540, 1500});  // pressed outside the slider: nothing
    h.Frame();
    h.PointerMove({300, 960});
    h.Frame();
    h.PointerUp({300, 960});
    h.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
}

TEST_F(SliderTest, WholeNumbersRoundAndEachChangeRaisesTheEventOnce) {
    slider->wholeNumbers = true;
    // This is x 412, or 3.4 units, which rounds to 3. The later move to 3.6 rounds to 4.
    h.PointerDown({140 + 80 * 3.4f, 960});
    h.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 3);
    h.PointerMove({140 + 80 * 3.2f, 960});  // still 3: no event
    h.Frame();
    h.PointerMove({140 + 80 * 3.6f, 960});
    h.Frame();
    h.PointerUp({140 + 80 * 3.6f, 960});
    h.Frame();
    EXPECT_EQ(changes, (std::vector<float>{3, 4}));

    slider->SetValue(4);  // the same value: no event
    slider->SetValue(-5);
    slider->SetValue(12.7f);
    slider->SetValueWithoutNotify(6.2f);
    EXPECT_FLOAT_EQ(slider->value(), 6);
    // Compared with the pointer part, only 0 and 10 are new: -5 and 12.7 arrive clamped, while the
    // repeated 4 and the silent 6.2 raise nothing.
    EXPECT_EQ(changes, (std::vector<float>{3, 4, 0, 10}));
    EXPECT_NEAR(FillRight(), 140 + 80 * 6, 1e-2) << "laid out without the event too";

    slider->maxValue = 5;  // a narrower range clamps the value and the layout follows
    h.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_NEAR(HandleCentre(), 940, 1e-2);
}

TEST_F(SliderTest, TheSliderOrAGroupAboveItCanSwitchThePointerOff) {
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    // In the first pass the slider is off and the group on, in the second the reverse, so either
    // one alone must be enough to block the pointer.
    for (int which = 0; which < 2; ++which) {
        slider->interactable = which != 0;
        group->interactable = which == 0;
        h.PointerDown({540, 960});
        h.Frame();
        h.PointerUp({540, 960});
        h.Frame();
        EXPECT_FLOAT_EQ(slider->value(), 0) << which;
        EXPECT_FALSE(slider->IsInteractable());
    }
    slider->SetValue(3);  // code still sets it
    EXPECT_FLOAT_EQ(slider->value(), 3);
    group->interactable = true;
    slider->interactable = true;
    h.PointerDown({540, 960});
    h.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST(SliderDirection, AVerticalSliderFromTheTopReadsDownwards) {
    engine::TestHarness h;
    engine::CreateGameObject("events")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::CreateGameObject("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* root = Element("slider", canvas);
    root->sizeDelta = {60, 1000};  // y 460..1460
    root->gameObject().AddComponent<engine::Image>();
    auto* fill = Element("fill", &root->gameObject());
    fill->sizeDelta = {0, 0};
    auto* slider = root->gameObject().AddComponent<engine::Slider>();
    slider->direction = engine::Slider::Direction::TopToBottom;
    slider->fillRect = fill;  // no handle: the fill's parent is the track
    h.Frame();
    // The value grows downwards from the top edge at 1460, so 1210 is 250 of 1000 pixels along.
    // The range is left at its default of 0 to 1, which makes that 0.25.
    h.PointerDown({540, 1210});
    h.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Vector2 c[4];
    fill->GetWorldCorners(c);
    // The fill hangs from the top edge down to the pointer, so its lower side is the one that
    // moves with the value.
    EXPECT_NEAR(c[0].y, 1210, 1e-2);
    EXPECT_NEAR(c[2].y, 1460, 1e-2);
}

}  // namespace
