#pragma once
// The small overlay with a beating heart shown while the game waits for a service (an advert,
// a sign-in); the screens controller makes every screen non-interactive beneath it.
#include "src/ui/abstract_screen.hpp"

namespace game {

class MiniLoadingUI : public AbstractScreen {};

// The heart's beat is an animation; its event hook has nothing to do.
class MiniLoadingHeart : public engine::Component {
public:
    void HeartBeat() {}
};

}  // namespace game
