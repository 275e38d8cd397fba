"""Full-screen backdrops (1080 x 1920, the reference resolution). Pale and low in contrast, so
hearts, rails and characters always stand out in front of them."""
import math
import random

from items import twinkle
from svg import Path, Pen, Svg, heart, rrect

THEMES = {
    "background": dict(sky=[(0, "#79c6f4"), (55, "#bfe6ff"), (100, "#fff1e2")], sun=("#fffbe0", 880, 260),
                       hills=("#cdebd9", "#a6dcb4"), cloud="#ffffff", cloud_shade="#dcecfa", hearts="#ffffff"),
    "background_dusk": dict(sky=[(0, "#ff9f8f"), (50, "#ffcdb2"), (100, "#fff0dc")], sun=("#fff1c4", 220, 520),
                            hills=("#f2c4cf", "#dca6c6"), cloud="#fff4ee", cloud_shade="#f6d2cf", hearts="#ffffff"),
    "background_night": dict(sky=[(0, "#3e4c9e"), (55, "#7d80d2"), (100, "#cbb9ef")], sun=("#fff6d8", 820, 300),
                             hills=("#8d86c9", "#6f68b2"), cloud="#d9d4f6", cloud_shade="#b3abe3", hearts="#fff6c8",
                             stars=True, moon=True),
    "background_city": dict(sky=[(0, "#9fb8ff"), (55, "#d6dcff"), (100, "#fdeff4")], sun=("#ffffff", 180, 320),
                            hills=("#c9c3ea", "#b0a8e0"), cloud="#ffffff", cloud_shade="#e2e2f7", hearts="#ffffff",
                            skyline=True),
}


def cloud(pen, x, y, k, colour, shade):
    puffs = [(-90, 10, 60), (-40, -20, 70), (20, -34, 80), (84, -8, 64), (120, 18, 44), (-130, 24, 40)]
    base = Path().M(x - 150 * k, y + 40 * k).L(x + 160 * k, y + 40 * k).Q(x + 170 * k, y + 10 * k, x + 130 * k, y + 5 * k)
    base.L(x - 130 * k, y + 5 * k).Q(x - 170 * k, y + 10 * k, x - 150 * k, y + 40 * k).Z()
    for dx, dy, r in puffs:
        pen.oval(x + dx * k, y + (dy + 8) * k, r * k, r * k, shade, opacity=0.9)
    pen.fill(rrect(x - 150 * k, y + 10 * k, 300 * k, 44 * k, 22 * k), shade, 0.9)
    for dx, dy, r in puffs:
        pen.oval(x + dx * k, y + dy * k, r * k, r * k, colour, opacity=0.95)
    pen.fill(rrect(x - 150 * k, y, 300 * k, 40 * k, 20 * k), colour, 0.95)


def hills(pen, back, front):
    far = Path().M(0, 1560).Q(200, 1440, 430, 1520).Q(640, 1590, 820, 1480).Q(960, 1410, 1080, 1470)
    far.L(1080, 1920).L(0, 1920).Z()
    pen.fill(far, back)
    near = Path().M(0, 1700).Q(260, 1600, 520, 1690).Q(760, 1770, 1080, 1640).L(1080, 1920).L(0, 1920).Z()
    pen.fill(near, pen.lin([(0, front), (100, back)]))
    # a soft light along the near hill's crest
    crest = Path().M(0, 1700).Q(260, 1600, 520, 1690).Q(760, 1770, 1080, 1640)
    pen.stroke(crest, "#ffffff", 10, opacity=0.35)


def skyline(pen):
    rnd = random.Random(7)
    x = -20
    while x < 1080:
        w = rnd.randint(90, 160)
        h = rnd.randint(220, 520)
        pen.fill(rrect(x, 1560 - h, w, h + 400, 14), "#c4bde8", 0.85)
        for wy in range(1560 - h + 40, 1540, 70):
            for wx in range(int(x) + 20, int(x + w) - 30, 44):
                pen.fill(rrect(wx, wy, 22, 30, 5), "#e9e4ff", 0.8)
        x += w + rnd.randint(10, 40)


def crescent(x1, y1, r1, x2, y2, r2):
    """The part of circle 1 outside circle 2, as an SVG path string with arcs."""
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    mx, my = x1 + a * dx / d, y1 + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    f = lambda p: f"{p[0]:.1f},{p[1]:.1f}"
    return f"M{f(p1)}A{r1},{r1} 0 1 1 {f(p2)}A{r2},{r2} 0 0 0 {f(p1)}Z"


def background(name):
    t = THEMES[name]
    s = Svg(1080, 1920)
    pen = Pen(s)
    pen.fill(Path().M(0, 0).L(1080, 0).L(1080, 1920).L(0, 1920).Z(), pen.lin(t["sky"]))
    colour, sx, sy = t["sun"]
    pen.oval(sx, sy, 420, 420, pen.rad([(0, (colour, 0.9)), (35, (colour, 0.45)), (100, (colour, 0))]))
    if t.get("moon"):
        s.path(crescent(sx, sy, 90, sx + 44, sy - 30, 80), fill="#fff6d8")
    if t.get("stars"):
        rnd = random.Random(3)
        for _ in range(40):
            twinkle(pen, rnd.uniform(20, 1060), rnd.uniform(20, 1100), rnd.uniform(4, 12), rnd.uniform(0.5, 0.95), "#fff6c8")
    # soft floating hearts: the gentle shapes that make the sky this game's own
    rnd = random.Random(11)
    for _ in range(9):
        x, y, w = rnd.uniform(60, 1020), rnd.uniform(120, 1380), rnd.uniform(50, 110)
        pen.fill(heart(x, y, w).t(rot=rnd.uniform(-20, 20), ox=x, oy=y), t["hearts"], 0.16)
    if t.get("skyline"):
        skyline(pen)
    for x, y, k in ((200, 300, 1.0), (820, 620, 0.8), (330, 980, 0.65), (900, 1220, 0.55), (120, 1360, 0.5)):
        cloud(pen, x, y, k, t["cloud"], t["cloud_shade"])
    hills(pen, *t["hills"])
    return s.text()


def sprites():
    what = {"background": "level backdrop: day sky", "background_dusk": "level backdrop: sunset",
            "background_night": "level backdrop: starry evening", "background_city": "level backdrop: city skyline"}
    return [(n, background(n), what[n]) for n in THEMES]
