"""Guides drawn over the level: the throw's aim and the solution's ghost.

Each is two-toned, a white core inside a near-black rim, so that one of the two tones stands out
from whatever lies under it, from the night sky to a white cloud."""
from svg import WHITE, Path, Svg

RIM = "#140a12"


PINK = "#ffb8cc"  # light enough that core or rim stands out 3.4:1 from any flat ground


def dot(core=WHITE):
    s = Svg(40, 40)
    s.circle(20, 20, 18, RIM)
    s.circle(20, 20, 12, core)
    return s.text()


def arrow():
    """An arrowhead pointing right (the flight's direction at its tip), centred in its canvas."""
    s = Svg(64, 64)
    head = Path().M(60, 32).L(6, 13).L(20, 32).L(6, 51).Z()  # long and narrow: it reads as a pointer
    s.path(head, fill=WHITE, stroke=RIM, sw=7)
    return s.text()


def marker():
    """The finger of the recorded stroke: a pink bead with the same rim."""
    s = Svg(72, 72)
    s.circle(36, 36, 33, RIM)
    s.circle(36, 36, 25, "#ff4f7b")
    s.circle(36, 36, 10, WHITE)
    return s.text()


def sprites():
    return [
        ("guide_dot", dot(), "one dot of the throw's aim"),
        ("guide_ghost_dot", dot(PINK), "one dot of the solution's ghost (pale pink and larger, unlike the aim)"),
        ("guide_arrow", arrow(), "the aim's arrowhead, pointing right"),
        ("guide_marker", marker(), "moves along the ghost at the recorded stroke's timing"),
    ]
