#!/usr/bin/env python3
"""Writes every SVG sprite of the game into content/sprites/ (the folder above this one).

Run it after changing a drawing: `python3 content/sprites/generator/generate_sprites.py`.
With names as arguments it writes only the sprites whose names start with one of them; without,
it also writes the desktop icon, packaging/linux/heartrail.svg, drawn from the heart sprites.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import backgrounds  # noqa: E402
import characters  # noqa: E402
import guides  # noqa: E402
import hearts  # noqa: E402
import icon  # noqa: E402
import items  # noqa: E402
import ui  # noqa: E402

MODULES = [hearts, characters, items, guides, ui, backgrounds]


def all_sprites():
    seen = {}
    for m in MODULES:
        for name, svg, what in m.sprites():
            if name in seen:
                raise SystemExit(f"sprite {name} drawn twice")
            seen[name] = (svg, what)
    return seen


PPU = 192  # reference resolution: 1920 px show 10 world units

# (prefix, group title, world sprite?, note)
GROUPS = [
    ("heart_", "Hearts", True,
     "All frames of one heart share the 128 x 128 canvas, heart centred, so frames swap in place. "
     "The heart faces right; the game mirrors `spriteHeartParent` for left. Shown about 0.6 u wide "
     "(the picture is about 100 px of the 128)."),
    ("char_", "Characters", True,
     "Whole figures for the tinted `sprCharacter` renderer: light bodies, dark outline and features. "
     "256 x 256, facing right, feet on a ground line 110 px below the centre (0.43 of the height). "
     "Shown about 1.33 u tall, so the feet are 0.57 u below the sprite's centre."),
    ("goal_", "Receiver's mark", True,
     "Drawn behind the receiver, on a `Goal` child of the character placed at the middle of the "
     "figure: the frame's heart is centred in its canvas and encloses the whole figure and its goal "
     "volume. `goal_ping` is the same heart, thinner, which the animator grows and fades."),
    ("star", "Stars", True, "`star_01`..`_06` loop (twinkle and turn); `star_collected_01`..`_04` play once."),
    ("spikes", "Hazards", True,
     "`spikes` tiles horizontally: 192 px wide tile of two spikes pointing up, base along the bottom."),
    ("obstacle_", "Obstacles", True,
     "`obstacle_block` tiles both ways; `obstacle_platform_tile` tiles horizontally; the others are drawn "
     "stretched over their box or circle."),
    ("ball", "Balls", True, ""),
    ("paper_plane", "Paper planes", True, "Nose points right (the plane flies along its right axis)."),
    ("plane_thrower", "Paper-plane thrower", True,
     "Launches to the right. The cup (the plane's launch point) is at about (+99, -23) px from the "
     "centre in `plane_thrower_throw_01`, that is (+0.52, +0.12) u upwards."),
    ("slime", "Slime", True, "`slime_01`..`_03` loop."),
    ("building", "Buildings", True, "Doors at the bottom centre; `building_exit` is the lit exit doorway."),
    ("rail_", "Rails", True,
     "`rail_texture`: u runs along the rail and repeats (192 px per tile, about 0.3 u of rail), v runs across the ribbon "
     "(outlined at both edges), so it reads the same either way up. `rail_cap` is drawn as wide as the "
     "ribbon at each end. `rail_fixed_texture` and `rail_fixed_cap` are the same layout for the rails "
     "the level places (steel with rivets and bolt heads), so they never look like the player's."),
    (("preview_line", "line_blocked"), "Drawing lines", True,
     "Both tile along u: half a dash, half a gap. The preview dash is white so the material may tint it."),
    (("trail_", "marker_"), "Trail and marker", True,
     "`trail_heart` is white: the trail renderer's colour tints it. `marker_outside` is the off-screen "
     "marker's frame with its pointer at the top; the bubble's centre, where the heart's picture goes, "
     "is 11 px below the sprite's centre."),
    ("zone_", "No-drawing zones", True,
     "`zone_no_draw` tiles both ways at 1 x 1 u and is translucent; `zone_no_draw_icon` marks the "
     "zone's middle."),
    ("particle_", "Particles", True, ""),
    ("guide_", "Guides", True,
     "Drawn over the level, so each is a white core in a near-black rim: one of the two tones stands "
     "out from any ground."),
    ("background", "Backgrounds", True,
     "1080 x 1920 = the camera's 5.625 x 10 u view. Also the loading screen's candidates."),
    (("ui_", "coin_"), "User interface", False,
     "Sizes are reference-resolution pixels (1080 x 1920 canvas); draw UI images at their own size. "
     "Labels come from the text renderer, so buttons with words and panels are blank. "
     "`coin_01`..`_04` are the reward coins' spin loop."),
]


def size_of(svg):
    m = re.search(r'width="(\d+)" height="(\d+)"', svg)
    return int(m.group(1)), int(m.group(2))


def readme(sprites):
    lines = [
        "# Sprites",
        "",
        "Every picture of the game, as SVG rasterised once at load by SDL2_image (nanosvg). The files",
        "are written by `generator/generate_sprites.py` (plain Python 3, no packages): edit the",
        "drawing there and run `python3 content/sprites/generator/generate_sprites.py`, which also",
        "rewrites this file. Hand edits to the SVGs or to this README are overwritten.",
        "",
        "Rules the generator keeps, because the SVG reader is small: gradients in % of the shape's box",
        "and declared in `<defs>` before use; no `<text>`, `<use>`, patterns, clips, masks, filters or",
        "transforms (the generator bakes every transform into the coordinates).",
        "",
        "Sizes. Pictures are authored at 192 px per world unit, the density of the 1080 x 1920",
        "reference screen (10 units tall), so they are crisp at that resolution. The engine's sprites",
        "default to 100 px per unit, so give each world sprite renderer the world size listed below",
        "(`SpriteRenderer::size`), or scale it by 100 / 192. UI pictures are in reference pixels.",
        "",
        "Pivot: the centre of the canvas for every sprite; the notes say where a visual anchor (feet,",
        "pointer, launch point) sits relative to it. Pictures that tile are marked in the notes.",
        "",
        "Tinting: characters, the preview dash and the trail are drawn light so that a multiplied",
        "colour shows through; everything else carries its own colours and is meant to be drawn white.",
        "",
        "Level thumbnails. `thumb_level_NN.png` are not drawn here: they are renders of the levels,",
        "written by `make thumbnails` (`build/release/tools/heartrail-thumbnails content`). Run it",
        "after changing a level; the tests fail while a thumbnail is stale.",
        "",
    ]
    done = set()
    for prefix, title, world, note in GROUPS:
        names = [n for n in sprites if n.startswith(prefix) and n not in done]
        if not names:
            continue
        lines += [f"## {title}", ""]
        if note:
            lines += [note, ""]
        lines += ["| Sprite | Purpose | Pixels | World size (u) |", "|---|---|---|---|"] if world else \
                 ["| Sprite | Purpose | Pixels |", "|---|---|---|"]
        for n in sorted(names):
            w, h = size_of(sprites[n][0])
            row = f"| `{n}` | {sprites[n][1]} | {w} x {h} |"
            if world:
                row += f" {w / PPU:.2f} x {h / PPU:.2f} |"
            lines.append(row)
            done.add(n)
        lines.append("")
    rest = [n for n in sprites if n not in done]
    if rest:
        raise SystemExit(f"sprites without a README group: {rest}")
    return "\n".join(lines)


def check(name, svg):
    for bad in ("<text", "<use", "<pattern", "<clipPath", "<mask", "<filter", "transform="):
        if bad in svg:
            raise SystemExit(f"sprite {name} uses {bad}, which the game's SVG reader cannot draw")


def main():
    out_dir = os.path.dirname(HERE)
    wanted = sys.argv[1:]
    sprites = all_sprites()
    n = 0
    for name, (svg, _) in sprites.items():
        if wanted and not any(name.startswith(w) for w in wanted):
            continue
        check(name, svg)
        with open(os.path.join(out_dir, name + ".svg"), "w") as f:
            f.write(svg)
        n += 1
    if not wanted:
        with open(os.path.join(out_dir, "README.md"), "w") as f:
            f.write(readme(sprites))
        icon_svg = icon.icon()
        check("icon", icon_svg)
        icon_dir = os.path.join(out_dir, "..", "..", "packaging", "linux")
        os.makedirs(icon_dir, exist_ok=True)
        with open(os.path.join(icon_dir, "heartrail.svg"), "w") as f:
            f.write(icon_svg)
    print(f"wrote {n} sprites to {out_dir}")


if __name__ == "__main__":
    main()
