#pragma once
// The consent pop-up: Yes, No, and the privacy-policy and terms pages. Opening a page changes
// nothing else.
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

private:
    void ClosePopupCallback();
};

}  // namespace game
