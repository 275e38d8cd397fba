"""User-interface sprites, in reference-resolution pixels (the canvas is 1080 x 1920).

Buttons are round candy buttons: a coloured face on a darker lip, a gloss, a white icon with a dark
outline. Labels are drawn by the game's text renderer, so panels and wide buttons are left blank.
"""
import math

from faces import face
from items import gold_star, twinkle
from svg import OUTLINE, WHITE, Path, Pen, Svg, ellipse, heart, poly, round_star, rrect, smooth

COLOURS = {
    "green": ("#9cf06a", "#49c23a", "#2a8a2c"),
    "orange": ("#ffd27a", "#ff9b2f", "#d0621a"),
    "blue": ("#9ad8ff", "#3fa6f2", "#1f6fb8"),
    "purple": ("#d6b0ff", "#9b5de5", "#6531a8"),
    "red": ("#ffa3a3", "#f2545b", "#b52a35"),
    "pink": ("#ffc2d4", "#ff6f91", "#cc3d68"),
    "grey": ("#eef2f7", "#bcc6d6", "#7e8aa3"),
}


def button_base(pen, cx, cy, r, colour):
    top, mid, lip = COLOURS[colour]
    pen.oval(cx, cy + r * 0.12, r * 1.0, r * 0.98, "#2a1a25", opacity=0.18)
    pen.shape(ellipse(cx, cy + r * 0.08, r * 0.93, r * 0.9), lip, OUTLINE, r * 0.07)
    pen.shape(ellipse(cx, cy - r * 0.02, r * 0.93, r * 0.86), pen.lin([(0, top), (60, mid), (100, mid)]), OUTLINE, r * 0.07)
    pen.fill(ellipse(cx, cy - r * 0.42, r * 0.6, r * 0.28), WHITE, 0.35)


def icon(pen, p, sw):
    pen.shape(p, WHITE, OUTLINE, sw)


def icon_stroke(pen, p, w):
    pen.stroke(p, OUTLINE, w + w * 0.55)
    pen.stroke(p, WHITE, w)


def round_button(size, colour, draw_icon):
    s = Svg(size, size)
    pen = Pen(s)
    c = size / 2
    r = size * 0.46
    button_base(pen, c, c - size * 0.02, r, colour)
    ip = pen.sub(sx=size / 160, ox=0, oy=0)
    ip.k = size / 160
    draw_icon(ip, 80, 76)
    return s.text()


# icons are drawn on a 160 canvas around (cx, cy), scaled with the button

def ic_play(pen, x, y):
    icon(pen, poly([(x - 18, y - 28), (x + 30, y), (x - 18, y + 28)]), 6)


def ic_next(pen, x, y):
    icon(pen, poly([(x - 26, y - 24), (x + 10, y), (x - 26, y + 24)]), 5)
    icon(pen, rrect(x + 12, y - 24, 12, 48, 5), 5)


def ic_back(pen, x, y):
    icon(pen, poly([(x - 30, y), (x - 2, y - 26), (x - 2, y - 12), (x + 28, y - 12), (x + 28, y + 12), (x - 2, y + 12),
                    (x - 2, y + 26)]), 5)


def ic_restart(pen, x, y):
    r = 24
    # most of a circle, open at the top right where the arrow head sits
    pts = [(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a))) for a in range(-40, 250, 10)]
    arc = poly(pts, closed=False)
    icon_stroke(pen, arc, 11)
    ax, ay = pts[0]
    icon(pen, poly([(ax - 14, ay - 12), (ax + 14, ay - 6), (ax + 2, ay + 14)]), 4)


def ic_levels(pen, x, y):
    for i in range(3):
        for j in range(3):
            icon(pen, rrect(x - 30 + i * 21, y - 30 + j * 21, 17, 17, 5), 3.5)


def ic_close(pen, x, y):
    icon_stroke(pen, poly([(x - 20, y - 20), (x + 20, y + 20)], closed=False), 12)
    icon_stroke(pen, poly([(x - 20, y + 20), (x + 20, y - 20)], closed=False), 12)
    # redraw the first bar's white so the cross reads as one piece
    pen.stroke(poly([(x - 20, y - 20), (x + 20, y + 20)], closed=False), WHITE, 12)


def speaker(pen, x, y):
    icon(pen, poly([(x - 30, y - 10), (x - 16, y - 10), (x, y - 26), (x, y + 26), (x - 16, y + 10), (x - 30, y + 10)]), 4.5)


