#pragma once
// The consent pop-up: Yes, No, and the privacy-policy and terms pages. Opening a page changes
// nothing else; a page no browser could open is shown by its address in a small dialog.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class COPPAController;

class PopUp_Coppa : public engine::Component {
public:
    void Init(COPPAController* controller);
    void Yes();
    void No();
    void GoToPrivacyPolicy();
    void GoToTerms();

    engine::Ref<COPPAController> coppaController;
    // The system browser; tests put their own here.
    std::function<bool(const std::string&)> openUrl;
    // Shows a page's address when no browser could be started, so the player can still read it
    // (the scene's dialog).
    std::function<void(const std::string&)> showAddress;

private:
    void ClosePopupCallback();
    void OpenPage(const std::string& url);
};

}  // namespace game
