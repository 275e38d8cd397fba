"""The desktop icon: the good heart riding a rail over the day sky, on a rounded tile.

Drawn from the same pieces as the game's sprites (the heart's body, gloss and face, the rail's
colours, the day sky), so the icon stays the game's own heart when those change. Written to
packaging/linux/heartrail.svg; desktops draw it from 16 px up, so the shapes are bold and few.
"""
from faces import face
from hearts import GOOD, body, good_gloss, good_outline
from items import RAIL_LINE
from svg import OUTLINE, WHITE, Path, Pen, Svg, rrect

SIZE = 128
C = SIZE / 2
SKY = [(0, "#79c6f4"), (55, "#bfe6ff"), (100, "#fff1e2")]  # the day background's sky
RAIL_PINK = "#ff7fa0"


def icon():
    s = Svg(SIZE, SIZE)
    pen = Pen(s)
    tile = rrect(4, 4, 120, 120, 26)
    pen.shape(tile, pen.lin(SKY), OUTLINE, 4)
    # The rail: a drawn stroke dipping under the heart, outlined like the game's ribbon.
    rail = Path().M(16, 86).C(40, 110, 88, 110, 112, 80)
    pen.stroke(rail, RAIL_LINE, 15)
    pen.stroke(rail, WHITE, 9)
    pen.stroke(rail, RAIL_PINK, 3)
    heart = pen.sub(sx=0.78, ox=C, oy=C, dy=-5)
    body(heart, good_outline(), GOOD, sw=6)
    good_gloss(heart)
    face(heart, C, C + 4, 7.5, "happy", "smile", spacing=2.2)
    return s.text()