def ic_sound_on(pen, x, y):
    speaker(pen, x - 4, y)
    for r in (14, 26):
        pts = [(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a))) for a in range(-45, 50, 9)]
        icon_stroke(pen, poly(pts, closed=False), 6)


def ic_sound_off(pen, x, y):
    speaker(pen, x - 8, y)
    icon_stroke(pen, poly([(x + 8, y - 12), (x + 30, y + 12)], closed=False), 7)
    icon_stroke(pen, poly([(x + 8, y + 12), (x + 30, y - 12)], closed=False), 7)
    pen.stroke(poly([(x + 8, y - 12), (x + 30, y + 12)], closed=False), WHITE, 7)


def music_note(pen, x, y):
    """Two eighth notes under one beam: music, where the speaker stands for the effects."""
    icon(pen, poly([(x - 10, y + 20), (x - 10, y - 24), (x + 26, y - 30), (x + 26, y + 14), (x + 20, y + 14),
                    (x + 20, y - 20), (x - 4, y - 15), (x - 4, y + 20)]), 4)
    icon(pen, ellipse(x - 16, y + 20, 12, 9), 4)
    icon(pen, ellipse(x + 14, y + 14, 12, 9), 4)


def ic_music_on(pen, x, y):
    music_note(pen, x - 4, y)


def ic_music_off(pen, x, y):
    music_note(pen, x - 4, y)
    icon_stroke(pen, poly([(x - 30, y + 30), (x + 30, y - 30)], closed=False), 7)
    pen.stroke(poly([(x - 30, y + 30), (x + 30, y - 30)], closed=False), WHITE, 7)


def ic_leaderboard(pen, x, y):
    icon(pen, rrect(x - 32, y - 4, 20, 30, 4), 4)
    icon(pen, rrect(x - 10, y - 22, 20, 48, 4), 4)
    icon(pen, rrect(x + 12, y + 6, 20, 20, 4), 4)
    pen.shape(round_star(x, y - 34, 10, 5), "#ffd23f", OUTLINE, 3)


def ic_chevron(direction):
    def draw(pen, x, y):
        d = direction
        icon(pen, poly([(x - d * 10, y - 26), (x + d * 18, y), (x - d * 10, y + 26), (x - d * 22, y + 14), (x - d * 4, y),
                        (x - d * 22, y - 14)]), 5)
    return draw


def ic_heart_play(pen, x, y):
    pen.shape(heart(x, y + 2, 70, 60), pen.rad([(0, "#ffb3c6"), (100, "#ff4f71")], cx=35, cy=30, r=75), OUTLINE, 5)
    icon(pen, poly([(x - 9, y - 12), (x + 15, y + 1), (x - 9, y + 14)]), 4)


def wide_button(colour):
    s = Svg(480, 168)
    pen = Pen(s)
    top, mid, lip = COLOURS[colour]
    pen.fill(rrect(10, 22, 460, 140, 62), "#2a1a25", 0.18)
    pen.shape(rrect(12, 18, 456, 136, 60), lip, OUTLINE, 7)
    pen.shape(rrect(12, 8, 456, 128, 60), pen.lin([(0, top), (60, mid), (100, mid)]), OUTLINE, 7)
    pen.fill(rrect(46, 18, 388, 36, 18), WHITE, 0.35)
    return s.text()


# ---------------------------------------------------------------- stars, tiles, markers

def ui_star(size, filled):
    s = Svg(size, size)
    pen = Pen(s)
    c = size / 2
    r = size * 0.46
    if filled:
        gold_star(pen, c, c + size * 0.02, r, sw=max(3, size * 0.05))
    else:
        pen.shape(round_star(c, c + size * 0.02, r, r * 0.5), pen.lin([(0, "#6f5a78"), (100, "#3d2c48")]), OUTLINE, max(3, size * 0.05))
        pen.fill(round_star(c, c + size * 0.06, r * 0.62, r * 0.31), "#2a1b33", 0.45)
    return s.text()


