"""The good heart (chubby, round, rosy) and the bad heart (spiky, horned, purple).

All frames of a heart share one 128 x 128 canvas with the heart's centre in the middle, so the
animator can swap frames on one sprite renderer without the picture jumping.
"""
import math

from faces import face, eye
from svg import OUTLINE, WHITE, Path, Pen, Svg, heart, poly

SIZE = 128
C = SIZE / 2

GOOD = dict(stops=[(0, "#ffa3ba"), (45, "#ff4f71"), (100, "#d3164a")], outline=OUTLINE)
BROKEN = dict(stops=[(0, "#f2c9d6"), (50, "#c98aa2"), (100, "#8f5a72")], outline=OUTLINE)
BAD = dict(stops=[(0, "#d59af5"), (45, "#8d3fc9"), (100, "#4a1677")], outline="#2a0d3a")
HORN = [(0, "#fff5e3"), (100, "#d9b48a")]


def curves(p):
    """Sample each cubic of a path separately: the hearts' halves need the sides apart."""
    out, cur = [], None
    for c, pts in p.cmds:
        if c == "M":
            cur = pts[0]
        elif c == "C":
            seg = Path().M(*cur)
            seg.cmds.append((c, pts))
            out.append(seg.sample(18))
            cur = pts[2]
    return out


def zigzag(top, bottom, n=5, amp=7):
    (x0, y0), (x1, y1) = top, bottom
    pts = []
    for i in range(n + 1):
        u = i / n
        off = 0 if i in (0, n) else (amp if i % 2 else -amp)
        pts.append((x0 + (x1 - x0) * u + off, y0 + (y1 - y0) * u))
    return pts


def good_outline(w=100, h=88):
    return heart(C, C + 2, w, h)


def spiky_points(w=94, h=90, cy=C + 10, teeth=6):
    """The bad heart: the same family of curve, but with teeth along both lobes. Starts at the tip,
    runs up the left side to the dip and back down the right side."""
    segs = curves(heart(C, cy, w, h))
    pts = [p for s in segs for p in s[:-1]]
    n = len(pts)
    half = n // 2
    per_side = teeth // 2
    marks = []
    for k in range(per_side):
        u = 0.3 + 0.34 * k / max(per_side - 1, 1)
        marks.append(int(half * u))
        marks.append(n - int(half * u))
    width = 4
    skip = set()
    for m in marks:
        for j in range(m - width + 1, m + width):
            skip.add(j % n)
    out = []
    for i in range(n):
        if i in marks:
            a, b = pts[(i - width) % n], pts[(i + width) % n]
            tx, ty = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(tx, ty) or 1
            out.append(a)
            out.append((pts[i][0] + ty / ln * 11, pts[i][1] - tx / ln * 11))
            out.append(b)
        elif i not in skip:
            out.append(pts[i])
        if i == half:
            dip = len(out) - 1
    clean, dip_at = [], 0
    for k, p in enumerate(out):
        if not clean or math.hypot(p[0] - clean[-1][0], p[1] - clean[-1][1]) > 0.5:
            clean.append(p)
        if k == dip:
            dip_at = len(clean) - 1
    return clean, dip_at


def spiky_outline():
    return poly(spiky_points()[0])


def halves(outline_path, spiky=False):
    """Left and right pieces of a heart split along a zigzag crack from the dip to the tip."""
    if spiky:
        pts, dip = spiky_points()
        left, right = pts[:dip + 1], pts[dip:] + [pts[0]]
    else:
        segs = curves(outline_path)
        left = [p for s in segs[:3] for p in s]
        right = [p for s in segs[3:] for p in s]
    z = zigzag(left[-1], left[0])
    return poly(left + z[1:-1]), poly(right + list(reversed(z))[1:-1]), z


def crack_of(outline_path, spiky=False):
    return halves(outline_path, spiky)[2]


def body(pen, outline, scheme, sw=5):
    fill = pen.rad(scheme["stops"], cx=36, cy=30, r=78)
    pen.shape(outline, fill, scheme["outline"], sw)


