#pragma once
// The consent scene: five frames after it starts, the consent pop-up shows. Accepting stores
// consent, starts the outside services and goes to the menu; declining quits without storing it.
//
// - The consent scene (`coppa_scene.cpp`, `COPPAController`, `PopUp_Coppa`): five frames after it
//   starts the pop-up shows (title, text, Yes, No, links to the privacy policy and the terms).
//   Yes stores consent (preference and save), runs the data manager's consent check and asks for
//   the menu; No quits and stores nothing. The policy pages ship in `content/policy/`; the two
//   addresses are settings, either `https://` pages or pages inside the content folder (anything
//   else is refused when the settings are read), opened by `engine::SystemBrowser` (xdg-open with an
//   argument vector, never a shell).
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
