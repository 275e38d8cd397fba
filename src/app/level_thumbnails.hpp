#pragma once
// The level-selection pictures of the levels, rendered from the levels themselves: each level is
// booted headless as the game boots it, shown at its start (before any stroke) without the HUD,
// and framed into the tile's landscape slot. The headless software renderer gives the same
// pixels on a machine, so a committed picture can be checked against a fresh render.
//
// - `tools/heartrail-thumbnails CONTENT_DIR` (`make thumbnails`): renders the level-selection
//   pictures (how pictures are made: engine/render/sprite.hpp); it also removes thumbnails of levels that no
//   longer exist.
//
// - Level thumbnails (`thumb_level_NN.png`, 640 x 440: twice the grid square's 320 x 220 slot) are
//   renders of the levels, written by `make thumbnails` (`tools/heartrail-thumbnails CONTENT_DIR`
//   over `src/app/level_thumbnails.*`). Each level is booted headless as the game boots it, run to
//   its first frame of play (before any stroke), and captured at 540 x 960 without the UI canvases,
//   once whole and once with only its backdrop. What differs between the two is the level's
//   content; the view covers its rows (with a margin) at the slot's aspect, so it is wider than the
//   portrait screen and the backdrop continues mirrored on both sides, actors fading out over the
//   screen's last 5 %. The view is area-averaged down and cut to rounded corners with the game's
//   outline. The software renderer makes this byte-for-byte repeatable on a machine, and Debug,
//   Release and sanitizer builds agree: `tests/e2e/level_thumbnails_test.cpp` renders every level
//   afresh and fails on any pixel that differs from the committed file, naming the command. The
//   solution is not drawn into the picture, which would give the puzzle away.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

namespace game {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;  // rows from the top
};

// Twice the tile's 320 x 220 reference-pixel slot, so the picture stays crisp on dense screens.
inline constexpr int LEVEL_THUMBNAIL_WIDTH = 640;
inline constexpr int LEVEL_THUMBNAIL_HEIGHT = 440;

// The command that rewrites every thumbnail, for messages about stale ones.
inline constexpr const char* LEVEL_THUMBNAILS_COMMAND = "make thumbnails";

// Level N (1-based) of the game's content. Throws std::runtime_error when the level does not
// start or cannot be drawn.
Picture RenderLevelThumbnail(int levelNumber);

// Frames a level's start into a thumbnail. `level` and `backdrop` are captures of the same
// frame, the second with only the level's backdrop drawn; their difference is what the
// thumbnail keeps in view. Where the slot is wider than the level, the backdrop continues
// mirrored on both sides.
Picture FrameLevelThumbnail(const Picture& level, const Picture& backdrop);

// Levels whose thumbnail the content folder lacks (the web build leaves them out: they are
// most of its download) get it drawn from the level when it is first shown (between frames, or
// when a level start waits for its pictures), the same picture `make thumbnails` writes.
void ProvideMissingLevelThumbnails();

// Writes "<sprite name>.png" of every level into `spritesFolder` (see
// LevelCatalogue::ThumbnailSpriteName) and removes thumbnails of levels that no longer exist.
// Prints one line per file to `log`; throws std::runtime_error on the first failure.
void WriteLevelThumbnails(const std::string& spritesFolder, std::ostream& log);

}  // namespace game
