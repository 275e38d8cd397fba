#pragma once
// The consent scene: five frames after it starts, the consent pop-up shows. Accepting stores
// consent, starts the outside services and goes to the menu; declining quits without storing it.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class PopUp_Coppa;
class PlayerConfigModule;

class COPPAController : public engine::Component {
public:
    static constexpr int POPUP_DELAY_FRAMES = 5;

    void Start() override;
    void Init();
    void ActionAfterFrames(int frames, std::function<void()> action) {
        RunAfterFrames(frames, std::move(action));
    }
    void InitNow();
    void ShowPopUpCoppa();
    void Accept();
    void Decline();

    engine::Ref<PopUp_Coppa> popUpCoppa;
    PlayerConfigModule* playerConfig = nullptr;
};

}  // namespace game
