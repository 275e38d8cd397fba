/*
 * Pairs each image with a sprite name until a request gives the live images their sprites, once
 * per entry. Readiness is then read from, or waited for on, the textures of those sprites.
 */
#include "src/ui/pictures_on_demand.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace game {

void PicturesOnDemand::Add(engine::Image* image, std::string sprite) {
    entries_.push_back({engine::Ref<engine::Image>(image), std::move(sprite)});
    if (requested_) Request();  // added after the ask: it is needed as soon as the others
}

void PicturesOnDemand::Request() {
    requested_ = true;
    for (Entry& e : entries_) {
        engine::Image* image = e.image.get();
        // An image that is gone is never marked as asked, and the wait and the readiness check
        // pass over it too.
        if (e.asked || !image) continue;
        e.asked = true;
        image->sprite = engine::Sprite::TryLoad(e.sprite);
    }
}

void PicturesOnDemand::WaitUntilReady() {
    Request();
    for (const Entry& e : entries_)
        if (const engine::Image* image = e.image.get(); image && image->sprite)
            image->sprite.texture()->WaitUntilReady();
}

bool PicturesOnDemand::Ready() const {
    // Without this an unrequested set could pass as ready, since images with no sprite are skipped
    // below.
    if (!requested_) return false;
    for (const Entry& e : entries_) {
        const engine::Image* image = e.image.get();
        if (image && image->sprite && !image->sprite.texture()->ready()) return false;
    }
    return true;
}

}  // namespace game
