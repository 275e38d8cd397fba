#pragma once
// The short note at the bottom of the screen while a file of the data folder cannot be kept
// ("Progress cannot be saved: the disk is full"): one line per file, for as long as the problem
// lasts. A note, not a dialog: it takes no touch, so play goes on under it. Lives for the run.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

class StorageNoticeUI : public engine::Component {
public:
    static constexpr const char* ELEMENT_NAME = "StorageNotice";
    static constexpr const char* TEXT_NAME = "StorageNoticeText";

    void OnEnable() override;
    void Refresh();

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> text;
};

// On its own canvas above every screen and the loading screen, just above the banner.
StorageNoticeUI* BuildStorageNotice(engine::Scene& scene);

}  // namespace game
