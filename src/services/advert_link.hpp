#pragma once
// Where a house advert's button leads, and what follows a tap on it. The adverts are written here
// but lead into screens of the menus: the menu scene holds an AdvertLinkTarget that opens them,
// and the ads facade finds it when a tap comes.
#include <optional>
#include <string>

#include "engine/core/component.hpp"

namespace game {

struct AdvertLink {
    enum class Kind { PlayLevel, LevelGrid, Leaderboard };

    Kind kind = Kind::Leaderboard;
    int levelNumber = 0;  // PlayLevel: the level to play; LevelGrid: a level on the page to open

    // As the advert carries it: "level/5", "grid/7", "leaderboard".
    std::string ToText() const;
    // Nothing for a text that is not a link.
    static std::optional<AdvertLink> Parse(const std::string& text);

    bool operator==(const AdvertLink&) const = default;
};

class AdvertLinkTarget : public engine::Component {
public:
    // Takes the player where the link leads, leaving whatever screen or level is up: one
    // transition, in place of what the game would have done next.
    virtual void Open(const AdvertLink& link) = 0;
};

}  // namespace game
