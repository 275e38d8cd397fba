/*
 * Builds the banner's whole object tree once, hidden, and afterwards only swaps its contents. Show
 * fills in the headline, button text and picture of the current advert, while SetVisible alone
 * switches the strip on and off, so the two can be called in either order. A press on the pill
 * runs the callback given at construction. The widgets are held through Refs that are tested
 * before each later use.
 */
#include "engine/sdk/house_ad_banner.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/sdk/ui_build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

constexpr Vector2 LEFT{0, 0.5f};
constexpr Vector2 RIGHT{1, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
constexpr Color INK{0.25f, 0.12f, 0.2f, 1};

}  // namespace

HouseAdBanner::HouseAdBanner(Scene& scene, std::function<void()> onAction) : onAction_(std::move(onAction)) {
    using namespace sdk_ui;
    GameObject* canvas = OverlayCanvas(scene, "BannerCanvas", SORTING_ORDER);
    root_.Reset(canvas);
    // Centred half its height above the bottom edge, at 45, so that the 90 tall strip spans 0 to
    // 90.
    GameObject* strip = Element(canvas, "Banner", {0.5f, 0}, {0, HEIGHT * 0.5f}, {1080, HEIGHT});
    Picture(strip, {}, {1, 0.96f, 0.88f, 1}, true);
    Picture(Element(strip, "BannerEdge", TOP, {0, -2}, {1080, 4}), {}, {0.93f, 0.3f, 0.42f, 1});
    picture_.Reset(Picture(Element(strip, "BannerPicture", LEFT, {60, 0}, {96, 72}), {}));
    Text* headline = Label(strip, "BannerHeadline", {}, 38, LEFT, {440, 0}, {640, 60}, INK);
    headline->fontStyle = FontStyle::Bold;
    headline->alignment = TextAnchor::MiddleLeft;
    headline->wrap = false;
    headline_.Reset(headline);
    // The call to action, as a pill; the card's longer words do not fit a strip.
    GameObject* action = Element(strip, "BannerAction", RIGHT, {-250, 0}, {220, 62});
    Image* pill = Picture(action, {}, {0.36f, 0.74f, 0.3f, 1}, true);
    auto* button = action->AddComponent<Button>();
    button->targetGraphic.Reset(pill);
    // The listener captures this object, so the destructor has to remove it before the object
    // goes.
    button->AddListener([this] {
        if (onAction_) onAction_();
    });
    button_.Reset(button);
    Text* label = Label(action, "BannerActionText", {}, 32, {0.5f, 0.5f}, {0, 0}, {220, 62}, Color::white());
    label->fontStyle = FontStyle::Bold;
    action_.Reset(label);
    GameObject* tag = Element(strip, "BannerTag", RIGHT, {-70, 0}, {84, 48});
    Picture(tag, {}, {0.98f, 0.8f, 0.3f, 1});
    Label(tag, "BannerTagText", "Ad", 30, {0.5f, 0.5f}, {0, 0}, {84, 48}, INK)->fontStyle = FontStyle::Bold;
    canvas->SetActive(false);
}

HouseAdBanner::~HouseAdBanner() {
    if (Button* button = button_.get()) button->RemoveAllListeners();
    // At shutdown the engine may already be gone, and then there is nobody to ask for the
    // destruction.
    if (GameObject* root = root_.get(); root && Engine::HasCurrent()) Engine::Current().Destroy(*root);
}

void HouseAdBanner::Show(const HouseAd& ad) {
    if (Text* t = headline_.get()) t->text = ad.headline;
    if (Text* t = action_.get()) t->text = ad.action;
    if (Image* p = picture_.get()) {
        p->sprite = ad.picture.empty() ? Sprite() : Sprite::TryLoad(ad.picture);
        // An image without a sprite is drawn as a plain rectangle in its colour, as the strip's
        // backdrop is, so an advert without a picture needs a clear colour to show nothing there.
        p->color = ad.picture.empty() ? Color::clear() : Color::white();
        p->preserveAspect = true;
    }
}

void HouseAdBanner::SetVisible(bool visible) {
    if (GameObject* root = root_.get()) root->SetActive(visible);
}

// Reads the canvas's own active flag, and is false too once the canvas no longer exists.
bool HouseAdBanner::visible() const {
    const GameObject* root = root_.get();
    return root && root->activeSelf();
}

}  // namespace engine
