#!/usr/bin/env python3
"""Writes every SVG sprite of the game into content/sprites/ (the folder above this one).

Run it after changing a drawing: `python3 content/sprites/generator/generate_sprites.py`.
With names as arguments it writes only the sprites whose names start with one of them.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import backgrounds  # noqa: E402
import characters  # noqa: E402
import hearts  # noqa: E402
import items  # noqa: E402
import ui  # noqa: E402

MODULES = [hearts, characters, items, ui, backgrounds]


def all_sprites():
    seen = {}
    for m in MODULES:
        for name, svg, what in m.sprites():
            if name in seen:
                raise SystemExit(f"sprite {name} drawn twice")
            seen[name] = (svg, what)
    return seen


def main():
    out_dir = os.path.dirname(HERE)
    wanted = sys.argv[1:]
    sprites = all_sprites()
    n = 0
    for name, (svg, _) in sprites.items():
        if wanted and not any(name.startswith(w) for w in wanted):
            continue
        for bad in ("<text", "<use", "<pattern", "<clipPath", "<mask", "<filter", "transform="):
            if bad in svg:
                raise SystemExit(f"sprite {name} uses {bad}, which the game's SVG reader cannot draw")
        with open(os.path.join(out_dir, name + ".svg"), "w") as f:
            f.write(svg)
        n += 1
    print(f"wrote {n} sprites to {out_dir}")


if __name__ == "__main__":
    main()
