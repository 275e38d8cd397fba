/*
 * Routes the pop-up's buttons to the consent controller or to a web page. Init must supply the
 * controller first: Yes and No do nothing while the reference yields null.
 */
#include "src/services/popup_coppa.hpp"

#include "engine/platform/system_browser.hpp"
#include "src/common/game_settings.hpp"
#include "src/services/coppa_controller.hpp"

namespace game {

void PopUp_Coppa::Init(COPPAController* controller) {
    coppaController.Reset(controller);
}

void PopUp_Coppa::Yes() {
    ClosePopupCallback();
}

void PopUp_Coppa::ClosePopupCallback() {
    if (COPPAController* c = coppaController.get()) c->Accept();
}

void PopUp_Coppa::No() {
    if (COPPAController* c = coppaController.get()) c->Decline();
}

void PopUp_Coppa::GoToPrivacyPolicy() {
    const std::string& url = GameSettings::Get().privacyPolicyUrl;
    // The address is read from the settings at each press; openUrl, when set, replaces the
    // browser, and its result is ignored.
    if (openUrl)
        openUrl(url);
    else
        engine::SystemBrowser::Open(url);
}

void PopUp_Coppa::GoToTerms() {
    const std::string& url = GameSettings::Get().termsUrl;
    if (openUrl)
        openUrl(url);
    else
        engine::SystemBrowser::Open(url);
}

}  // namespace game