def padlock(pen, cx, cy, k=1.0):
    pen.stroke(Path().M(cx - 22 * k, cy).L(cx - 22 * k, cy - 20 * k).Q(cx - 22 * k, cy - 46 * k, cx, cy - 46 * k)
               .Q(cx + 22 * k, cy - 46 * k, cx + 22 * k, cy - 20 * k).L(cx + 22 * k, cy), OUTLINE, 18 * k)
    pen.stroke(Path().M(cx - 22 * k, cy).L(cx - 22 * k, cy - 20 * k).Q(cx - 22 * k, cy - 46 * k, cx, cy - 46 * k)
               .Q(cx + 22 * k, cy - 46 * k, cx + 22 * k, cy - 20 * k).L(cx + 22 * k, cy), "#c7cfdc", 8 * k)
    pen.shape(rrect(cx - 36 * k, cy - 8 * k, 72 * k, 58 * k, 14 * k), pen.lin([(0, "#ffe07a"), (100, "#f0a81c")]), OUTLINE, 5 * k)
    pen.fill(rrect(cx - 28 * k, cy - 2 * k, 56 * k, 12 * k, 6 * k), WHITE, 0.4)
    pen.dot(cx, cy + 18 * k, 7 * k, OUTLINE)
    pen.fill(poly([(cx - 4 * k, cy + 20 * k), (cx + 4 * k, cy + 20 * k), (cx + 3 * k, cy + 34 * k), (cx - 3 * k, cy + 34 * k)]), OUTLINE)


def level_tile(state):
    s = Svg(240, 256)
    pen = Pen(s)
    face = {"unlocked": ("#fffaf2", "#ffe1ea"), "locked": ("#dfe5ef", "#b9c3d4"), "passed": ("#fff7d6", "#ffe08a")}[state]
    rim = {"unlocked": "#ff8fae", "locked": "#8e9ab0", "passed": "#f5b025"}[state]
    pen.fill(rrect(10, 22, 220, 226, 40), "#2a1a25", 0.18)
    pen.shape(rrect(10, 14, 220, 226, 40), rim, OUTLINE, 7)
    pen.shape(rrect(22, 22, 196, 200, 32), pen.lin([(0, face[0]), (100, face[1])]), OUTLINE, 4)
    pen.fill(rrect(34, 30, 172, 40, 20), WHITE, 0.5)
    if state == "locked":
        padlock(pen, 120, 128, 1.2)
    if state == "passed":
        pen.shape(ellipse(196, 36, 26, 26), "#49c23a", OUTLINE, 5)
        pen.stroke(poly([(184, 36), (194, 46), (210, 26)], closed=False), WHITE, 7)
    return s.text()


def padlock_sprite():
    s = Svg(112, 128)
    padlock(Pen(s), 56, 70, 1.05)
    return s.text()


def you_are_here():
    """A bobbing heart pin over the last unlocked level."""
    s = Svg(112, 136)
    pen = Pen(s)
    pin = Path().M(56, 132).L(40, 100).L(72, 100).Z()
    pen.shape(pin, "#ff4f71", OUTLINE, 5)
    pen.shape(ellipse(56, 58, 50, 50), pen.lin([(0, "#ffffff"), (100, "#ffe1ea")]), OUTLINE, 6)
    pen.shape(heart(56, 60, 60, 52), pen.rad([(0, "#ffb3c6"), (100, "#ff3d63")], cx=35, cy=30, r=75), OUTLINE, 4)
    pen.gloss(44, 48, 8, 5, rot=-35, opacity=0.8)
    return s.text()


def thumbnail(theme):
    """Small scene pictures for the level tiles, one per page theme."""
    skies = {1: ("#aee3ff", "#e8f7ff"), 2: ("#ffc6a8", "#ffe9d6"), 3: ("#3f4f9a", "#7f79c9"), 4: ("#b7c7ff", "#f1e9ff")}
    s = Svg(160, 120)
    pen = Pen(s)
    top, bottom = skies[theme]
    pen.shape(rrect(4, 4, 152, 112, 18), pen.lin([(0, top), (100, bottom)]), OUTLINE, 5)
    pen.fill(Path().M(6, 92).Q(50, 70, 90, 88).Q(130, 104, 154, 84).L(154, 98).Q(154, 114, 138, 114).L(22, 114).Q(6, 114, 6, 98).Z(),
             "#8fd59a" if theme != 3 else "#4b6b8f")
    if theme == 3:
        for x, y in ((30, 24), (120, 30), (70, 18), (140, 56)):
            twinkle(pen, x, y, 5, 0.9, "#fff6c8")
    if theme == 4:
        for x, h in ((24, 46), (48, 62), (128, 54)):
            pen.shape(rrect(x - 12, 100 - h, 24, h, 4), "#9d86e0", OUTLINE, 3)
    rail = Path().M(26, 82).Q(70, 58, 120, 70)
    pen.stroke(rail, "#5b2545", 10)
    pen.stroke(rail, "#ffd1de", 5)
    pen.shape(heart(46, 54, 30, 26), "#ff4f71", OUTLINE, 3)
    pen.shape(ellipse(132, 60, 14, 16), "#ffffff", OUTLINE, 3)
    return s.text()


