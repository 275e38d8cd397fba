#pragma once
// The full-screen card of one advert, drawn over everything on an overlay canvas whose backdrop
// takes every touch. A still card (interstitial) offers its close button after CLOSE_DELAY
// seconds; a timed card (video) animates for VIDEO_SECONDS with a visible countdown and offers
// it at the end; a rewarded card counts down the same way but can be closed at any time.
#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/sdk/house_ad.hpp"

namespace engine {

class GameObject;
class Image;
class Scene;
class Text;
class RectTransform;
class Button;

class HouseAdCard {
public:
    enum class Kind { Still, Timed, Rewarded };

    static constexpr float CLOSE_DELAY = 2;
    static constexpr float VIDEO_SECONDS = 8;
    static constexpr int SORTING_ORDER = 5000;  // above every screen, overlay and loading screen

    // `onClose` runs when the player presses the close button, `onAction` when they press the
    // call to action (at any time: a tap on it is always the player's choice).
    HouseAdCard(Scene& scene, Kind kind, const HouseAd& ad, std::function<void()> onClose,
                std::function<void()> onAction = nullptr);
    ~HouseAdCard();
    HouseAdCard(const HouseAdCard&) = delete;
    HouseAdCard& operator=(const HouseAdCard&) = delete;

    // Real seconds; moves the animation and the countdown on.
    void Advance(float seconds);
    bool closable() const;
    // The countdown of a timed or rewarded card has run out.
    bool watched() const { return kind_ != Kind::Still && elapsed_ >= VIDEO_SECONDS; }
    Kind kind() const { return kind_; }

private:
    void Build(Scene& scene, const HouseAd& ad);
    void Refresh();

    Kind kind_;
    float elapsed_ = 0;
    int shownSeconds_ = -1;
    std::function<void()> onClose_;
    std::function<void()> onAction_;
    Ref<GameObject> root_;
    Ref<GameObject> close_;
    Ref<Button> closeButton_;
    Ref<Button> actionButton_;
    Ref<Text> countdown_;
    Ref<Image> progress_;
    Ref<RectTransform> picture_;
};

}  // namespace engine
