#pragma once
// One house advert: what the card (and the banner) says and shows, and where its button leads.
// The game writes them in its own art: the provider only lays them out.
#include <string>

namespace engine {

struct HouseAd {
    std::string headline;
    std::string body;
    std::string picture;  // content sprite name; empty for none
    std::string action;   // the call to action on the card's button
    // Where the button leads, in the game's own words; the provider hands it back on a tap.
    std::string link;
};

}  // namespace engine