# ---------------------------------------------------------------- logo and hints

LETTERS = {
    "H": [[(0, 0), (0, 80)], [(56, 0), (56, 80)], [(0, 40), (56, 40)]],
    "E": [[(52, 0), (0, 0), (0, 80), (52, 80)], [(0, 40), (42, 40)]],
    "A": [[(0, 80), (29, 0), (58, 80)], [(12, 52), (46, 52)]],
    "T": [[(0, 0), (58, 0)], [(29, 0), (29, 80)]],
    "I": [[(10, 0), (10, 80)]],
    "L": [[(0, 0), (0, 80), (50, 80)]],
}
WIDTH = {"H": 56, "E": 52, "A": 58, "R": 54, "T": 58, "I": 20, "L": 50}


def letter_paths(ch, x, y, k):
    if ch == "R":
        p = Path().M(0, 80).L(0, 0).L(26, 0).C(60, 0, 60, 44, 26, 44).L(0, 44)
        leg = poly([(26, 44), (54, 80)], closed=False)
        out = [p, leg]
    else:
        out = [poly(stroke, closed=False) for stroke in LETTERS[ch]]
    return [q.map(lambda pt: (x + pt[0] * k, y + pt[1] * k)) for q in out]


def word(pen, text, x, y, k, colours, tilt=4):
    top, bottom = colours
    for i, ch in enumerate(text):
        cx = x + WIDTH[ch] * k / 2
        lp = pen.sub(rot=tilt if i % 2 else -tilt, ox=cx, oy=y + 40 * k).sub(dy=-6 * k if i % 2 else 0)
        paths = letter_paths(ch, x, y, k)
        for p in paths:
            lp.stroke(p, OUTLINE, 34 * k)
        grad = lp.lin([(0, top), (100, bottom)])
        for p in paths:
            lp.stroke(p, grad, 20 * k)
        for p in paths:
            lp.stroke(p.t(dx=-3 * k, dy=-4 * k), WHITE, 5 * k, opacity=0.55)
        x += WIDTH[ch] * k + 30 * k
    return x


def logo():
    s = Svg(1000, 620)
    pen = Pen(s)
    # the emblem: a heart riding a candy rail
    rail = Path().M(250, 330).C(380, 250, 620, 250, 760, 300)
    pen.stroke(rail, "#5b2545", 46)
    pen.stroke(rail, "#ffffff", 30)
    for u in (0.1, 0.26, 0.42, 0.58, 0.74, 0.9):
        x = 250 + 510 * u
        y = 330 - 130 * math.sin(math.pi * u) * 0.55 - (u * 30)
        pen.line([(x - 8, y + 12), (x + 8, y - 12)], "#ff7fa0", 12)
    for x, y in ((250, 330), (760, 300)):
        pen.shape(ellipse(x, y, 26, 26), "#ffffff", "#5b2545", 9)
        pen.dot(x, y, 10, "#ff7fa0")
    pen.shape(heart(505, 170, 230, 200), pen.rad([(0, "#ffb3c6"), (45, "#ff4f71"), (100, "#d3164a")], cx=36, cy=30, r=78),
              OUTLINE, 11)
    pen.gloss(450, 115, 30, 17, rot=-38, opacity=0.6)
    face(pen, 505, 178, 15, "happy", "grin", spacing=2.3)
    for x, y, r in ((380, 70, 22), (640, 60, 16), (690, 150, 12), (330, 180, 12)):
        twinkle(pen, x, y, r, 0.95, "#fff08a")
    k = 1.25
    total = sum(WIDTH[c] * k + 30 * k for c in "HEARTRAIL") - 30 * k + 40
    x = (1000 - total) / 2
    x = word(pen, "HEART", x, 400, k, ("#ff9bb3", "#e8264f"))
    word(pen, "RAIL", x + 40, 400, k, ("#ffe07a", "#ff9b2f"))
    return s.text()


