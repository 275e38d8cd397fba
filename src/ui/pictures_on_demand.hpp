#pragma once
// The large pictures of a screen that is hidden when it is built (the level grid's backdrop, the
// win panel, the quit dialog's panel): its images are built empty and get their pictures only when
// the screen is about to be needed, so that building the menu does not rasterise several screens'
// worth of pictures nothing shows yet. Request starts the loads (on the workers) and Ready tells when
// they are rasterised: whoever shows the screen waits for Ready rather than have a first frame wait.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Image;
}

namespace game {

class PicturesOnDemand : public engine::Component {
public:
    void Add(engine::Image* image, std::string sprite);
    // Loads every picture added and not yet asked for; later calls cost a loop over a few entries.
    void Request();
    // Every picture is asked for and rasterised (a missing one counts as ready: it shows nothing).
    bool Ready() const;
    // Requests them and waits until they are rasterised.
    void WaitUntilReady();
    bool requested() const { return requested_; }

private:
    struct Entry {
        engine::Ref<engine::Image> image;
        std::string sprite;
        bool asked = false;
    };
    std::vector<Entry> entries_;
    bool requested_ = false;
};

}  // namespace game
