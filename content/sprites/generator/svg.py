"""Small SVG building kit for the game's sprites.

Everything is emitted as plain absolute paths, circles and rects with %-based gradients declared
in <defs> before use, because the game rasterises with nanosvg (through SDL2_image), which has no
<text>, <use>, patterns, clips, masks or filters. Transforms are applied here in Python, so the
files carry no transform attributes either.
"""
import math

OUTLINE = "#4b2b3f"      # warm dark plum used for every outline
FEATURE = "#3a2231"      # eyes, mouths: dark enough to survive any tint
WHITE = "#ffffff"


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Path:
    """A path of absolute commands: ('M', [p]), ('L', [p]), ('C', [c1, c2, p]), ('Z', [])."""

    def __init__(self, cmds=None):
        self.cmds = cmds or []

    def M(self, x, y):
        self.cmds.append(("M", [(x, y)]))
        return self

    def L(self, x, y):
        self.cmds.append(("L", [(x, y)]))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.cmds.append(("C", [(x1, y1), (x2, y2), (x, y)]))
        return self

    def Q(self, qx, qy, x, y):
        # Quadratic as cubic, so transforms and sampling only know one curve kind.
        px, py = self.last()
        return self.C(px + 2 / 3 * (qx - px), py + 2 / 3 * (qy - py),
                      x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y), x, y)

    def Z(self):
        self.cmds.append(("Z", []))
        return self

    def last(self):
        for c, pts in reversed(self.cmds):
            if pts:
                return pts[-1]
        return (0, 0)

    def extend(self, other):
        self.cmds.extend(other.cmds)
        return self

    def map(self, fn):
        return Path([(c, [fn(p) for p in pts]) for c, pts in self.cmds])

    def t(self, dx=0, dy=0, sx=1, sy=None, rot=0, ox=0, oy=0):
        """Scale about (ox, oy), rotate by rot degrees about it, then translate."""
        sy = sx if sy is None else sy
        ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))

        def f(p):
            x, y = (p[0] - ox) * sx, (p[1] - oy) * sy
            return (ox + x * ca - y * sa + dx, oy + x * sa + y * ca + dy)

        return self.map(f)

    def d(self):
        out = []
        for c, pts in self.cmds:
            out.append(c + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts))
        return "".join(out)

    def sample(self, per_curve=24):
        """Points along the outline (first subpath), for building spiky or wobbly variants."""
        pts, cur = [], None
        for c, p in self.cmds:
            if c == "M":
                if pts:
                    break
                cur = p[0]
                pts.append(cur)
            elif c == "L":
                cur = p[0]
                pts.append(cur)
            elif c == "C":
                (x1, y1), (x2, y2), (x3, y3) = p
                x0, y0 = cur
                for i in range(1, per_curve + 1):
                    u = i / per_curve
                    a, b, cc, dd = (1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u * u * (1 - u), u ** 3
                    pts.append((a * x0 + b * x1 + cc * x2 + dd * x3, a * y0 + b * y1 + cc * y2 + dd * y3))
                cur = p[2]
        return pts


def poly(points, closed=True):
    p = Path().M(*points[0])
    for q in points[1:]:
        p.L(*q)
    return p.Z() if closed else p


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom through the points, as cubic Beziers: organic bodies from a few control points."""
    n = len(points)
    p = Path().M(*points[0])
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        p.C(*c1, *c2, *p2)
    return p.Z() if closed else p


def ellipse(cx, cy, rx, ry, rot=0):
    k = 0.5523
    p = (Path().M(cx + rx, cy)
         .C(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry)
         .C(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy)
         .C(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry)
         .C(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy).Z())
    return p.t(rot=rot, ox=cx, oy=cy) if rot else p


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    k = 0.5523 * r
    return (Path().M(x + r, y).L(x + w - r, y).C(x + w - r + k, y, x + w, y + r - k, x + w, y + r)
            .L(x + w, y + h - r).C(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h)
            .L(x + r, y + h).C(x + r - k, y + h, x, y + h - r + k, x, y + h - r)
            .L(x, y + r).C(x, y + r - k, x + r - k, y, x + r, y).Z())


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star(cx, cy, r_out, r_in, n=5, rot=-90, round_k=0.18):
    """A star with softened points and valleys: the friendly casual-game star."""
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    p = None
    for i in range(m):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % m]
        s = (b[0] + (a[0] - b[0]) * round_k, b[1] + (a[1] - b[1]) * round_k)
        e = (b[0] + (c[0] - b[0]) * round_k, b[1] + (c[1] - b[1]) * round_k)
        if p is None:
            p = Path().M(*s)
        else:
            p.L(*s)
        p.Q(b[0], b[1], *e)
    return p.Z()


def heart(cx, cy, w, h=None):
    """The chubby classic heart, centred on (cx, cy), w wide and h tall."""
    h = w * 0.86 if h is None else h
    base = (Path().M(50, 92)
            .C(22, 72, 4, 54, 4, 34)
            .C(4, 16, 17, 5, 31, 5)
            .C(40, 5, 47, 10, 50, 19)
            .C(53, 10, 60, 5, 69, 5)
            .C(83, 5, 96, 16, 96, 34)
            .C(96, 54, 78, 72, 50, 92).Z())
    # base spans x 4..96, y 5..92
    return base.map(lambda p: (cx + (p[0] - 50) / 92 * w, cy + (p[1] - 48.5) / 87 * h))


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = 0

    def _id(self, kind):
        self.ids += 1
        return f"{kind}{self.ids}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Linear gradient in % of the shape's box (top to bottom by default); returns url()."""
        gid = self._id("l")
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=50, cy=50, r=50):
        gid = self._id("r")
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}%" cy="{cy}%" r="{r}%">{s}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(o, c):
        if isinstance(c, tuple):
            return f'<stop offset="{o}%" stop-color="{c[0]}" stop-opacity="{c[1]}"/>'
        return f'<stop offset="{o}%" stop-color="{c}"/>'

    def path(self, p, fill="none", stroke=None, sw=0, opacity=None, cap="round", join="round"):
        d = p.d() if isinstance(p, Path) else p
        a = [f'd="{d}"', f'fill="{fill}"']
        if stroke:
            a += [f'stroke="{stroke}"', f'stroke-width="{fmt(sw)}"',
                  f'stroke-linecap="{cap}"', f'stroke-linejoin="{join}"']
        if opacity is not None:
            a.append(f'opacity="{fmt(opacity)}"')
        self.body.append(f"<path {' '.join(a)}/>")

    def shape(self, p, fill, outline=OUTLINE, sw=4, opacity=None):
        """A filled shape with the game's outline."""
        self.path(p, fill=fill, stroke=outline if sw else None, sw=sw, opacity=opacity)

    def circle(self, cx, cy, r, fill, stroke=None, sw=0, opacity=None):
        a = [f'cx="{fmt(cx)}"', f'cy="{fmt(cy)}"', f'r="{fmt(r)}"', f'fill="{fill}"']
        if stroke:
            a += [f'stroke="{stroke}"', f'stroke-width="{fmt(sw)}"']
        if opacity is not None:
            a.append(f'opacity="{fmt(opacity)}"')
        self.body.append(f"<circle {' '.join(a)}/>")

    def line(self, pts, stroke, sw, opacity=None, cap="round"):
        self.path(poly(pts, closed=False), fill="none", stroke=stroke, sw=sw, opacity=opacity, cap=cap)

    def curve(self, p, stroke, sw, opacity=None):
        self.path(p, fill="none", stroke=stroke, sw=sw, opacity=opacity)

    def gloss(self, cx, cy, rx, ry, rot=0, opacity=0.55):
        self.path(ellipse(cx, cy, rx, ry, rot), fill=WHITE, opacity=opacity)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}\n' + "\n".join(self.body) + "\n</svg>\n")


