#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "src/common/game_settings.hpp"
#include "src/scenes/consent_pop_up_fade.hpp"
#include "src/scenes/fixed_scenes.hpp"
#include "src/services/coppa_controller.hpp"
#include "src/services/game_assets.hpp"
#include "src/services/popup_coppa.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/message_dialog.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {

constexpr engine::Color INK{0.25f, 0.12f, 0.2f, 1};
constexpr engine::Color LINK{0.16f, 0.36f, 0.75f, 1};

constexpr const char* TITLE = "Before you play";
// True before the answer as well: the first start has already written a new save and, unless
// offline or in a browser, asked a time server for the date. The advert interval is a setting.
std::string ConsentText() {
    const int seconds = static_cast<int>(std::lround(GameSettings::Get().interstitialIntervalSeconds));
    const std::string interval = seconds % 60 == 0 && seconds >= 60
                                     ? std::to_string(seconds / 60) + (seconds == 60 ? " minute" : " minutes")
                                     : std::to_string(seconds) + " seconds";
    // The picture cache is written before the answer too, where there is one.
    const bool keepsPictures = !engine::picture_cache::Folder().empty();
    return std::string("Before you answer, Heartrail has saved a new game") +
           (keepsPictures ? " and ready-drawn copies of its pictures" : "") +
           " on this device and, where it can, asked an internet time server for the date. If you agree, it "
           "keeps your progress, counts anonymous "
           "play statistics and shows its own adverts: a banner, and a full-screen advert on a restart "
           "or before the next level, at most once per " +
           interval +
           " of play.\n\n"
           "If you are under 13, please ask a parent or guardian to read the privacy policy and the "
           "terms with you.\n\n"
           "Do you agree to them?";
}

PopUp_Coppa* BuildPopUp(engine::Scene& scene) {
    // A canvas of its own above the backdrop and the logo, so that it can fade in as one picture.
    engine::GameObject* canvas = ui::CanvasRoot(scene, "ConsentPopUpCanvas", 11);
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->fadeAsOnePicture = true;
    auto* fade = canvas->AddComponent<ConsentPopUpFade>();
    fade->group.Reset(group);
    engine::GameObject* root = ui::Fill(canvas, "PopUp_Coppa");
    fade->popUp.Reset(root);
    // Takes the pointer; nothing lies under the pop-up to dim but its own backdrop.
    ui::Picture(root, {}, {0, 0, 0, 0}, true);
    auto* popup = root->AddComponent<PopUp_Coppa>();
    engine::GameObject* panel = ui::Element(root, "ConsentPanel", ui::CENTER, {0, 0}, {920, 1240});
    ui::Picture(panel, "ui_panel_plain_consent");  // drawn at its own size: no scaling per frame
    engine::Text* title = ui::Label(panel, "ConsentTitle", TITLE, 76, ui::TOP, {0, -150}, {800, 120}, INK);
    title->fontStyle = engine::FontStyle::Bold;
    engine::Text* body =
        ui::Label(panel, "ConsentText", ConsentText(), 35, ui::TOP, {0, -520}, {780, 600}, INK);
    body->alignment = engine::TextAnchor::UpperLeft;
    ui::TextButton(panel, "GoToPrivacyPolicy", "Privacy policy", 40, ui::BOTTOM, {-190, 360}, {360, 90}, LINK,
                   [popup] { popup->GoToPrivacyPolicy(); });
    ui::TextButton(panel, "GoToTerms", "Terms of use", 40, ui::BOTTOM, {190, 360}, {360, 90}, LINK,
                   [popup] { popup->GoToTerms(); });
    ui::Button(
        panel, "No", "ui_button_wide_alt", ui::BOTTOM, {-215, 190}, {400, 150}, [popup] { popup->No(); },
        "No");
    ui::Button(
        panel, "Yes", "ui_button_wide", ui::BOTTOM, {215, 190}, {400, 150}, [popup] { popup->Yes(); }, "Yes");
    // Last, so that it lies over the pop-up's buttons.
    MessageDialog* link = BuildMessageDialog(root, "LinkAddress", "The page is here", "",
                                             {{"CloseLinkAddress", "OK", {}, false, true}});
    link->message->fontSize = 30;
    engine::Ref<MessageDialog> dialog(link);
    popup->showAddress = [dialog](const std::string& url) {
        if (MessageDialog* d = dialog.get()) {
            d->message->text = url;
            d->Show();
        }
    };
    root->SetActive(false);  // shown by the controller
    return popup;
}

}  // namespace

void BuildCoppaScene(engine::Scene& scene) {
    auto* cam = scene.CreateGameObject("ConsentCamera")->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    engine::GameObject* canvas = ui::CanvasRoot(scene, "ConsentCanvas", 10);
    ui::Picture(ui::Fill(canvas, "ConsentBackdrop"), "background");
    ui::Picture(ui::Element(canvas, "ConsentLogo", ui::TOP, {0, -200}, {600, 372}), "ui_logo");

    auto* controller = scene.CreateGameObject("COPPAController")->AddComponent<COPPAController>();
    if (GameAssets* assets = GameAssets::Find()) controller->playerConfig = &assets->playerConfigModule;
    controller->popUpCoppa.Reset(BuildPopUp(scene));
}

}  // namespace game
