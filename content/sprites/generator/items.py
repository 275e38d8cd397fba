"""Level pieces: stars, hazards, obstacles, balls, paper planes and their thrower, slime,
buildings, rails, the preview lines, the heart's trail and off-screen marker, particles."""
import math

from faces import face
from svg import OUTLINE, WHITE, Path, Pen, Svg, ellipse, heart, poly, round_star, rrect, smooth

GOLD = [(0, "#fff7b8"), (45, "#ffd23f"), (100, "#f29d00")]
GOLD_LINE = "#8a4a12"
METAL = [(0, "#ffffff"), (40, "#d5dbe8"), (100, "#7d88a3")]
METAL_LINE = "#2e3447"


# ---------------------------------------------------------------- stars

def twinkle(pen, x, y, r, opacity=1.0, colour=WHITE):
    """A four-point sparkle."""
    k = r * 0.22
    p = (Path().M(x, y - r).Q(x + k, y - k, x + r, y).Q(x + k, y + k, x, y + r)
         .Q(x - k, y + k, x - r, y).Q(x - k, y - k, x, y - r).Z())
    pen.fill(p, colour, opacity)


def gold_star(pen, cx, cy, r, sx=1.0, rot=0, sw=5):
    p = pen.sub(sx=sx, sy=1, ox=cx, oy=cy).sub(rot=rot, ox=cx, oy=cy)
    p.shape(round_star(cx, cy, r, r * 0.5), p.rad(GOLD, cx=40, cy=30, r=75), GOLD_LINE, sw)
    p.fill(round_star(cx, cy - r * 0.04, r * 0.62, r * 0.31), "#fff2a6", 0.55)
    p.gloss(cx - r * 0.3, cy - r * 0.32, r * 0.2, r * 0.11, rot=-35, opacity=0.85)


def star_frame(sx, rot, sparkles):
    s = Svg(128, 128)
    pen = Pen(s)
    pen.oval(64, 66, 50, 50, pen.rad([(0, ("#fff3a0", 0.55)), (100, ("#fff3a0", 0))]))
    gold_star(pen, 64, 66, 48, sx, rot)
    for x, y, r in sparkles:
        twinkle(pen, x, y, r)
    return s.text()


def star_burst(step):
    s = Svg(192, 192)
    pen = Pen(s)
    c = 96
    ring = [30, 52, 72, 86][step]
    fade = [1.0, 0.85, 0.6, 0.3][step]
    pen.stroke(ellipse(c, c, ring, ring), "#ffc93a", [10, 8, 6, 4][step], opacity=fade)
    for i in range(8):
        a = math.radians(i * 45 + 22.5 * (step % 2))
        r0, r1 = ring * 0.55, ring * 1.05
        pen.line([(c + math.cos(a) * r0, c + math.sin(a) * r0), (c + math.cos(a) * r1, c + math.sin(a) * r1)],
                 "#ffb000", [8, 7, 6, 4][step], opacity=fade)
    if step < 2:
        gold_star(pen, c, c, [44, 36][step])
    for i in range(6):
        a = math.radians(i * 60 + 30)
        d = ring * 0.9 + 6
        twinkle(pen, c + math.cos(a) * d, c + math.sin(a) * d, [10, 12, 10, 7][step], fade, "#fff08a")
    return s.text()


# ---------------------------------------------------------------- hazards and obstacles

def spikes_tile():
    """Two spikes on a riveted base; the left and right edges line up so the strip tiles."""
    s = Svg(192, 96)
    pen = Pen(s)
    for i in range(2):
        x0 = i * 96
        tip = (x0 + 48, 8)
        spike = poly([(x0 + 2, 74), tip, (x0 + 94, 74)])
        pen.shape(spike, pen.lin(METAL, 0, 0, 100, 0), METAL_LINE, 5)
        pen.fill(poly([(x0 + 48, 16), (x0 + 58, 72), (x0 + 48, 72)]), "#5d6883", 0.35)
        pen.line([(x0 + 44, 22), (x0 + 28, 66)], WHITE, 4, opacity=0.7)
    pen.fill(poly([(0, 70), (192, 70), (192, 96), (0, 96)]), pen.lin([(0, "#8c5a72"), (100, "#5b3148")]))
    pen.line([(-4, 70), (196, 70)], OUTLINE, 5)
    pen.line([(-4, 94), (196, 94)], OUTLINE, 4)
    for x in (48, 144):
        pen.dot(x, 83, 5, "#c98aa8")
        pen.dot(x - 1.5, 81.5, 2, WHITE, 0.7)
    return s.text()