def hand(pressed):
    """A pointing hand for the tap-to-start hint; the pressed frame adds the tap ripple."""
    s = Svg(192, 240)
    pen = Pen(s).sub(dy=8)
    if pressed:
        for r, o in ((26, 0.9), (42, 0.5)):
            pen.stroke(ellipse(70, 40, r, r * 0.6), WHITE, 6, opacity=o)
            pen.stroke(ellipse(70, 40, r, r * 0.6), OUTLINE, 2, opacity=o * 0.5)
    hp = pen.sub(dy=10 if pressed else 0).sub(sx=0.94 if pressed else 1, ox=100, oy=140)
    fill = hp.lin([(0, "#ffffff"), (100, "#e6e0ea")])
    finger = rrect(56, 40, 32, 100, 16)
    hp.shape(finger, fill, OUTLINE, 6)
    palm = smooth([(58, 110), (92, 96), (124, 100), (152, 108), (160, 140), (150, 184), (116, 206), (78, 200), (56, 170),
                   (44, 138)])
    hp.shape(palm, fill, OUTLINE, 6)
    for x in (102, 128):
        hp.stroke(Path().M(x, 104).Q(x + 4, 124, x, 136), OUTLINE, 4, opacity=0.7)
    thumb = smooth([(50, 150), (26, 130), (20, 116), (32, 110), (58, 128)])
    hp.shape(thumb, fill, OUTLINE, 6)
    hp.fill(rrect(62, 48, 10, 30, 5), WHITE, 0.8)
    hp.shape(rrect(100, 196, 56, 22, 8), "#ff6f91", OUTLINE, 5)
    return s.text()


def spinner():
    s = Svg(128, 128)
    pen = Pen(s)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        x, y = 64 + math.cos(a) * 44, 64 + math.sin(a) * 44
        o = 1 - i * 0.11
        pen.shape(heart(x, y, 26 - i * 1.2, 22 - i * 1.0), "#ff4f71", OUTLINE, 3, opacity=o)
    return s.text()


# ---------------------------------------------------------------- panels

def panel(w, h, header, header_colour="pink"):
    s = Svg(w, h)
    pen = Pen(s)
    pen.fill(rrect(16, 30, w - 32, h - 40, 64), "#2a1a25", 0.2)
    pen.shape(rrect(16, 16, w - 32, h - 40, 64), pen.lin([(0, "#fffaf2"), (100, "#ffe9ef")]), OUTLINE, 9)
    pen.stroke(rrect(40, 40, w - 80, h - 88, 44), "#ffc2d4", 5, opacity=0.9)
    if header:
        hw = w * 0.72
        x = (w - hw) / 2
        ribbon(pen, x, -2, hw, 120, header_colour)
    return pen, s


def ribbon(pen, x, y, w, h, colour):
    top, mid, lip = COLOURS[colour]
    for side in (-1, 1):
        ex = x - 40 if side < 0 else x + w + 40
        bx = x + 24 if side < 0 else x + w - 24
        tail = poly([(bx, y + 30), (ex, y + 30), (ex + side * -22, y + h * 0.5 + 15), (ex, y + h), (bx, y + h)])
        pen.shape(tail, lip, OUTLINE, 7)
    pen.shape(rrect(x, y + 10, w, h - 20, 30), pen.lin([(0, top), (50, mid), (100, lip)]), OUTLINE, 8)
    pen.fill(rrect(x + 24, y + 20, w - 48, 22, 11), WHITE, 0.4)


def ribbon_sprite():
    s = Svg(860, 180)
    pen = Pen(s)
    ribbon(pen, 90, 20, 680, 150, "pink")
    return s.text()


def consent_panel():
    pen, s = panel(920, 1240, True, "blue")
    # a shield with a heart: privacy for the little ones
    pen.shape(Path().M(460, 170).Q(540, 210, 600, 200).Q(610, 330, 460, 410).Q(310, 330, 320, 200).Q(380, 210, 460, 170).Z(),
              pen.lin([(0, "#9ad8ff"), (100, "#3fa6f2")]), OUTLINE, 8)
    pen.shape(heart(460, 290, 110, 96), "#ff4f71", OUTLINE, 6)
    pen.gloss(432, 266, 14, 8, rot=-35, opacity=0.7)
    return s.text()


