"""The four characters: thrower (src), receiver (dst), bad imp (bad) and the wrong receiver (wrong).

Bodies are near-white with soft grey shading and a dark outline, because the game multiplies the
sprite by each character's colour at run time: the shading and the features must survive that.
Every frame is 256 x 256 with the feet on a common ground line, facing right (the thrower's
throwing arm is its right-hand side in the picture; the game flips the sprite to face left).
"""
import math

from faces import face
from svg import FEATURE, OUTLINE, WHITE, Path, Pen, Svg, ellipse, heart, poly, smooth

SIZE = 256
GROUND = 238
BODY_STOPS = [(0, "#ffffff"), (55, "#f6f1f0"), (100, "#d8cdd0")]
LIMB = "#f2ecea"
INNER = "#f7cfd9"   # inner ears, antenna heart: a warm accent that tints gracefully
SW = 7


def body_fill(pen):
    return pen.rad(BODY_STOPS, cx=38, cy=28, r=82)


def arm(pen, sx, sy, angle, side, length=52, width=26):
    """A stubby arm from a shoulder; angle 0 hangs down, 90 points outwards, 180 points up."""
    a = math.radians(angle)
    hx, hy = sx + side * math.sin(a) * length, sy + math.cos(a) * length
    p = poly([(sx, sy), (hx, hy)], closed=False)
    pen.stroke(p, OUTLINE, width + 2 * SW - 2)
    pen.stroke(p, LIMB, width)
    pen.dot(hx - side * 2, hy - 3, 4, WHITE, 0.6)


def feet(pen, cx, spread=30, lift=0):
    for s in (-1, 1):
        pen.shape(ellipse(cx + s * spread, GROUND - 12 - lift, 24, 13), LIMB, OUTLINE, SW - 1)


def shadow(pen, cx=128, w=72):
    pen.oval(cx, GROUND + 4, w, 9, "#2a1a25", opacity=0.16)


POSES = {
    # name: lean, squash, jump, left arm, right arm, eyes, mouth
    "idle_01": (0, 1.0, 0, 28, 28, "open", "smile"),
    "idle_02": (0, 0.97, 0, 24, 24, "blink", "smile"),
    "throw_01": (-7, 0.96, 0, 40, 150, "focus", "puff"),
    "throw_02": (0, 1.02, 0, 50, 120, "focus", "o"),
    "throw_03": (5, 1.0, 0, 30, 62, "happy", "grin"),
    "happy_01": (0, 1.03, 0, 135, 135, "happy", "grin"),
    "happy_02": (0, 1.05, 16, 150, 150, "happy", "grin"),
    "sad_01": (0, 0.95, 0, 12, 12, "sad", "frown"),
    "sad_02": (0, 0.93, 0, 8, 8, "cry", "wavy"),
    "surprised_01": (0, 1.04, 6, 95, 95, "surprised", "O"),
}

BAD_FACES = {
    "idle_01": ("evil", "smirk"), "idle_02": ("blink", "smirk"), "throw_01": ("evil", "fang"),
    "throw_02": ("evil", "fang_grin"), "throw_03": ("evil_happy", "fang_grin"), "happy_01": ("evil_happy", "fang_grin"),
    "happy_02": ("evil_happy", "fang_grin"), "sad_01": ("grumpy", "frown"), "sad_02": ("cry", "wavy"),
    "surprised_01": ("surprised", "O"),
}

WRONG_FACES = {
    "idle_01": ("open", "flat"), "idle_02": ("blink", "flat"),
}


def figure(kind, frame):
    lean, squash, jump, la, ra, eyes, mouth = POSES[frame]
    if kind == "bad":
        eyes, mouth = BAD_FACES[frame]
    elif kind == "wrong" and frame in WRONG_FACES:
        eyes, mouth = WRONG_FACES[frame]
    s = Svg(SIZE, SIZE)
    base = Pen(s).sub(sx=0.82, ox=128, oy=GROUND)
    shadow(base, w=72 - jump)
    pen = base.sub(dy=-jump).sub(rot=lean, ox=128, oy=GROUND).sub(sy=squash, ox=128, oy=GROUND)
    DRAW[kind](pen, la, ra, eyes, mouth, frame)
    return s.text()


