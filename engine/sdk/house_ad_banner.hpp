#pragma once
// The banner: a strip HEIGHT reference pixels tall along the bottom of the screen, showing one
// house advert at a time. Its backdrop takes the pointer, so no stroke starts on it; its call to
// action is a button.
#include <functional>

#include "engine/core/object.hpp"
#include "engine/sdk/house_ad.hpp"

namespace engine {

class GameObject;
class Image;
class Scene;
class Text;
class Button;

class HouseAdBanner {
public:
    static constexpr int HEIGHT = 90;
    static constexpr int SORTING_ORDER = 4000;  // above the game and its loading screen, below a card

    // `onAction` runs when the player presses the call to action.
    HouseAdBanner(Scene& scene, std::function<void()> onAction);
    ~HouseAdBanner();
    HouseAdBanner(const HouseAdBanner&) = delete;
    HouseAdBanner& operator=(const HouseAdBanner&) = delete;

    void Show(const HouseAd& ad);
    void SetVisible(bool visible);
    bool visible() const;

private:
    Ref<GameObject> root_;
    Ref<Text> headline_;
    Ref<Text> action_;
    Ref<Image> picture_;
    Ref<Button> button_;
    std::function<void()> onAction_;
};

}  // namespace engine