def win_panel():
    pen, s = panel(960, 1280, True, "pink")
    # glow where the stars land
    pen.oval(480, 420, 360, 170, pen.rad([(0, ("#fff3a0", 0.85)), (100, ("#fff3a0", 0))]))
    colours = ["#ff6f91", "#ffd23f", "#3fa6f2", "#49c23a", "#9b5de5"]
    confetti = [(110, 200, 20), (850, 240, -30), (160, 620, 45), (820, 660, 10), (90, 960, -20), (870, 1020, 35),
                (240, 130, 60), (720, 130, -50)]
    for i, (x, y, r) in enumerate(confetti):
        pen.shape(rrect(x - 14, y - 7, 28, 14, 5).t(rot=r, ox=x, oy=y), colours[i % len(colours)], OUTLINE, 3)
    return s.text()


def plain_panel(w, h):
    _, s = panel(w, h, True, "purple")
    return s.text()


def banner_frame():
    """Placeholder frame of the banner advert at the bottom of the screen."""
    s = Svg(1080, 170)
    pen = Pen(s)
    pen.fill(rrect(4, 4, 1072, 162, 20), pen.lin([(0, "#f7f7fb"), (100, "#dfe3ee")]))
    pen.stroke(rrect(8, 8, 1064, 154, 18), "#9aa3b8", 5)
    for x in range(40, 1040, 60):
        pen.line([(x, 22), (x + 30, 22)], "#c3c9d8", 4)
        pen.line([(x, 148), (x + 30, 148)], "#c3c9d8", 4)
    # megaphone mark instead of words
    pen.shape(poly([(470, 70), (520, 50), (520, 120), (470, 100)]), "#ffcf5a", OUTLINE, 4)
    pen.shape(rrect(448, 66, 24, 38, 6), "#ff9b2f", OUTLINE, 4)
    for r in (18, 30):
        pts = [(530 + r * math.cos(math.radians(a)), 85 + r * math.sin(math.radians(a))) for a in range(-40, 45, 10)]
        pen.stroke(poly(pts, closed=False), "#7e8aa3", 5)
    return s.text()


def top_bar():
    """Opaque, edge to edge: nothing of a level shows through the bar."""
    s = Svg(1080, 200)
    pen = Pen(s)
    pen.fill(Path().M(0, 0).L(1080, 0).L(1080, 200).L(0, 200).Z(), pen.lin([(0, "#ffffff"), (100, "#ffedf2")]))
    pen.line([(0, 196), (1080, 196)], "#ffc2d4", 5)
    return s.text()


def hud_row():
    """The strip under the bar while a level is played, where its tip shows: the bar's paper, opaque."""
    s = Svg(1080, 96)
    pen = Pen(s)
    pen.fill(Path().M(0, 0).L(1080, 0).L(1080, 96).L(0, 96).Z(), pen.lin([(0, "#ffedf2"), (100, "#ffe4ec")]))
    pen.line([(0, 92), (1080, 92)], "#ffc2d4", 5)
    return s.text()


def star_counter():
    s = Svg(320, 112)
    pen = Pen(s)
    pen.shape(rrect(8, 10, 304, 92, 46), pen.lin([(0, "#5b3a66"), (100, "#3a2245")]), OUTLINE, 6)
    pen.fill(rrect(30, 18, 250, 20, 10), WHITE, 0.2)
    gold_star(pen, 58, 56, 40, sw=4)
    return s.text()


def tip_panel():
    """Backdrop of the one-line level tip: a see-through plum pill, so the level shows through."""
    s = Svg(1000, 100)
    pen = Pen(s)
    pen.shape(rrect(4, 4, 992, 92, 46), pen.lin([(0, ("#5b3a66", 0.88)), (100, ("#3a2245", 0.88))]), "#ffc2d4", 4)
    pen.fill(rrect(40, 12, 920, 16, 8), WHITE, 0.15)
    return s.text()


