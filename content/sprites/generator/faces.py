"""Expressive faces shared by hearts and characters.

A face is drawn around (cx, cy) with a size unit u (about the eye height). Features are dark with
white highlights so they read under any run-time tint.
"""
from svg import FEATURE, WHITE, Path, ellipse, poly

CHEEK = "#ff8fae"
MOUTH_IN = "#8a2340"
TONGUE = "#ff7a98"
EVIL_EYE = "#ffd447"


def eye(pen, x, y, u, kind, side):
    """side is -1 for the left eye, +1 for the right; brows and tears lean by side."""
    if kind == "open":
        pen.oval(x, y, 0.62 * u, 0.85 * u, FEATURE)
        pen.dot(x + 0.22 * u, y - 0.32 * u, 0.24 * u, WHITE)
        pen.dot(x - 0.2 * u, y + 0.32 * u, 0.1 * u, WHITE, 0.8)
    elif kind == "blink":
        pen.stroke(Path().M(x - 0.6 * u, y + 0.1 * u).Q(x, y + 0.55 * u, x + 0.6 * u, y + 0.1 * u), FEATURE, 0.32 * u)
    elif kind == "happy":
        pen.stroke(Path().M(x - 0.62 * u, y + 0.25 * u).Q(x, y - 0.75 * u, x + 0.62 * u, y + 0.25 * u), FEATURE, 0.34 * u)
    elif kind == "focus":
        pen.oval(x, y + 0.1 * u, 0.55 * u, 0.62 * u, FEATURE)
        pen.dot(x + 0.2 * u, y - 0.18 * u, 0.2 * u, WHITE)
        pen.line([(x - 0.75 * u, y - 0.95 * u + side * 0.25 * u), (x + 0.7 * u, y - 0.95 * u - side * 0.25 * u)], FEATURE, 0.28 * u)
    elif kind == "surprised":
        pen.oval(x, y, 0.8 * u, 0.95 * u, WHITE)
        pen.stroke(ellipse(x, y, 0.8 * u, 0.95 * u), FEATURE, 0.2 * u)
        pen.oval(x, y + 0.05 * u, 0.4 * u, 0.48 * u, FEATURE)
        pen.dot(x + 0.13 * u, y - 0.12 * u, 0.14 * u, WHITE)
        pen.stroke(Path().M(x - 0.6 * u, y - 1.45 * u).Q(x, y - 1.85 * u, x + 0.6 * u, y - 1.45 * u), FEATURE, 0.24 * u)
    elif kind == "sad":
        pen.oval(x, y + 0.15 * u, 0.55 * u, 0.68 * u, FEATURE)
        pen.dot(x + 0.18 * u, y - 0.1 * u, 0.2 * u, WHITE)
        # brows rise towards the middle of the face
        pen.line([(x + side * 0.75 * u, y - 0.85 * u), (x - side * 0.55 * u, y - 1.25 * u)], FEATURE, 0.26 * u)
    elif kind == "cry":
        pen.stroke(Path().M(x - 0.6 * u, y + 0.25 * u).Q(x, y - 0.35 * u, x + 0.6 * u, y + 0.25 * u), FEATURE, 0.32 * u)
        pen.line([(x + side * 0.75 * u, y - 0.75 * u), (x - side * 0.5 * u, y - 1.15 * u)], FEATURE, 0.26 * u)
        tear = Path().M(x + side * 0.35 * u, y + 0.45 * u).C(x + side * 0.9 * u, y + 1.1 * u, x + side * 0.75 * u, y + 1.55 * u,
                                                            x + side * 0.4 * u, y + 1.55 * u)
        tear.C(x + side * 0.05 * u, y + 1.55 * u, x, y + 1.1 * u, x + side * 0.35 * u, y + 0.45 * u).Z()
        pen.shape(tear, "#7fd3ff", FEATURE, 0.12 * u)
        pen.dot(x + side * 0.5 * u, y + 1.15 * u, 0.1 * u, WHITE)
    elif kind == "x":
        d = 0.5 * u
        pen.line([(x - d, y - d), (x + d, y + d)], FEATURE, 0.3 * u)
        pen.line([(x - d, y + d), (x + d, y - d)], FEATURE, 0.3 * u)
    elif kind == "evil":
        # yellow slit eyes under a hard brow: the bad side reads at a glance
        lid = poly([(x - 0.75 * u, y - 0.35 * u + side * 0.3 * u), (x + 0.75 * u, y - 0.35 * u - side * 0.3 * u),
                    (x + 0.6 * u, y + 0.45 * u), (x - 0.6 * u, y + 0.45 * u)])
        pen.shape(lid, EVIL_EYE, FEATURE, 0.16 * u)
        pen.oval(x, y + 0.1 * u, 0.17 * u, 0.33 * u, FEATURE)
        pen.line([(x - 0.9 * u, y - 0.7 * u + side * 0.35 * u), (x + 0.85 * u, y - 0.7 * u - side * 0.35 * u)], FEATURE, 0.32 * u)
    elif kind == "evil_happy":
        pen.stroke(Path().M(x - 0.62 * u, y + 0.2 * u).Q(x, y - 0.65 * u, x + 0.62 * u, y + 0.2 * u), FEATURE, 0.34 * u)
        pen.line([(x - 0.85 * u, y - 0.85 * u + side * 0.3 * u), (x + 0.8 * u, y - 0.85 * u - side * 0.3 * u)], FEATURE, 0.3 * u)
    elif kind == "grumpy":
        pen.oval(x, y + 0.2 * u, 0.55 * u, 0.5 * u, FEATURE)
        pen.line([(x - 0.8 * u, y - 0.45 * u + side * 0.3 * u), (x + 0.75 * u, y - 0.45 * u - side * 0.3 * u)], FEATURE, 0.3 * u)
        pen.line([(x - 0.8 * u, y - 0.05 * u), (x + 0.75 * u, y - 0.05 * u)], FEATURE, 0.22 * u)