def spikes_block():
    """A square hazard with spikes all round, for "Death" boxes that are not strips."""
    s = Svg(192, 192)
    pen = Pen(s)
    c = 96
    teeth = []
    n = 16
    for i in range(n):
        a = math.radians(i * 360 / n)
        r = 90 if i % 2 == 0 else 62
        teeth.append((c + math.cos(a) * r, c + math.sin(a) * r))
    pts = []
    for i in range(n * 2):
        a = math.radians(i * 180 / n - 90)
        r = 90 if i % 2 == 0 else 64
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    pen.shape(poly(pts), pen.rad(METAL, cx=38, cy=30, r=80), METAL_LINE, 5)
    pen.shape(ellipse(c, c, 58, 58), pen.rad([(0, "#9a6a86"), (100, "#4e2a40")], cx=40, cy=35, r=70), OUTLINE, 5)
    pen.gloss(c - 20, c - 24, 16, 9, rot=-35, opacity=0.35)
    # grumpy little face: hazards are characters too, and it tells players to keep away
    face(pen, c, c + 2, 7, "grumpy", "wavy", spacing=2.3, blush=False)
    return s.text()


def block_tile():
    """A soft rounded toy brick; tiles in both directions with an even gap."""
    s = Svg(192, 192)
    pen = Pen(s)
    pen.shape(rrect(6, 6, 180, 180, 30), pen.lin([(0, "#b7e3ff"), (55, "#7cc4f2"), (100, "#4b93cf")]), "#24496f", 6)
    pen.fill(rrect(20, 18, 152, 64, 22), WHITE, 0.28)
    pen.stroke(rrect(18, 18, 156, 156, 22), "#2c5a85", 3, opacity=0.3)
    for x, y in ((36, 36), (156, 36), (36, 156), (156, 156)):
        pen.dot(x, y, 7, "#3b78b0", 0.8)
        pen.dot(x - 2, y - 2, 3, WHITE, 0.8)
    return s.text()


def platform_bar():
    """A rounded plank for long thin obstacles (drawn stretched over the box)."""
    s = Svg(512, 128)
    pen = Pen(s)
    pen.shape(rrect(6, 10, 500, 108, 44), pen.lin([(0, "#ffd59a"), (50, "#f2a65a"), (100, "#c46f2c")]), "#5a2e14", 6)
    pen.fill(rrect(30, 22, 452, 30, 15), WHITE, 0.35)
    for x in (130, 256, 382):
        pen.line([(x, 26), (x - 8, 110)], "#8a4a1e", 3, opacity=0.45)
    for x in (48, 464):
        pen.dot(x, 64, 9, "#8a4a1e", 0.85)
        pen.dot(x - 3, 61, 3.5, WHITE, 0.7)
    return s.text()


def platform_tile():
    """The plank as a horizontally tiling strip (top and bottom edges only)."""
    s = Svg(192, 64)
    pen = Pen(s)
    pen.fill(poly([(0, 4), (192, 4), (192, 60), (0, 60)]), pen.lin([(0, "#ffd59a"), (50, "#f2a65a"), (100, "#c46f2c")]))
    pen.fill(poly([(0, 10), (192, 10), (192, 22), (0, 22)]), WHITE, 0.3)
    pen.line([(0, 4), (192, 4)], "#5a2e14", 6)
    pen.line([(0, 60), (192, 60)], "#5a2e14", 6)
    pen.line([(96, 8), (90, 56)], "#8a4a1e", 3, opacity=0.45)
    pen.dot(40, 34, 6, "#8a4a1e", 0.85)
    pen.dot(152, 34, 6, "#8a4a1e", 0.85)
    return s.text()


def round_obstacle():
    s = Svg(192, 192)
    pen = Pen(s)
    pen.shape(ellipse(96, 96, 88, 88), pen.rad([(0, "#c9ecff"), (50, "#7cc4f2"), (100, "#3f85c2")], cx=38, cy=32, r=75), "#24496f", 6)
    pen.stroke(ellipse(96, 96, 64, 64), "#2c5a85", 4, opacity=0.3)
    pen.gloss(64, 60, 26, 14, rot=-35, opacity=0.5)
    return s.text()