def good_gloss(pen):
    pen.gloss(40, 38, 13, 7.5, rot=-38, opacity=0.6)
    pen.dot(54, 29, 3.2, WHITE, 0.7)


def horns(pen, cy=C + 10):
    base_y = cy - 33
    left = (Path().M(C - 12, base_y + 4)
            .C(C - 14, base_y - 10, C - 28, base_y - 22, C - 42, base_y - 28)
            .C(C - 38, base_y - 16, C - 36, base_y - 4, C - 32, base_y + 6).Z())
    for mirror in (False, True):
        p = left.map(lambda q: (2 * C - q[0], q[1])) if mirror else left
        pen.shape(p, pen.lin(HORN, 0, 0, 0, 100), "#2a0d3a", 4)


def scar(pen):
    pts = [(80, 44), (86, 52), (83, 58), (90, 66)]
    pen.line(pts, "#2a0d3a", 3, opacity=0.85)
    for (x, y) in [(82, 48), (85, 56), (87, 63)]:
        pen.line([(x - 4, y + 2), (x + 4, y - 2)], "#2a0d3a", 2.4, opacity=0.85)


def crack_lines(pen, z, colour="#5a1a33", extra=True):
    pen.line(z, colour, 3.5)
    if extra:
        a, b = z[1], z[3]
        pen.line([a, (a[0] - 12, a[1] + 4), (a[0] - 18, a[1] + 1)], colour, 2.6)
        pen.line([b, (b[0] + 11, b[1] + 3), (b[0] + 16, b[1] + 9)], colour, 2.6)


def motion_streaks(pen, opacity=0.8):
    for dx, ln in ((-16, 14), (0, 20), (16, 14)):
        pen.line([(C + dx, 116), (C + dx, 116 + ln * 0.4)], WHITE, 5, opacity)


def good_frame(sx=1.0, sy=1.0, eyes="open", mouth="smile", scheme=GOOD, crack=False, streaks=False, split=0.0,
               tilt=0.0, drop=0.0, fade=None, shards=False):
    s = Svg(SIZE, SIZE)
    root = Pen(s).sub(sx=sx, sy=sy, ox=C, oy=C + 6)
    outline = good_outline()
    if streaks:
        motion_streaks(Pen(s))
    if split <= 0:
        body(root, outline, scheme)
        good_gloss(root)
        face(root, C, C + 4, 7.5, eyes, mouth, spacing=2.2)
        if crack:
            crack_lines(root, crack_of(outline))
        return s.text()
    left, right, z = halves(outline)
    root = root.sub(sx=0.76, ox=C, oy=C + 6)
    for side, piece in ((-1, left), (1, right)):
        pen = root.sub(dx=side * split, dy=drop, rot=side * tilt, ox=C, oy=C + 40)
        fill = pen.rad(scheme["stops"], cx=36 if side < 0 else 60, cy=30, r=90)
        pen.shape(piece, fill, scheme["outline"], 5, opacity=fade)
        if side < 0:
            pen.gloss(40, 38, 12, 7, rot=-38, opacity=0.5 * (fade or 1))
        eye(pen, C + side * 16.5, C + 4, 7.5, eyes, side)
    if shards:
        for (x, y, r) in ((C - 6, 108, 0), (C + 9, 100, 40), (C + 2, 116, 80)):
            tri = poly([(x - 5, y + 4), (x + 5, y + 3), (x, y - 6)]).t(rot=r, ox=x, oy=y)
            s.shape(tri, scheme["stops"][1][1], scheme["outline"], 2.5)
    return s.text()