def draw_src(pen, la, ra, eyes, mouth, frame):
    """A round, bear-eared little buddy who throws the heart."""
    cx, cy = 128, 150
    for s in (-1, 1):
        pen.shape(ellipse(cx + s * 56, cy - 66, 25, 24), body_fill(pen), OUTLINE, SW)
        pen.fill(ellipse(cx + s * 56, cy - 64, 13, 12), INNER)
    arm(pen, cx - 76, cy + 10, la, -1, length=56)
    arm(pen, cx + 76, cy + 10, ra, 1, length=56)
    body = smooth([(cx, cy - 84), (cx + 62, cy - 66), (cx + 86, cy - 6), (cx + 74, cy + 62), (cx, cy + 82),
                   (cx - 74, cy + 62), (cx - 86, cy - 6), (cx - 62, cy - 66)])
    pen.shape(body, body_fill(pen), OUTLINE, SW)
    pen.fill(ellipse(cx, cy + 40, 44, 32), WHITE, 0.7)
    pen.gloss(cx - 40, cy - 50, 18, 9, rot=-30, opacity=0.8)
    # a little hair tuft makes the silhouette read as a character, not a ball
    pen.shape(Path().M(cx - 12, cy - 82).Q(cx - 6, cy - 104, cx + 10, cy - 100).Q(cx + 2, cy - 92, cx + 10, cy - 83).Z(),
              body_fill(pen), OUTLINE, SW - 2)
    feet(pen, cx)
    face(pen, cx + 6, cy - 14, 12.5, eyes, mouth, spacing=2.3)


def draw_dst(pen, la, ra, eyes, mouth, frame):
    """A pear-shaped receiver with a heart antenna, arms ready to catch."""
    cx, cy = 128, 146
    stalk = Path().M(cx + 2, cy - 82).Q(cx - 6, cy - 104, cx + 8, cy - 118)
    pen.stroke(stalk, OUTLINE, 12)
    pen.stroke(stalk, LIMB, 5)
    pen.shape(heart(cx + 10, cy - 124, 30, 26), INNER, OUTLINE, SW - 2)
    pen.gloss(cx + 4, cy - 130, 5, 3, rot=-30, opacity=0.8)
    arm(pen, cx - 74, cy + 14, la + 12, -1, length=52)
    arm(pen, cx + 74, cy + 14, ra + 12, 1, length=52)
    body = smooth([(cx, cy - 86), (cx + 54, cy - 70), (cx + 76, cy - 10), (cx + 86, cy + 50), (cx, cy + 86),
                   (cx - 86, cy + 50), (cx - 76, cy - 10), (cx - 54, cy - 70)])
    pen.shape(body, body_fill(pen), OUTLINE, SW)
    # heart-shaped tummy: this is where the heart goes
    pen.shape(heart(cx, cy + 48, 50, 42), INNER, "#d9b3be", 3, opacity=0.85)
    pen.gloss(cx - 10, cy + 38, 6, 3.5, rot=-30, opacity=0.8)
    pen.gloss(cx - 34, cy - 54, 16, 8, rot=-30, opacity=0.8)
    feet(pen, cx, spread=34)
    face(pen, cx + 4, cy - 26, 12, eyes, mouth, spacing=2.3)


def draw_bad(pen, la, ra, eyes, mouth, frame):
    """A horned imp with a pointed tail: the one who throws the bad heart."""
    cx, cy = 128, 152
    tail = Path().M(cx - 60, cy + 50).C(cx - 110, cy + 60, cx - 116, cy + 10, cx - 100, cy - 10)
    pen.stroke(tail, OUTLINE, 16)
    pen.stroke(tail, LIMB, 8)
    pen.shape(poly([(cx - 112, cy - 6), (cx - 100, cy - 34), (cx - 86, cy - 10)]), LIMB, OUTLINE, SW - 2)
    for s in (-1, 1):
        horn = Path().M(cx + s * 26, cy - 70).Q(cx + s * 34, cy - 104, cx + s * 54, cy - 116).Q(cx + s * 52, cy - 88, cx + s * 52, cy - 62).Z()
        pen.shape(horn, pen.lin([(0, "#ffffff"), (100, "#cbbcbf")]), OUTLINE, SW - 1)
        ear = poly([(cx + s * 70, cy - 30), (cx + s * 108, cy - 50), (cx + s * 80, cy - 2)])
        pen.shape(ear, body_fill(pen), OUTLINE, SW - 1)
    arm(pen, cx - 70, cy + 12, la, -1, length=52, width=22)
    arm(pen, cx + 70, cy + 12, ra, 1, length=52, width=22)
    body = smooth([(cx, cy - 78), (cx + 58, cy - 62), (cx + 80, cy - 4), (cx + 66, cy + 60), (cx, cy + 78),
                   (cx - 66, cy + 60), (cx - 80, cy - 4), (cx - 58, cy - 62)])
    pen.shape(body, body_fill(pen), OUTLINE, SW)
    # a spiky tuft instead of hair
    pen.shape(poly([(cx - 16, cy - 76), (cx - 8, cy - 98), (cx, cy - 80), (cx + 8, cy - 100), (cx + 16, cy - 76)]),
              body_fill(pen), OUTLINE, SW - 2)
    pen.gloss(cx - 36, cy - 46, 16, 8, rot=-30, opacity=0.8)
    feet(pen, cx, spread=28)
    face(pen, cx + 6, cy - 10, 12.5, eyes, mouth, spacing=2.2, blush=False)