def fragment():
    """A falling rock slab of the moving obstacles."""
    s = Svg(192, 80)
    pen = Pen(s)
    body = smooth([(14, 14), (70, 6), (130, 10), (182, 16), (186, 50), (150, 72), (90, 74), (30, 70), (8, 46)], tension=0.8)
    pen.shape(body, pen.lin([(0, "#e7d6c4"), (55, "#b89a82"), (100, "#7e6351")]), "#3e2a22", 5)
    pen.fill(smooth([(26, 18), (90, 12), (160, 20), (150, 30), (80, 28), (30, 30)], tension=0.8), WHITE, 0.35)
    pen.line([(64, 40), (76, 52), (70, 64)], "#5c443a", 3, opacity=0.6)
    pen.line([(130, 36), (142, 46)], "#5c443a", 3, opacity=0.6)
    return s.text()


# ---------------------------------------------------------------- ball, plane, thrower, slime

def ball():
    s = Svg(128, 128)
    pen = Pen(s)
    c, r = 64, 58
    pen.shape(ellipse(c, c, r, r), "#fff6ea", OUTLINE, 5)
    colours = ["#ff5a6e", "#ffd23f", "#4fb8ff"]
    for i, col in enumerate(colours):
        a0 = math.radians(-90 + i * 120)
        a1 = a0 + math.radians(60)
        # a wedge from near the pole to the rim, curved like a beach-ball panel
        p = Path().M(c + 10 * math.cos(a0), c + 10 * math.sin(a0))
        p.L(c + r * math.cos(a0), c + r * math.sin(a0))
        am = (a0 + a1) / 2
        p.Q(c + r * 1.12 * math.cos(am), c + r * 1.12 * math.sin(am), c + r * math.cos(a1), c + r * math.sin(a1))
        p.L(c + 10 * math.cos(a1), c + 10 * math.sin(a1)).Z()
        pen.fill(p, col)
    pen.stroke(ellipse(c, c, r, r), OUTLINE, 5)
    pen.shape(ellipse(c, c, 11, 11), "#ffffff", OUTLINE, 3)
    pen.oval(c, c, r, r, pen.rad([(0, ("#ffffff", 0)), (70, ("#ffffff", 0)), (100, ("#3a1f30", 0.25))], cx=40, cy=35, r=70))
    pen.gloss(c - 22, c - 24, 16, 9, rot=-35, opacity=0.7)
    return s.text()


def paper_plane(flap):
    s = Svg(128, 96)
    pen = Pen(s).sub(rot=-4 if flap else 3, ox=64, oy=48)
    nose = (120, 46)
    top = poly([nose, (8, 14), (40, 50)])
    under = poly([nose, (40, 50), (26, 78)])
    fold = poly([nose, (40, 50), (50, 58)])
    pen.shape(under, pen.lin([(0, "#cfe6ff"), (100, "#8db8ea")]), "#2b4266", 4)
    pen.shape(top, pen.lin([(0, "#ffffff"), (100, "#e6f1ff")]), "#2b4266", 4)
    pen.shape(fold, "#b7d3f5", "#2b4266", 3)
    pen.line([(44, 40), (100, 44)], "#8db8ea", 2.5, opacity=0.8)
    # swoosh behind
    pen.line([(4, 52 + (4 if flap else 0)), (22, 52 + (4 if flap else 0))], WHITE, 4, opacity=0.8)
    pen.line([(10, 64), (24, 62)], WHITE, 3, opacity=0.6)
    return s.text()


