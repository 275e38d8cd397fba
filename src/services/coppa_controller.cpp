/*
 * Shows the consent pop-up a few frames after the scene starts and turns the player's answer into
 * the next step. Start goes through Init, which schedules InitNow; that hands the pop-up this
 * controller, so its answer can reach Accept or Decline.
 */
#include "src/services/coppa_controller.hpp"

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/services/popup_coppa.hpp"
#include "src/services/scene_flow.hpp"

namespace game {

void COPPAController::Start() {
    Init();
    if (auto* loading = Implementer<ILoadingScreen>::instance()) loading->HideLoadingScreen(nullptr);
}

void COPPAController::Init() {
    ActionAfterFrames(POPUP_DELAY_FRAMES, [this] { InitNow(); });
    if (auto* audio = Singleton<AudioController>::instance()) audio->GoToCOPPA();
}

void COPPAController::InitNow() {
    // The pop-up gets its controller before it is activated, so it is never shown by this path
    // without one.
    if (PopUp_Coppa* popup = popUpCoppa.get()) popup->Init(this);
    ShowPopUpCoppa();
}

void COPPAController::ShowPopUpCoppa() {
    if (PopUp_Coppa* popup = popUpCoppa.get()) popup->gameObject().SetActive(true);
}

void COPPAController::Accept() {
    // Consent is stored before the data manager's check runs, and the move to the menu comes last.
    if (playerConfig) playerConfig->AcceptCOPPA();
    if (auto* data = Singleton<DataManager>::instance()) data->CheckCOPPAState();
    if (auto* loader = Implementer<IConsentExit>::instance()) loader->GoToMainMenuFromCOPPA();
}

void COPPAController::Decline() {
    engine::Application::Quit();
}

}  // namespace game