def draw_wrong(pen, la, ra, eyes, mouth, frame):
    """A long-eared receiver that is not the one: the heart must not end up here."""
    cx, cy = 128, 156
    for s, tilt in ((-1, -14), (1, 22)):
        ear = ellipse(cx + s * 30, cy - 104, 17, 46, rot=tilt)
        pen.shape(ear, body_fill(pen), OUTLINE, SW)
        pen.fill(ellipse(cx + s * 30, cy - 100, 8, 32, rot=tilt), INNER)
    arm(pen, cx - 72, cy + 10, la, -1, length=52, width=24)
    arm(pen, cx + 72, cy + 10, ra, 1, length=52, width=24)
    body = smooth([(cx, cy - 74), (cx + 64, cy - 56), (cx + 80, cy + 4), (cx + 64, cy + 62), (cx, cy + 76),
                   (cx - 64, cy + 62), (cx - 80, cy + 4), (cx - 64, cy - 56)])
    pen.shape(body, body_fill(pen), OUTLINE, SW)
    pen.fill(ellipse(cx, cy + 36, 40, 28), WHITE, 0.7)
    pen.gloss(cx - 38, cy - 40, 16, 8, rot=-30, opacity=0.8)
    # buck teeth under the mouth: a different face from the receiver at a glance
    feet(pen, cx, spread=30)
    face(pen, cx + 4, cy - 14, 12, eyes, mouth, spacing=2.2)
    if mouth in ("flat", "smile", "puff"):
        pen.shape(poly([(cx - 3, cy + 6), (cx + 11, cy + 6), (cx + 11, cy + 18), (cx - 3, cy + 18)]), WHITE, FEATURE, 2.5)
        pen.line([(cx + 4, cy + 6), (cx + 4, cy + 18)], FEATURE, 2)


# ---------------------------------------------------------------- the receiver's mark

# The receiver stands in a heart-shaped frame: its shape, not its colour, tells it from the wrong
# receivers (which have none), so it reads the same to colour-blind players. The frame beats and a
# thinner copy ripples out of it (character_dst.json). Both share one canvas, the heart centred.
MARK_W, MARK_H = 272, 264
MARK_HEART = (MARK_W / 2, MARK_H / 2, 240, 232)  # centre, width, height: around the whole figure
MARK_PINK = "#ff5c8a"


def goal_mark():
    s = Svg(MARK_W, MARK_H)
    pen = Pen(s)
    ring = heart(*MARK_HEART)
    # a light pad inside, so the figure stands out on dark and busy backdrops alike
    pen.fill(ring, pen.rad([(0, (WHITE, 0.12)), (70, (WHITE, 0.3)), (100, (WHITE, 0.55))]))
    pen.stroke(ring, OUTLINE, 24)
    pen.stroke(ring, MARK_PINK, 13)
    pen.stroke(heart(MARK_HEART[0], MARK_HEART[1], MARK_HEART[2] - 4, MARK_HEART[3] - 4), WHITE, 3, opacity=0.7)
    # sparkles on the lobes catch the eye while the frame is still
    cx, cy, w, h = MARK_HEART
    for x, y, r in ((cx - w * 0.36, cy - h * 0.43, 9), (cx + w * 0.4, cy - h * 0.38, 7)):
        pen.shape(Path().M(x, y - r).Q(x + r * 0.22, y - r * 0.22, x + r, y).Q(x + r * 0.22, y + r * 0.22, x, y + r)
                  .Q(x - r * 0.22, y + r * 0.22, x - r, y).Q(x - r * 0.22, y - r * 0.22, x, y - r).Z(), WHITE, OUTLINE, 2.5)
    return s.text()


def goal_ping():
    s = Svg(MARK_W, MARK_H)
    pen = Pen(s)
    ring = heart(*MARK_HEART)
    pen.stroke(ring, OUTLINE, 14, opacity=0.7)
    pen.stroke(ring, MARK_PINK, 8)
    return s.text()


DRAW = {"src": draw_src, "dst": draw_dst, "bad": draw_bad, "wrong": draw_wrong}

WHO = {"src": "thrower (source character)", "dst": "receiver (destination character)",
       "bad": "bad character (throws the bad heart)", "wrong": "wrong receiver"}
WHAT = {"idle_01": "idle", "idle_02": "idle, blink and breathe", "throw_01": "throw: wind-up", "throw_02": "throw: swing",
        "throw_03": "throw: release", "happy_01": "level passed: cheer", "happy_02": "level passed: jump",
        "sad_01": "level failed: sad", "sad_02": "level failed: tears", "surprised_01": "surprised"}


def sprites():
    out = []
    for kind in ("src", "dst", "bad", "wrong"):
        for frame in POSES:
            out.append((f"char_{kind}_{frame}", figure(kind, frame), f"{WHO[kind]}: {WHAT[frame]}"))
    out.append(("goal_mark", goal_mark(), "receiver's heart frame: where the heart is caught (beats)"))
    out.append(("goal_ping", goal_ping(), "ripple out of the receiver's frame (grows and fades)"))
    return out