def thrower(frame):
    """A toy launcher with a springy arm and a loaded paper plane; it looks the way it throws."""
    s = Svg(256, 256)
    pen = Pen(s)
    bob = {"idle_01": 0, "idle_02": 3, "ready_01": 6, "throw_01": -4, "throw_02": 0}[frame]
    pen.oval(128, 240, 82, 9, "#2a1a25", opacity=0.16)
    # wheels
    for x in (78, 178):
        pen.shape(ellipse(x, 214, 24, 24), pen.rad([(0, "#8a8fa8"), (100, "#3d4157")]), OUTLINE, 5)
        pen.dot(x, 214, 8, "#d8dbe6")
    # arm: compressed when ready, out when throwing
    arm_angle = {"idle_01": -40, "idle_02": -36, "ready_01": -115, "throw_01": -8, "throw_02": -25}[frame]
    a = math.radians(arm_angle)
    base = (150, 120 + bob)
    tip = (base[0] + math.cos(a) * 78, base[1] + math.sin(a) * 78)
    # the spring: zig-zag from the body to the arm's base
    zig = [(120, 150 + bob)]
    for i in range(1, 7):
        zig.append((120 + i * 5 + (8 if i % 2 else -8), 150 + bob - i * 5))
    pen.line(zig, "#5b6077", 6)
    arm = poly([base, tip], closed=False)
    pen.stroke(arm, OUTLINE, 20)
    pen.stroke(arm, "#ffcf5a", 11)
    pen.shape(ellipse(tip[0], tip[1], 16, 10, rot=arm_angle), "#ffcf5a", OUTLINE, 4)
    if frame in ("idle_01", "idle_02", "ready_01"):
        # the loaded plane sits on the cup
        px, py = tip[0], tip[1] - 14
        plane = poly([(px + 36, py), (px - 30, py - 18), (px - 12, py + 2)])
        pen.shape(poly([(px + 36, py), (px - 12, py + 2), (px - 20, py + 16)]), "#b7d3f5", "#2b4266", 3)
        pen.shape(plane, WHITE, "#2b4266", 3)
    # body: a rounded toy box with a face
    body = rrect(52, 122 + bob, 152, 92, 30)
    pen.shape(body, pen.lin([(0, "#ffb27a"), (55, "#ff8a4c"), (100, "#e0612a")]), OUTLINE, 6)
    pen.fill(rrect(66, 130 + bob, 124, 26, 13), WHITE, 0.35)
    eyes = {"idle_01": "open", "idle_02": "blink", "ready_01": "focus", "throw_01": "happy", "throw_02": "open"}[frame]
    mouth = {"idle_01": "smile", "idle_02": "smile", "ready_01": "puff", "throw_01": "grin", "throw_02": "smile"}[frame]
    face(pen, 128, 168 + bob, 8, eyes, mouth, spacing=2.6)
    return s.text()


def slime(frame):
    s = Svg(256, 192)
    pen = Pen(s)
    sq = [(1.0, 1.0), (1.06, 0.94), (0.96, 1.05)][frame]
    p = pen.sub(sx=sq[0], sy=sq[1], ox=128, oy=176)
    p.oval(128, 178, 100, 10, "#1f3a18", opacity=0.18)
    blob = smooth([(30, 176), (26, 130), (60, 84), (110, 60), (150, 62), (200, 88), (232, 136), (228, 176),
                   (190, 184), (168, 172), (150, 186), (110, 184), (84, 172), (60, 184)], tension=0.9)
    p.shape(blob, p.rad([(0, "#c8ff9a"), (50, "#7ee04f"), (100, "#3ea02a")], cx=40, cy=30, r=80), "#1f4a18", 6)
    p.gloss(84, 92, 24, 12, rot=-30, opacity=0.6)
    for x, y, r in ((170, 120, 9), (190, 150, 6), (70, 150, 7), (150, 96, 5)):
        p.shape(ellipse(x, y, r, r), "#b9f98a", "#2f7a22", 2)
        p.dot(x - r * 0.3, y - r * 0.3, r * 0.35, WHITE, 0.8)
    face(p, 128, 128, 9, ["open", "blink", "surprised"][frame], ["grin", "smile", "o"][frame], spacing=2.2)
    return s.text()


# ---------------------------------------------------------------- buildings

def windows(pen, x0, y0, cols, rows, w, h, gx, gy, lit):
    for r in range(rows):
        for c in range(cols):
            x, y = x0 + c * (w + gx), y0 + r * (h + gy)
            on = lit[(r * cols + c) % len(lit)]
            pen.shape(rrect(x, y, w, h, 8), "#ffe58a" if on else "#5c7fa8", OUTLINE, 4)
            if on:
                pen.fill(rrect(x + 4, y + 4, w * 0.45, h - 8, 5), WHITE, 0.45)
            pen.line([(x + w / 2, y + 2), (x + w / 2, y + h - 2)], OUTLINE, 3, opacity=0.7)


