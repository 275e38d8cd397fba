/*
 * Shows the engine's current storage notices in a panel near the bottom of the screen.
 * BuildStorageNotice makes the canvas, panel and label and puts the component on the root, not on
 * the panel, so hiding the panel does not disable the listener. Each change leads to Refresh,
 * which rebuilds text, size and visibility from the full list and so keeps no state of its own.
 */
#include "src/ui/storage_notice_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/storage_notices.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "src/common/persistent.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {
constexpr int SORTING_ORDER = 1100;  // over the loading screen (1000), under the adverts
constexpr float LINE_HEIGHT = 50;
constexpr float ABOVE_BANNER = 100;  // the banner's strip is 90 tall
}  // namespace

void StorageNoticeUI::OnEnable() {
    engine::Ref<StorageNoticeUI> self(this);
    KeepWhileActive(engine::StorageNotices::OnChanged().Add([self] {
        if (self) self->Refresh();
    }));
    // Picks up notices raised before the subscription, which would otherwise wait for the next
    // change.
    Refresh();
}

void StorageNoticeUI::Refresh() {
    const auto lines = engine::StorageNotices::Lines();
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    if (engine::Text* label = text.get()) {
        label->text = joined;
        auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
        if (rect) rect->sizeDelta.y = LINE_HEIGHT * static_cast<float>(lines.size());
    }
    if (engine::GameObject* go = panel.get()) {
        if (auto* rect = go->GetComponent<engine::RectTransform>()) {
            // The position is the panel's centre, so adding half the height keeps the lower edge
            // at 100. Two lines give a height of 124 and a centre at 162.
            rect->sizeDelta.y = LINE_HEIGHT * static_cast<float>(lines.size()) + 24;
            rect->anchoredPosition.y = ABOVE_BANNER + rect->sizeDelta.y / 2;
        }
        go->SetActive(!lines.empty());
    }
}

StorageNoticeUI* BuildStorageNotice(engine::Scene& scene) {
    engine::GameObject* root = ui::CanvasRoot(scene, "StorageNoticeCanvas", SORTING_ORDER);
    root->AddComponent<Persistent>();
    // Height and vertical position are only starting values, as Refresh sets both from the number
    // of lines.
    engine::GameObject* panel = ui::Element(root, StorageNoticeUI::ELEMENT_NAME, ui::BOTTOM,
                                            {0, ABOVE_BANNER + 40}, {1040, LINE_HEIGHT + 24});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;  // a note, not a control
    group->interactable = false;
    ui::Picture(panel, {}, {0.22f, 0.1f, 0.16f, 0.88f});
    engine::Text* label = ui::Label(panel, StorageNoticeUI::TEXT_NAME, "", 30, ui::CENTER, {0, 0},
                                    {1000, LINE_HEIGHT}, {1, 0.93f, 0.85f, 1});
    label->fontStyle = engine::FontStyle::Bold;
    // Each notice must stay on one row, because the heights are worked out from the count of
    // notices.
    label->wrap = false;
    auto* notice = root->AddComponent<StorageNoticeUI>();
    // Refresh skips either reference while it is empty, so it may run before these are set.
    notice->panel.Reset(panel);
    notice->text.Reset(label);
    panel->SetActive(false);
    return notice;
}

}  // namespace game