def bad_frame(sx=1.0, sy=1.0, eyes="evil", mouth="smirk", crack=False, streaks=False, split=0.0, tilt=0.0,
              drop=0.0, fade=None):
    s = Svg(SIZE, SIZE)
    root = Pen(s).sub(sx=0.92, ox=C, oy=C).sub(sx=sx, sy=sy, ox=C, oy=C + 10)
    outline = spiky_outline()
    if streaks:
        motion_streaks(Pen(s), 0.7)
    fy = C + 12
    if split <= 0:
        horns(root)
        body(root, outline, BAD)
        root.gloss(42, 50, 11, 6, rot=-38, opacity=0.45)
        scar(root)
        face(root, C, fy, 8, eyes, mouth, spacing=2.1, blush=False)
        if crack:
            crack_lines(root, crack_of(outline, True), "#1c0628")
        return s.text()
    left, right, z = halves(outline, spiky=True)
    root = root.sub(sx=0.76, ox=C, oy=C + 10)
    for side, piece in ((-1, left), (1, right)):
        pen = root.sub(dx=side * split, dy=drop, rot=side * tilt, ox=C, oy=C + 46)
        fill = pen.rad(BAD["stops"], cx=36 if side < 0 else 60, cy=30, r=90)
        pen.shape(piece, fill, BAD["outline"], 5, opacity=fade)
        eye(pen, C + side * 16.8, fy, 8, eyes, side)
    return s.text()


def sprites():
    """(name, svg, purpose) for every heart frame."""
    out = []
    add = lambda n, svg, what: out.append((n, svg, what))
    # idle: one beat, then a blink at rest
    for i, (sx, sy, eyes) in enumerate([(1.0, 1.0, "open"), (1.08, 0.95, "open"), (0.96, 1.03, "open"), (1.0, 1.0, "blink")], 1):
        add(f"heart_good_idle_{i:02}", good_frame(sx, sy, eyes), "good heart idle beat")
    for i, (sx, sy) in enumerate([(0.93, 1.07), (0.87, 1.13), (0.84, 1.17)], 1):
        add(f"heart_good_up_{i:02}", good_frame(sx, sy, "happy", "O", streaks=i > 1), "good heart going up, stretched")
    add("heart_good_death_01", good_frame(1.12, 0.88, "surprised", "o"), "good heart hits a hazard: squash")
    add("heart_good_death_02", good_frame(1.0, 1.0, "x", "wavy", crack=True), "good heart death: cracked")
    add("heart_good_death_03", good_frame(eyes="x", split=7, tilt=10), "good heart death: halves part")
    add("heart_good_death_04", good_frame(eyes="x", split=12, tilt=16, drop=6, fade=0.85), "good heart death: halves fall")
    add("heart_good_break_01", good_frame(1.0, 1.0, "sad", "frown"), "good heart broken by the bad heart: dismay")
    add("heart_good_break_02", good_frame(1.0, 1.0, "cry", "wavy", scheme=BROKEN, crack=True), "heartbroken: grey, cracked")
    add("heart_good_break_03", good_frame(eyes="cry", scheme=BROKEN, split=8, tilt=8), "heartbroken: halves part")
    add("heart_good_break_04", good_frame(eyes="cry", scheme=BROKEN, split=12, tilt=15, drop=4, fade=0.85, shards=True),
        "heartbroken: halves and shards")
    for i, (sx, sy, mouth) in enumerate([(1.0, 1.0, "smirk"), (1.07, 0.95, "smirk"), (0.96, 1.03, "smirk"), (1.0, 1.0, "fang")], 1):
        add(f"heart_bad_idle_{i:02}", bad_frame(sx, sy, mouth=mouth), "bad heart idle beat")
    for i, (sx, sy) in enumerate([(0.93, 1.07), (0.88, 1.12), (0.85, 1.16)], 1):
        add(f"heart_bad_up_{i:02}", bad_frame(sx, sy, "evil_happy", "fang_grin", streaks=i > 1), "bad heart going up")
    add("heart_bad_death_01", bad_frame(1.1, 0.9, "surprised", "o"), "bad heart breaks: shock")
    add("heart_bad_death_02", bad_frame(eyes="x", mouth="wavy", crack=True), "bad heart breaks: cracked")
    add("heart_bad_death_03", bad_frame(eyes="x", split=7, tilt=10), "bad heart breaks: halves part")
    add("heart_bad_death_04", bad_frame(eyes="x", split=12, tilt=16, drop=6, fade=0.85), "bad heart breaks: halves fall")
    return out