def door(pen, x, y, w, h, open_=False):
    pen.shape(rrect(x, y, w, h + 12, w / 2), "#7a4328", OUTLINE, 5)
    if open_:
        pen.fill(rrect(x + 8, y + 8, w - 16, h, (w - 16) / 2), pen.lin([(0, "#fff2b0"), (100, "#ffc24d")]))
    else:
        pen.fill(rrect(x + 8, y + 8, w - 16, h, (w - 16) / 2), pen.lin([(0, "#c9774a"), (100, "#8f4b2a")]))
        pen.dot(x + w - 20, y + h * 0.6, 5, "#ffd23f")


def building(kind):
    if kind == 1:
        s = Svg(384, 768)
        pen = Pen(s)
        pen.shape(rrect(24, 60, 336, 700, 24), pen.lin([(0, "#ffb3a1"), (100, "#e57f6c")]), OUTLINE, 7)
        pen.shape(rrect(8, 36, 368, 50, 18), "#8e5a7a", OUTLINE, 6)
        pen.fill(rrect(40, 96, 40, 640, 18), WHITE, 0.18)
        windows(pen, 66, 120, 3, 4, 64, 80, 34, 36, [1, 0, 1, 1, 1, 0, 0, 1])
        door(pen, 148, 632, 88, 118)
        pen.shape(rrect(130, 606, 124, 26, 10), "#ff6f91", OUTLINE, 5)
        return s.text()
    if kind == 2:
        s = Svg(576, 480)
        pen = Pen(s)
        pen.shape(rrect(20, 80, 536, 390, 22), pen.lin([(0, "#bfe8d0"), (100, "#7fc7a0")]), OUTLINE, 7)
        # striped awning
        for i in range(8):
            x = 28 + i * 65
            col = "#ff6f91" if i % 2 == 0 else "#ffffff"
            pen.shape(Path().M(x, 140).L(x + 65, 140).L(x + 65, 190).Q(x + 32.5, 214, x, 190).Z(), col, OUTLINE, 4)
        pen.shape(rrect(4, 52, 568, 44, 16), "#5e8fb5", OUTLINE, 6)
        windows(pen, 60, 250, 2, 1, 120, 120, 216, 0, [1, 1])
        door(pen, 240, 300, 96, 158, open_=True)
        return s.text()
    s = Svg(288, 960)
    pen = Pen(s)
    pen.shape(rrect(30, 180, 228, 770, 20), pen.lin([(0, "#d8c7ff"), (100, "#9d86e0")]), OUTLINE, 7)
    pen.shape(poly([(10, 200), (144, 30), (278, 200)]), pen.lin([(0, "#7fb2ff"), (100, "#4a72c9")]), OUTLINE, 7)
    pen.shape(ellipse(144, 130, 26, 26), "#ffe58a", OUTLINE, 5)
    windows(pen, 66, 240, 2, 6, 56, 76, 44, 30, [1, 1, 0, 1, 0, 1, 1])
    door(pen, 100, 820, 88, 120)
    return s.text()


def exit_door():
    """The building exit: an open, lit doorway with an arrow sign over it."""
    s = Svg(160, 256)
    pen = Pen(s)
    pen.shape(rrect(12, 70, 136, 180, 60), pen.lin([(0, "#b0745a"), (100, "#7a4328")]), OUTLINE, 6)
    pen.fill(rrect(30, 88, 100, 160, 50), pen.lin([(0, "#fff7c8"), (100, "#ffc24d")]))
    pen.fill(ellipse(80, 230, 56, 14), WHITE, 0.5)
    pen.shape(rrect(20, 8, 120, 48, 14), "#5fd27c", OUTLINE, 5)
    pen.shape(poly([(44, 26), (92, 26), (92, 16), (118, 32), (92, 48), (92, 38), (44, 38)]), WHITE, OUTLINE, 3)
    return s.text()


# ---------------------------------------------------------------- rails and lines

RAIL_LINE = "#5b2545"


