/*
 * Passes the player's answer to the consent controller, if one is still there, and sends both
 * information pages through one shared opening path.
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
    OpenPage(GameSettings::Get().privacyPolicyUrl);
}

void PopUp_Coppa::GoToTerms() {
    OpenPage(GameSettings::Get().termsUrl);
}

void PopUp_Coppa::OpenPage(const std::string& url) {
    // A set openUrl replaces the system browser entirely, and a false result from either one leads
    // to the address fallback.
    const bool opened = openUrl ? openUrl(url) : engine::SystemBrowser::Open(url);
    if (opened) return;
    if (showAddress) showAddress(url);
}

}  // namespace game
