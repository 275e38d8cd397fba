#!/usr/bin/env python3
"""Rewrites coarse pre-drawn rails in content/levels at drawn density.

A pre-drawn rail gets no gap filling, so its authored points must lie about 0.1 units apart (the
spacing rail textures and rail directions are made for). A rail given as a few corner points is
replaced by the shape the game used to build from it (one pass of corner cutting) sampled every
0.1 units, so its look and its route stay as they were. Rails already dense are left alone.

    tools/levels/densify_rails.py [LEVEL.json ...]   (default: every content/levels/*.json)
"""
import glob
import json
import math
import os
import re
import sys

STEP = 0.1
MAX_GAP = 0.15  # the level reader's limit


def corner_cut(points):
    out = []
    for (px, py), (qx, qy) in zip(points, points[1:]):
        out.append((0.75 * px + 0.25 * qx, 0.75 * py + 0.25 * qy))
        out.append((0.25 * px + 0.75 * qx, 0.25 * py + 0.75 * qy))
    return out


def resample(points, step):
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    total = sum(lengths)
    n = max(2, round(total / step) + 1)
    out, seg, walked = [], 0, 0.0
    for i in range(n):
        target = total * i / (n - 1)
        while seg < len(lengths) - 1 and walked + lengths[seg] < target:
            walked += lengths[seg]
            seg += 1
        t = 0 if lengths[seg] == 0 else min(1.0, (target - walked) / lengths[seg])
        (ax, ay), (bx, by) = points[seg], points[seg + 1]
        out.append((ax + (bx - ax) * t, ay + (by - ay) * t))
    return out


def dense(points):
    return all(math.dist(a, b) <= MAX_GAP for a, b in zip(points, points[1:]))


def fmt(points):
    return "[" + ", ".join("[%s, %s]" % (round(x, 3), round(y, 3)) for x, y in points) + "]"


def densify_file(path):
    text = open(path).read()
    match = re.search(r'^(\s*)"preDrawnRails": (\[.*?\]),?$', text, re.M)
    if not match:
        return False
    rails = json.loads(match.group(2))
    changed = False
    out = []
    for rail in rails:
        points = rail if isinstance(rail, list) else rail["points"]
        points = [tuple(p[:2]) for p in points]
        if not dense(points):
            points = resample(corner_cut(points), STEP)
            changed = True
        if isinstance(rail, list):
            out.append(fmt(points))
        else:
            rest = {k: v for k, v in rail.items() if k != "points"}
            extra = "".join(", %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in rest.items())
            out.append('{"points": %s%s}' % (fmt(points), extra))
    if changed:
        indent = match.group(1)
        body = ("[\n" + ",\n".join(indent + "  " + r for r in out) + "\n" + indent + "]")
        line = match.group(0)
        new_line = indent + '"preDrawnRails": ' + body + ("," if line.rstrip().endswith(",") else "")
        text = text[: match.start()] + new_line + text[match.end():]
        open(path, "w").write(text)
    return changed


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "levels")
    paths = sys.argv[1:] or sorted(glob.glob(os.path.join(root, "*.json")))
    for path in paths:
        if densify_file(path):
            print("densified", os.path.relpath(path))


if __name__ == "__main__":
    main()