def rail_texture():
    """Candy rail: a rounded white tube with pink stripes. u runs along the rail and repeats (one
    tile is about three gathered points, 0.3 u, on a ribbon about 0.18 u wide, hence the shape),
    v runs across it; stripes are drawn past both ends so the tile wraps seamlessly."""
    s = Svg(192, 112)
    pen = Pen(s)
    pen.fill(poly([(0, 0), (192, 0), (192, 112), (0, 112)]), pen.lin([(0, "#ffffff"), (55, "#fff3f6"), (100, "#f1c9d6")]))
    for x in (-96, 0, 96, 192):
        pen.fill(poly([(x + 22, 0), (x + 62, 0), (x + 36, 112), (x - 4, 112)]), pen.lin([(0, "#ff7fa0"), (100, "#e0456f")]))
    pen.fill(poly([(0, 24), (192, 24), (192, 37), (0, 37)]), WHITE, 0.7)
    pen.fill(poly([(0, 82), (192, 82), (192, 98), (0, 98)]), "#9c3f63", 0.18)
    pen.fill(poly([(0, 0), (192, 0), (192, 11), (0, 11)]), RAIL_LINE)
    pen.fill(poly([(0, 101), (192, 101), (192, 112), (0, 112)]), RAIL_LINE)
    return s.text()


def rail_cap():
    """Round end of a rail, as wide as the ribbon (pivot centre)."""
    s = Svg(96, 96)
    pen = Pen(s)
    pen.shape(ellipse(48, 48, 41, 41), pen.rad([(0, "#ffffff"), (60, "#ffe0ea"), (100, "#ee9ab3")], cx=38, cy=32, r=70), RAIL_LINE, 9)
    pen.stroke(ellipse(48, 48, 24, 24), "#ff7fa0", 9)
    pen.gloss(36, 34, 10, 6, rot=-35, opacity=0.9)
    return s.text()


def fixed_rail_texture():
    """The level's own rails: a riveted steel girder, so they never pass for a rail the player drew.
    Same tiling as the candy rail (one plate and its rivet per tile, the seam on the tile edge)."""
    s = Svg(192, 112)
    pen = Pen(s)
    pen.fill(poly([(0, 0), (192, 0), (192, 112), (0, 112)]), pen.lin([(0, "#f4f7fb"), (40, "#c5cedd"), (100, "#76829c")]))
    pen.fill(poly([(0, 20), (192, 20), (192, 33), (0, 33)]), WHITE, 0.75)
    pen.fill(poly([(0, 80), (192, 80), (192, 98), (0, 98)]), METAL_LINE, 0.18)
    for x in (0, 192):
        pen.fill(poly([(x - 5, 0), (x + 5, 0), (x + 5, 112), (x - 5, 112)]), METAL_LINE, 0.55)
    pen.dot(96, 56, 17, METAL_LINE)
    pen.dot(96, 56, 11, "#aab4c6")
    pen.dot(92, 51, 5, WHITE, 0.9)
    pen.fill(poly([(0, 0), (192, 0), (192, 11), (0, 11)]), METAL_LINE)
    pen.fill(poly([(0, 101), (192, 101), (192, 112), (0, 112)]), METAL_LINE)
    return s.text()


def fixed_rail_cap():
    """End of a steel rail: a hex bolt head, as wide as the ribbon (pivot centre)."""
    s = Svg(96, 96)
    pen = Pen(s)
    hexagon = poly([(48 + 42 * math.cos(math.radians(a)), 48 + 42 * math.sin(math.radians(a))) for a in range(0, 360, 60)])
    pen.shape(hexagon, pen.rad(METAL, cx=38, cy=32, r=75), METAL_LINE, 8)
    pen.shape(ellipse(48, 48, 18, 18), pen.rad([(0, "#e8edf5"), (100, "#8e9ab2")], cx=40, cy=35, r=70), METAL_LINE, 6)
    pen.gloss(34, 30, 10, 5, rot=-35, opacity=0.9)
    return s.text()


def preview_line():
    """One dash of the preview while drawing: white (tintable), half the tile, scrolled along."""
    s = Svg(128, 48)
    pen = Pen(s)
    pen.shape(rrect(8, 8, 64, 32, 16), WHITE, "#5b2545", 5, opacity=0.9)
    pen.fill(rrect(18, 13, 40, 7, 3.5), "#ffd1de", 0.9)
    return s.text()