def affine(dx=0, dy=0, sx=1, sy=None, rot=0, ox=0, oy=0):
    sy = sx if sy is None else sy
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def f(p):
        x, y = (p[0] - ox) * sx, (p[1] - oy) * sy
        return (ox + x * ca - y * sa + dx, oy + x * sa + y * ca + dy)

    return f


class Pen:
    """Draws into an Svg through a coordinate transform, so a whole figure can be squashed,
    stretched, tilted or split without transform attributes in the file."""

    def __init__(self, svg, fn=None, sw_scale=1.0):
        self.svg = svg
        self.fn = fn or (lambda p: p)
        self.k = sw_scale

    def sub(self, **kw):
        inner = affine(**kw)
        outer = self.fn
        return Pen(self.svg, lambda p: outer(inner(p)), self.k)

    def P(self, p):
        return p.map(self.fn)

    def shape(self, p, fill, outline=OUTLINE, sw=4, opacity=None):
        self.svg.shape(self.P(p), fill, outline, sw * self.k, opacity)

    def fill(self, p, fill, opacity=None):
        self.svg.path(self.P(p), fill=fill, opacity=opacity)

    def stroke(self, p, stroke, sw, opacity=None, cap="round"):
        self.svg.path(self.P(p), fill="none", stroke=stroke, sw=sw * self.k, opacity=opacity, cap=cap)

    def line(self, pts, stroke, sw, opacity=None):
        self.stroke(poly(pts, closed=False), stroke, sw, opacity)

    def dot(self, cx, cy, r, fill, opacity=None):
        self.fill(ellipse(cx, cy, r, r), fill, opacity)

    def oval(self, cx, cy, rx, ry, fill, rot=0, opacity=None):
        self.fill(ellipse(cx, cy, rx, ry, rot), fill, opacity)

    def gloss(self, cx, cy, rx, ry, rot=0, opacity=0.55):
        self.fill(ellipse(cx, cy, rx, ry, rot), WHITE, opacity)

    def lin(self, *a, **kw):
        return self.svg.lin(*a, **kw)

    def rad(self, *a, **kw):
        return self.svg.rad(*a, **kw)