def mouth(pen, x, y, u, kind):
    if kind == "smile":
        pen.stroke(Path().M(x - 0.7 * u, y - 0.1 * u).Q(x, y + 0.75 * u, x + 0.7 * u, y - 0.1 * u), FEATURE, 0.3 * u)
    elif kind == "grin":
        m = Path().M(x - 1.1 * u, y - 0.3 * u).Q(x, y - 0.05 * u, x + 1.1 * u, y - 0.3 * u)
        m.C(x + 1.0 * u, y + 1.1 * u, x - 1.0 * u, y + 1.1 * u, x - 1.1 * u, y - 0.3 * u).Z()
        pen.shape(m, MOUTH_IN, FEATURE, 0.22 * u)
        pen.fill(ellipse(x, y + 0.55 * u, 0.55 * u, 0.25 * u), TONGUE)
    elif kind == "o":
        pen.shape(ellipse(x, y + 0.2 * u, 0.38 * u, 0.45 * u), MOUTH_IN, FEATURE, 0.2 * u)
    elif kind == "O":
        pen.shape(ellipse(x, y + 0.3 * u, 0.6 * u, 0.8 * u), MOUTH_IN, FEATURE, 0.22 * u)
        pen.fill(ellipse(x, y + 0.75 * u, 0.35 * u, 0.2 * u), TONGUE)
    elif kind == "frown":
        pen.stroke(Path().M(x - 0.65 * u, y + 0.45 * u).Q(x, y - 0.3 * u, x + 0.65 * u, y + 0.45 * u), FEATURE, 0.3 * u)
    elif kind == "wavy":
        pen.stroke(Path().M(x - 0.8 * u, y + 0.2 * u).Q(x - 0.4 * u, y - 0.2 * u, x, y + 0.2 * u)
                   .Q(x + 0.4 * u, y + 0.6 * u, x + 0.8 * u, y + 0.2 * u), FEATURE, 0.28 * u)
    elif kind == "flat":
        pen.line([(x - 0.5 * u, y + 0.15 * u), (x + 0.5 * u, y + 0.15 * u)], FEATURE, 0.3 * u)
    elif kind == "puff":
        # cheeks puffed with effort, lips pressed
        pen.stroke(Path().M(x - 0.45 * u, y + 0.1 * u).Q(x, y + 0.35 * u, x + 0.45 * u, y + 0.1 * u), FEATURE, 0.3 * u)
    elif kind in ("fang", "fang_grin", "smirk"):
        if kind == "smirk":
            m = Path().M(x - 0.9 * u, y).Q(x - 0.1 * u, y + 0.35 * u, x + 0.95 * u, y - 0.35 * u)
            m.Q(x + 0.5 * u, y + 0.75 * u, x - 0.9 * u, y).Z()
            pen.shape(m, MOUTH_IN, FEATURE, 0.2 * u)
            pen.shape(poly([(x + 0.15 * u, y + 0.12 * u), (x + 0.5 * u, y - 0.02 * u), (x + 0.36 * u, y + 0.48 * u)]), WHITE, FEATURE, 0.1 * u)
            return
        w = 1.2 if kind == "fang_grin" else 0.9
        m = Path().M(x - w * u, y - 0.25 * u).Q(x, y + 0.05 * u, x + w * u, y - 0.25 * u)
        m.C(x + w * 0.9 * u, y + (1.2 if kind == "fang_grin" else 0.8) * u, x - w * 0.9 * u,
            y + (1.2 if kind == "fang_grin" else 0.8) * u, x - w * u, y - 0.25 * u).Z()
        pen.shape(m, MOUTH_IN, FEATURE, 0.2 * u)
        for s in (-1, 1):
            fx = x + s * w * 0.5 * u
            pen.shape(poly([(fx - 0.22 * u, y - 0.12 * u), (fx + 0.22 * u, y - 0.12 * u), (fx, y + 0.42 * u)]), WHITE, FEATURE, 0.1 * u)


def cheeks(pen, x, y, dx, u, opacity=0.6):
    for s in (-1, 1):
        pen.oval(x + s * dx, y, 0.65 * u, 0.4 * u, CHEEK, opacity=opacity)


def face(pen, cx, cy, u, eyes="open", mouth_kind="smile", spacing=2.3, blush=True, mouth_dy=1.5, cheek_dx=None):
    if blush:
        cheeks(pen, cx, cy + 0.95 * u, (cheek_dx or spacing * 1.35) * u, u)
    for s in (-1, 1):
        eye(pen, cx + s * spacing * u, cy, u, eyes, s)
    mouth(pen, cx, cy + mouth_dy * u, u, mouth_kind)