def blocked_line():
    """The segment that cannot be drawn: red dashes with a small cross."""
    s = Svg(128, 48)
    pen = Pen(s)
    pen.shape(rrect(6, 10, 56, 28, 14), "#ff5a5f", "#6a1420", 5, opacity=0.95)
    pen.line([(86, 14), (106, 34)], "#ff5a5f", 7)
    pen.line([(86, 34), (106, 14)], "#ff5a5f", 7)
    return s.text()


def trail():
    """The heart's trail: a soft white band (tinted by the trail renderer), faded at the edges."""
    s = Svg(128, 32)
    pen = Pen(s)
    pen.fill(poly([(0, 0), (128, 0), (128, 32), (0, 32)]),
             pen.lin([(0, ("#ffffff", 0)), (30, ("#ffffff", 0.8)), (50, ("#ffffff", 1)), (70, ("#ffffff", 0.8)),
                      (100, ("#ffffff", 0))]))
    return s.text()


def outside_marker():
    """Frame of the off-screen marker: a bubble pointing up; the heart's own sprite is drawn inside."""
    s = Svg(160, 176)
    pen = Pen(s)
    bubble = Path().M(80, 6).L(100, 30).L(132, 30).Q(154, 30, 154, 52).L(154, 146).Q(154, 168, 132, 168)
    bubble.L(28, 168).Q(6, 168, 6, 146).L(6, 52).Q(6, 30, 28, 30).L(60, 30).Z()
    pen.shape(bubble, pen.lin([(0, "#ffffff"), (100, "#ffe6ee")]), OUTLINE, 6)
    pen.stroke(rrect(20, 44, 120, 110, 18), "#ffb3c6", 4, opacity=0.8)
    return s.text()


# ---------------------------------------------------------------- no-drawing zones

def zone_tile():
    """Hatching of a no-drawing zone: translucent red stripes at 45 degrees; tiles both ways."""
    s = Svg(192, 192)
    pen = Pen(s)
    pen.fill(poly([(0, 0), (192, 0), (192, 192), (0, 192)]), "#ff5a6e", 0.14)
    for c in range(-192, 193, 48):
        pen.fill(poly([(c, 0), (c + 20, 0), (c + 212, 192), (c + 192, 192)]), "#ff5a6e", 0.28)
    return s.text()


def zone_icon():
    """A pencil under a no-entry ring, for the middle of a no-drawing zone."""
    s = Svg(128, 128)
    pen = Pen(s)
    pen.shape(ellipse(64, 64, 56, 56), WHITE, "#c2283c", 10, opacity=0.9)
    pencil = poly([(40, 96), (44, 78), (84, 38), (98, 52), (58, 92)])
    pen.shape(pencil, pen.lin([(0, "#ffd27a"), (100, "#ff9b2f")]), OUTLINE, 4)
    pen.shape(poly([(40, 96), (44, 78), (58, 92)]), "#ffe9c9", OUTLINE, 3)
    pen.shape(poly([(84, 38), (90, 32), (104, 46), (98, 52)]), "#ff8fae", OUTLINE, 4)
    pen.line([(28, 28), (100, 100)], "#c2283c", 11)
    return s.text()


# ---------------------------------------------------------------- particles

def particle_heart():
    s = Svg(64, 64)
    pen = Pen(s)
    pen.shape(heart(32, 33, 54, 48), pen.rad([(0, "#ffb3c6"), (100, "#ff4f71")], cx=35, cy=30, r=75), "#8a1d3d", 3)
    pen.gloss(22, 23, 7, 4, rot=-35, opacity=0.75)
    return s.text()


def particle_spark():
    s = Svg(64, 64)
    pen = Pen(s)
    pen.oval(32, 32, 20, 20, pen.rad([(0, ("#fff7c0", 0.9)), (100, ("#fff7c0", 0))]))
    twinkle(pen, 32, 32, 28, 1.0, "#fff6c8")
    twinkle(pen, 32, 32, 14, 1.0, WHITE)
    return s.text()


def particle_puff():
    s = Svg(96, 96)
    pen = Pen(s)
    puff = smooth([(20, 60), (18, 40), (34, 24), (54, 20), (72, 30), (80, 50), (72, 70), (50, 78), (30, 74)])
    pen.shape(puff, pen.rad([(0, "#ffffff"), (100, "#e3e8f2")], cx=40, cy=35, r=70), "#b6bfd1", 3, opacity=0.95)
    pen.gloss(40, 38, 12, 7, rot=-30, opacity=0.7)
    return s.text()


