/*
 * Builds one advert's card and runs it on time handed in from outside. Build creates the widgets
 * once; each Advance adds to elapsed_ and calls Refresh, which derives the close button, progress
 * bar, picture pulse and countdown text from that one number. Nothing moves unless Advance is
 * called. Presses go out through the two callbacks, and the card does not close itself: whoever
 * holds it destroys it.
 */
#include "engine/sdk/house_ad_card.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/sdk/ui_build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 TOP_RIGHT{1, 1};
constexpr Color INK{0.25f, 0.12f, 0.2f, 1};
constexpr Color BACKDROP{0.05f, 0.03f, 0.08f, 0.88f};
constexpr float PULSE_SECONDS = 1.2f;

}  // namespace

HouseAdCard::HouseAdCard(Scene& scene, Kind kind, const HouseAd& ad, std::function<void()> onClose,
                         std::function<void()> onAction)
    : kind_(kind), onClose_(std::move(onClose)), onAction_(std::move(onAction)) {
    // kind_ is already set here, as Build branches on it. The Refresh that follows hides the close
    // button of a card that cannot be closed yet and writes the first countdown text, so neither
    // waits for the first Advance.
    Build(scene, ad);
    Refresh();
}

HouseAdCard::~HouseAdCard() {
    // The button may still be hit this frame, before the deferred destruction: cut it off now.
    if (Button* button = closeButton_.get()) button->RemoveAllListeners();
    if (Button* button = actionButton_.get()) button->RemoveAllListeners();
    if (GameObject* root = root_.get(); root && Engine::HasCurrent()) {
        // Destroy is deferred, so hiding the card here takes it off the screen at once.
        root->SetActive(false);
        Engine::Current().Destroy(*root);
    }
}

void HouseAdCard::Build(Scene& scene, const HouseAd& ad) {
    using namespace sdk_ui;
    GameObject* root = OverlayCanvas(scene, "Advert", SORTING_ORDER);
    root_.Reset(root);
    Picture(root, {}, BACKDROP, true);  // nothing underneath hears the pointer

    GameObject* panel = Element(root, "AdvertCard", CENTER, {0, 0}, {900, 1280});
    Picture(panel, "ui_panel_win");
    // The panel's ribbon says what this is.
    Label(panel, "AdvertTag", "Advert", 44, TOP, {0, -92}, {520, 70}, Color::white())->fontStyle =
        FontStyle::Bold;

    Label(panel, "AdvertHeadline", ad.headline, 68, TOP, {0, -230}, {760, 190}, INK)->fontStyle =
        FontStyle::Bold;
    // Without a picture picture_ stays empty, and Refresh skips the pulse.
    if (!ad.picture.empty()) {
        GameObject* picture = Element(panel, "AdvertPicture", CENTER, {0, 90}, {560, 400});
        Picture(picture, ad.picture);
        picture_.Reset(picture->GetComponent<RectTransform>());
    }
    Label(panel, "AdvertBody", ad.body, 44, CENTER, {0, -215}, {760, 150}, INK);
    GameObject* action = Element(panel, "AdvertAction", BOTTOM, {0, 250}, {480, 168});
    Image* actionImage = Picture(action, "ui_button_wide", Color::white(), true);
    Label(action, "AdvertActionText", ad.action, 56, CENTER, {0, 4}, {440, 168}, INK)->fontStyle =
        FontStyle::Bold;
    auto* actionButton = action->AddComponent<Button>();
    actionButton->targetGraphic.Reset(actionImage);
    actionButton->AddListener([this] {
        if (onAction_) onAction_();
    });
    actionButton_.Reset(actionButton);

    // A still card gets no countdown or bar; Refresh returns before it reaches them.
    if (kind_ != Kind::Still) {
        countdown_.Reset(Label(panel, "AdCountdown", {}, 42, BOTTOM, {0, 130}, {720, 64}, INK));
        GameObject* track = Element(panel, "AdProgress", BOTTOM, {0, 80}, {700, 20});
        Picture(track, {}, {0.25f, 0.12f, 0.2f, 0.25f});
        // Anchored to the track's left edge with its centre 350 along, the 700 wide fill covers
        // the track exactly, and fillAmount alone decides how much of it shows.
        GameObject* fill = Element(track, "AdProgressFill", {0, 0.5f}, {350, 0}, {700, 20});
        Image* bar = Picture(fill, {}, {0.93f, 0.3f, 0.42f, 1});
        bar->type = Image::Type::Filled;
        bar->fillAmount = 0;
        progress_.Reset(bar);
    }

    GameObject* close = Element(panel, "CloseAd", TOP_RIGHT, {-80, -80}, {128, 128});
    auto* image = Picture(close, "ui_button_close", Color::white(), true);
    image->preserveAspect = false;
    auto* button = close->AddComponent<Button>();
    button->targetGraphic.Reset(image);
    button->AddListener([this] {
        // Tested again at the press, so the rule does not rest only on the button being hidden.
        if (closable() && onClose_) onClose_();
    });
    close_.Reset(close);
    closeButton_.Reset(button);
}

// Both limits are inclusive: a still card can be closed at exactly 2 seconds, a timed one at
// exactly 8.
bool HouseAdCard::closable() const {
    switch (kind_) {
        case Kind::Still:
            return elapsed_ >= CLOSE_DELAY;
        case Kind::Timed:
            return watched();
        case Kind::Rewarded:
            return true;  // a player may always leave; the reward is then lost
    }
    return true;
}

void HouseAdCard::Advance(float seconds) {
    // elapsed_ only accumulates and is not reset, so a card serves a single showing.
    elapsed_ += seconds;
    Refresh();
}

void HouseAdCard::Refresh() {
    // Switches the button only when its state has to change, not on each call.
    if (GameObject* close = close_.get(); close && close->activeSelf() != closable())
        close->SetActive(closable());
    if (kind_ == Kind::Still) return;
    if (Image* bar = progress_.get()) bar->fillAmount = std::min(1.0f, elapsed_ / VIDEO_SECONDS);
    if (RectTransform* picture = picture_.get(); picture && !watched()) {
        // One full swing takes 1.2 seconds. At 0.3 the phase is 1, giving scale 1.05 and a tilt of
        // 3 degrees; at 0.9 it is -1, giving 0.95 and -3.
        const float phase = std::sin(elapsed_ / PULSE_SECONDS * 2 * PI);
        picture->transform().localScale = Vector3{1, 1, 1} * (1 + 0.05f * phase);
        picture->transform().localEulerAngles.z = 3 * phase;
    }
    // Rounded up so that 0 appears only when the time has run out: 2.3 seconds elapsed leave 5.7
    // and show 6, and 7.5 elapsed show 1.
    const int left = watched() ? 0 : static_cast<int>(std::ceil(VIDEO_SECONDS - elapsed_));
    // The text is rebuilt only when the whole second changes. shownSeconds_ starts at -1, which
    // `left` cannot equal, so the first call writes it.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    if (Text* label = countdown_.get()) {
        const std::string n = std::to_string(left);
        if (kind_ == Kind::Timed)
            label->text = left > 0 ? "Video ends in " + n + " s" : "Thanks for watching";
        else
            label->text = left > 0 ? "Reward in " + n + " s" : "Reward earned!";
    }
}

}  // namespace engine