def coin(phase):
    s = Svg(96, 96)
    pen = Pen(s)
    sx = [1.0, 0.7, 0.25, 0.7][phase]
    p = pen.sub(sx=sx, sy=1, ox=48, oy=48)
    p.shape(ellipse(48, 48, 42, 42), "#d98a00", "#7a4210", 5)
    p.shape(ellipse(48, 46, 40, 40), p.rad([(0, "#fff3a0"), (55, "#ffcc33"), (100, "#f0a000")], cx=38, cy=32, r=70), "#7a4210", 4)
    if phase != 2:
        p.stroke(ellipse(48, 46, 28, 28), "#e09a10", 4, opacity=0.9)
        p.shape(heart(48, 47, 30, 26), "#ffdd55", "#b86a0a", 3)
    p.gloss(34, 30, 10, 6, rot=-35, opacity=0.8)
    return s.text()


def sprites():
    out = []
    add = lambda n, svg, what: out.append((n, svg, what))
    add("ui_button_play", round_button(240, "green", ic_play), "play button (big)")
    add("ui_button_play_heart", round_button(240, "pink", ic_heart_play), "play button with heart, tap-to-start")
    add("ui_button_restart", round_button(160, "orange", ic_restart), "restart button")
    add("ui_button_next", round_button(160, "green", ic_next), "next-level button")
    add("ui_button_back", round_button(160, "blue", ic_back), "back button")
    add("ui_button_levels", round_button(160, "purple", ic_levels), "level-selection button")
    add("ui_button_close", round_button(128, "red", ic_close), "close button")
    add("ui_button_sound_on", round_button(160, "blue", ic_sound_on), "sound on")
    add("ui_button_sound_off", round_button(160, "grey", ic_sound_off), "sound off")
    add("ui_button_music_on", round_button(160, "blue", ic_music_on), "music on")
    add("ui_button_music_off", round_button(160, "grey", ic_music_off), "music off")
    add("ui_button_leaderboard", round_button(160, "orange", ic_leaderboard), "leaderboard button")
    add("ui_button_page_next", round_button(128, "pink", ic_chevron(1)), "next page of levels")
    add("ui_button_page_prev", round_button(128, "pink", ic_chevron(-1)), "previous page of levels")
    add("ui_button_wide", wide_button("green"), "wide button, label drawn on top (accept, continue)")
    add("ui_button_wide_alt", wide_button("grey"), "wide secondary button (decline, links)")
    for state in ("unlocked", "locked", "passed"):
        add(f"ui_level_tile_{state}", level_tile(state), f"level tile, {state}")
    add("ui_padlock", padlock_sprite(), "padlock over a locked level")
    add("ui_you_are_here", you_are_here(), "marker on the last unlocked level")
    for t in range(1, 5):
        add(f"ui_thumbnail_{t:02}", thumbnail(t), f"level thumbnail, page {t} theme")
    add("ui_star_small_filled", ui_star(72, True), "HUD / tile star, earned")
    add("ui_star_small_empty", ui_star(72, False), "HUD / tile star, not earned")
    add("ui_star_big_filled", ui_star(200, True), "win-screen star, earned")
    add("ui_star_big_empty", ui_star(200, False), "win-screen star, not earned")
    add("ui_logo", logo(), "title logo: heart on a rail and the name in bubble letters")
    add("ui_hand_01", hand(False), "tap-to-start hint hand, up")
    add("ui_hand_02", hand(True), "tap-to-start hint hand, tapping")
    add("ui_spinner", spinner(), "loading spinner (rotated by code)")
    add("ui_panel_consent", consent_panel(), "consent pop-up panel")
    add("ui_panel_win", win_panel(), "win panel")
    add("ui_panel_plain", plain_panel(960, 1560), "plain tall panel with a title ribbon (tuning screen)")
    add("ui_panel_plain_short", plain_panel(920, 760), "plain short panel with a title ribbon (debug screen)")
    add("ui_panel_plain_consent", plain_panel(920, 1240), "plain panel with a title ribbon (consent pop-up)")
    add("ui_ribbon", ribbon_sprite(), "title ribbon for panels")
    add("ui_banner_frame", banner_frame(), "banner-advert placeholder frame")
    add("ui_top_bar", top_bar(), "top bar backdrop")
    add("ui_hud_row", hud_row(), "strip under the top bar during play (the tip's place)")
    add("ui_star_counter", star_counter(), "total-stars counter pill (count drawn on top)")
    add("ui_tip_panel", tip_panel(), "level tip backdrop (text drawn on top)")
    add("ui_coin", coin(0), "coin")
    for i in range(4):
        add(f"coin_{i + 1:02}", coin(i), "coin spin frame")
    return out