def particle_star():
    s = Svg(64, 64)
    pen = Pen(s)
    gold_star(pen, 32, 33, 27, sw=3)
    return s.text()


def particle_shard(dark):
    s = Svg(48, 48)
    pen = Pen(s)
    stops = [(0, "#d59af5"), (100, "#5a1e8a")] if dark else [(0, "#ffb3c6"), (100, "#d3164a")]
    pen.shape(poly([(8, 36), (22, 6), (40, 30), (26, 42)]), pen.lin(stops), "#2a0d3a" if dark else "#8a1d3d", 3)
    pen.gloss(22, 20, 4, 2.5, rot=-50, opacity=0.8)
    return s.text()


def sprites():
    out = []
    add = lambda n, svg, what: out.append((n, svg, what))
    spins = [(1.0, 0, [(104, 24, 10)]), (1.0, 6, [(104, 24, 14), (22, 96, 6)]), (0.78, 3, [(22, 96, 10)]),
             (0.5, 0, [(26, 30, 8)]), (0.78, -3, [(26, 30, 12), (108, 100, 6)]), (1.0, -6, [(108, 100, 10)])]
    for i, (sx, rot, sp) in enumerate(spins, 1):
        add(f"star_{i:02}", star_frame(sx, rot, sp), "collectable star, twinkle and turn loop")
    for i in range(4):
        add(f"star_collected_{i + 1:02}", star_burst(i), "star collected: burst")
    add("spikes", spikes_tile(), "hazard strip, tiles horizontally (two spikes per tile)")
    add("spikes_block", spikes_block(), "square hazard with spikes all round")
    add("obstacle_block", block_tile(), "obstacle brick, tiles both ways")
    add("obstacle_platform", platform_bar(), "long obstacle plank, drawn stretched")
    add("obstacle_platform_tile", platform_tile(), "obstacle plank strip, tiles horizontally")
    add("obstacle_round", round_obstacle(), "round obstacle bumper")
    add("obstacle_fragment", fragment(), "falling fragment of a moving obstacle")
    add("ball", ball(), "bouncing ball")
    add("paper_plane_01", paper_plane(False), "paper plane, glide frame 1")
    add("paper_plane_02", paper_plane(True), "paper plane, glide frame 2")
    for frame in ("idle_01", "idle_02", "ready_01", "throw_01", "throw_02"):
        add(f"plane_thrower_{frame}", thrower(frame), f"paper-plane thrower: {frame.replace('_0', ' ')}")
    for i in range(3):
        add(f"slime_{i + 1:02}", slime(i), "slime blob, wobble loop")
    add("building_01", building(1), "building: tall apartment with door")
    add("building_02", building(2), "building: wide shop with open door")
    add("building_03", building(3), "building: tower with door")
    add("building_exit", exit_door(), "building exit: open lit door with arrow sign")
    add("rail_texture", rail_texture(), "rail ribbon texture, tiles along u")
    add("rail_cap", rail_cap(), "rail end cap")
    add("rail_fixed_texture", fixed_rail_texture(), "the level's own (pre-drawn) rail: steel ribbon texture, tiles along u")
    add("rail_fixed_cap", fixed_rail_cap(), "the level's own rail: end cap (bolt head)")
    add("preview_line", preview_line(), "preview line dash, tiles and scrolls along u")
    add("line_blocked", blocked_line(), "blocked-segment line, tiles along u")
    add("trail_heart", trail(), "heart trail band")
    add("marker_outside", outside_marker(), "off-screen marker frame (heart drawn inside)")
    add("zone_no_draw", zone_tile(), "no-drawing zone hatching, tiles both ways")
    add("zone_no_draw_icon", zone_icon(), "no-drawing zone mark (pencil under a no-entry ring)")
    add("particle_heart", particle_heart(), "particle: small heart")
    add("particle_spark", particle_spark(), "particle: spark")
    add("particle_puff", particle_puff(), "particle: puff of smoke")
    add("particle_star", particle_star(), "particle: small star")
    add("particle_shard_good", particle_shard(False), "particle: good-heart shard")
    add("particle_shard_bad", particle_shard(True), "particle: bad-heart shard")
    return out
