#!/usr/bin/env python3
"""Writes the built-in clip art: one small black-on-clear SVG per picture
name into resources/clipart/. Simple shapes only, so each prints cleanly on
one-colour thermal paper. Run it again after changing a drawing."""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "clipart")
S = 'stroke="#000" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"'
T = 'stroke="#000" stroke-width="2.5" fill="none" stroke-linecap="round" stroke-linejoin="round"'
F = 'fill="#000"'


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
            + body + '</svg>\n')


def rot(body, deg):
    return f'<g transform="rotate({deg} 32 32)">{body}</g>'


def text(t, size=34, y=44, weight="bold", x=32):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans, sans-serif" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="middle" {F}>{t}</text>')


def poly(points, style=F):
    return f'<polygon points="{" ".join(f"{x},{y}" for x, y in points)}" {style}/>'


# An arrow pointing up; rotate for the other directions.
ARROW = [(32, 6), (56, 32), (42, 32), (42, 58), (22, 58), (22, 32), (8, 32)]


def arrow(deg, outline=False):
    return rot(poly(ARROW, S if outline else F), deg)


def circle(cx, cy, r, style=S):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {style}/>'


def rect(x, y, w, h, style=S, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {style}/>'


def line(x1, y1, x2, y2, style=S):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {style}/>'


def path(d, style=S):
    return f'<path d="{d}" {style}/>'


def star(cx, cy, ro, ri, style=F, n=5):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.pi * i / n - math.pi / 2
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return poly(pts, style)


def finger(deg):
    # A pointing hand: fist with the index finger pointing up.
    body = (rect(27, 6, 10, 30, F, 5) + rect(16, 30, 32, 26, F, 8)
            + line(22, 38, 42, 38, 'stroke="#fff" stroke-width="2"')
            + line(22, 46, 42, 46, 'stroke="#fff" stroke-width="2"'))
    return rot(body, deg)


def thumb(up):
    body = (rect(10, 28, 10, 28, F, 2) + path("M24 30 L34 8 Q40 8 40 16 L38 26 L52 26 Q58 28 56 34 L52 54 Q50 56 46 56 L24 56 Z", F))
    return body if up else rot(body, 180)


def enter(kind):
    # The return-key arrow: down then sideways.
    if kind == "left":
        return path("M52 10 L52 36 L16 36", S) + poly([(8, 36), (20, 26), (20, 46)])
    if kind == "right":
        return path("M12 10 L12 36 L48 36", S) + poly([(56, 36), (44, 26), (44, 46)])
    return (line(14, 32, 50, 32) + poly([(6, 32), (18, 22), (18, 42)])
            + poly([(58, 32), (46, 22), (46, 42)]))


def folder(open_=False, count=1):
    out = ""
    for i in range(count):
        dx = -4 * i
        out += path(f"M{10+dx} {20-dx} L{24+dx} {20-dx} L{28+dx} {26-dx} L{54+dx} {26-dx} L{54+dx} {52-dx} L{10+dx} {52-dx} Z", S)
    if open_:
        out += path("M10 52 L18 32 L60 32 L54 52 Z", F)
    return out


def sheet(x, y, w=30, h=40, lines=True):
    out = path(f"M{x} {y} L{x+w-8} {y} L{x+w} {y+8} L{x+w} {y+h} L{x} {y+h} Z", 'stroke="#000" stroke-width="3" fill="#fff" stroke-linejoin="round"')
    if lines:
        for i in range(3):
            out += line(x + 6, y + 16 + 8 * i, x + w - 6, y + 16 + 8 * i, T)
    return out


def envelope(x=8, y=16, w=48, h=32):
    return rect(x, y, w, h, S, 2) + path(f"M{x} {y} L{x+w/2} {y+h*0.6} L{x+w} {y}", S)


def graph(trend):
    out = line(10, 8, 10, 54) + line(10, 54, 58, 54)
    if trend == "up":
        out += path("M14 46 L26 36 L36 40 L52 16", S) + poly([(56, 10), (56, 22), (46, 14)])
    elif trend == "down":
        out += path("M14 16 L26 26 L36 22 L52 46", S) + poly([(56, 52), (44, 50), (54, 40)])
    else:
        for i, h in enumerate((14, 26, 20, 36)):
            out += rect(16 + i * 10, 54 - h, 7, h, F)
    return out


def notepad(rings):
    out = rect(14, 10, 36, 46, S, 3)
    for i in range(3):
        out += line(20, 26 + i * 9, 44, 26 + i * 9, T)
    if rings:
        for x in (22, 32, 42):
            out += circle(x, 10, 3, T)
    else:
        out += rect(14, 10, 36, 8, F, 2)
    return out


def resistor_zigzag(x1, x2, y):
    pts = [f"{x1} {y}"]
    n = 6
    step = (x2 - x1) / n
    for i in range(n):
        pts.append(f"{x1 + step * (i + 0.5)} {y + (-8 if i % 2 == 0 else 8)}")
    pts.append(f"{x2} {y}")
    return path("M" + " L".join(pts), S)


def coil(x1, x2, y, loops=4):
    d = f"M{x1} {y}"
    w = (x2 - x1) / loops
    for i in range(loops):
        d += f" a{w/2} {w/2} 0 0 1 {w} 0"
    return path(d, S)


def no_sign(inner):
    return inner + circle(32, 32, 26, 'stroke="#000" stroke-width="5" fill="none"') + line(14, 14, 50, 50, 'stroke="#000" stroke-width="5"')


def warn_triangle(inner):
    return poly([(32, 6), (60, 56), (4, 56)], 'stroke="#000" stroke-width="4" fill="none" stroke-linejoin="round"') + inner


def square_sign(inner):
    return rect(5, 5, 54, 54, S, 4) + inner


def person(x=32, s=1.0, female=False):
    out = circle(x, 12 * s + 2, 6 * s, F)
    if female:
        out += poly([(x, 20 * s), (x + 12 * s, 44 * s), (x - 12 * s, 44 * s)])
        out += rect(x - 7 * s, 44 * s, 5 * s, 16 * s, F) + rect(x + 2 * s, 44 * s, 5 * s, 16 * s, F)
    else:
        out += rect(x - 9 * s, 21 * s, 18 * s, 22 * s, F, 3)
        out += rect(x - 8 * s, 42 * s, 7 * s, 19 * s, F) + rect(x + 1 * s, 42 * s, 7 * s, 19 * s, F)
    return out


def cloud_shape(style=F):
    return path("M16 44 Q6 44 6 35 Q6 26 16 26 Q18 14 30 14 Q42 14 44 24 Q58 22 58 34 Q58 44 48 44 Z", style)


def sun(cx=32, cy=32, r=10, rays=12, ray=8):
    out = circle(cx, cy, r, F)
    for i in range(rays):
        a = 2 * math.pi * i / rays
        out += line(round(cx + (r + 4) * math.cos(a), 2), round(cy + (r + 4) * math.sin(a), 2),
                    round(cx + (r + 4 + ray) * math.cos(a), 2), round(cy + (r + 4 + ray) * math.sin(a), 2), T)
    return out


def heart(cx, cy, s, style=F):
    return path(f"M{cx} {cy + 16*s} C{cx - 26*s} {cy} {cx - 14*s} {cy - 18*s} {cx} {cy - 6*s} "
                f"C{cx + 14*s} {cy - 18*s} {cx + 26*s} {cy} {cx} {cy + 16*s} Z", style)


def flower(cx, cy, petals=6, r=8, pr=7):
    out = ""
    for i in range(petals):
        a = 2 * math.pi * i / petals
        out += circle(round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2), pr, F)
    return out + circle(cx, cy, 5, 'fill="#fff" stroke="#000" stroke-width="2"')


def leaf(style=F):
    return path("M12 54 Q10 14 54 10 Q54 50 12 54 Z", style) + line(14, 52, 44, 20, 'stroke="#fff" stroke-width="2.5"')


def snowflake():
    out = ""
    for deg in (0, 60, 120):
        out += rot(line(32, 6, 32, 58) + path("M26 12 L32 18 L38 12") + path("M26 52 L32 46 L38 52"), deg)
    return out


def gift_box():
    return rect(10, 26, 44, 30, S) + rect(8, 18, 48, 10, S) + line(32, 18, 32, 56) + path("M32 18 Q20 4 18 14 Q18 18 32 18 Q44 4 46 14 Q46 18 32 18", T)


D = {}

# ---- arrows ----
D["arrow-45down-outline"] = arrow(135, True)
D["arrow-45up-outline"] = arrow(45, True)
D["arrow-down-outline"] = arrow(180, True)
D["arrow-down"] = arrow(180)
D["arrow-left"] = arrow(270)
D["arrow-pointing-left"] = poly([(6, 32), (26, 12), (26, 24), (58, 24), (58, 40), (26, 40), (26, 52)]) + line(34, 32, 52, 32, 'stroke="#fff" stroke-width="3"')
D["arrow-pointing-right"] = rot(D["arrow-pointing-left"], 180)
D["arrow-right"] = arrow(90)
D["arrow-up-outline"] = arrow(0, True)
D["arrow-up"] = arrow(0)
D["enter-left-right"] = enter("both")
D["enter-left"] = enter("left")
D["enter-right"] = enter("right")
D["finger-left"] = finger(270)
D["finger-right"] = finger(90)
D["finger-thumb-down"] = thumb(False)
D["finger-thumb-up"] = thumb(True)
D["finger-up"] = finger(0)

# ---- business ----
D["--symbol"] = line(10, 32, 54, 32, 'stroke="#000" stroke-width="6" stroke-linecap="round"') + circle(32, 32, 27, T)
D["calendar"] = rect(8, 12, 48, 44, S, 3) + rect(8, 12, 48, 10, F) + line(20, 6, 20, 16) + line(44, 6, 44, 16) + "".join(rect(14 + 10 * (i % 4), 28 + 9 * (i // 4), 6, 5, F) for i in range(12))
D["CE"] = text("CE", 34, 44)
D["computer"] = rect(8, 8, 48, 34, S, 3) + rect(14, 14, 36, 22, F) + line(32, 42, 32, 50) + line(18, 54, 46, 54)
D["copyright"] = circle(32, 32, 26) + text("C", 32, 43)
D["dollar-sign"] = text("$", 48, 49)
D["envelopes"] = envelope(14, 8, 42, 28) + '<g fill="#fff">' + rect(6, 26, 42, 28, 'fill="#fff" stroke="#000" stroke-width="4"', 2) + '</g>' + path("M6 26 L27 43 L48 26", S)
D["enveloppe"] = envelope()
D["euro-sign"] = text("€", 48, 49)
D["file-folders-2"] = folder(False, 2)
D["file-folders"] = folder(False, 3)
D["floppy-disk"] = path("M8 8 L48 8 L56 16 L56 56 L8 56 Z", S) + rect(18, 8, 24, 16, F) + rect(16, 34, 32, 22, S)
D["folder-open"] = folder(True)
D["folder"] = path("M8 16 L24 16 L28 22 L56 22 L56 52 L8 52 Z", F)
D["graph-going-down-blk"] = graph("down")
D["graph-going-up-blk"] = graph("up")
D["graph"] = graph("bars")
D["keyboard"] = rect(4, 18, 56, 30, S, 4) + "".join(rect(10 + 9 * i, 24, 5, 5, F) + rect(10 + 9 * i, 32, 5, 5, F) for i in range(5)) + rect(18, 40, 28, 4, F)
D["mouse"] = rect(18, 8, 28, 48, S, 14) + line(32, 8, 32, 26) + line(18, 26, 46, 26)
D["note-pad-2-rgb"] = notepad(True)
D["note-pad-rgb"] = notepad(False)
D["office-mailbox"] = rect(8, 10, 48, 44, S, 2) + line(8, 25, 56, 25) + line(8, 40, 56, 40) + line(32, 10, 32, 54) + "".join(line(14 + 24 * (i % 2), 18 + 15 * (i // 2), 26 + 24 * (i % 2), 18 + 15 * (i // 2), T) for i in range(6))
D["paper"] = sheet(16, 8, 32, 48)
D["pound-sign"] = text("£", 48, 49)
D["registered"] = circle(32, 32, 26) + text("R", 32, 43)
D["sheet"] = sheet(14, 8, 36, 48, False)
D["sheets"] = sheet(22, 6, 30, 40, False) + sheet(12, 16, 30, 40, True)
D["trademark"] = text("TM", 28, 42)

# ---- electrical symbols ----
D["on-off"] = path("M20 18 A20 20 0 1 0 44 18", S) + line(32, 8, 32, 32)
D["phone"] = path("M16 8 Q8 10 8 20 Q12 40 44 56 Q54 56 56 48 L46 38 L38 44 Q26 36 20 26 L26 18 Z", F)
D["sinusoid"] = line(4, 32, 60, 32, T) + path("M4 32 Q11 8 18 32 T32 32 T46 32 T60 32", S)
D["symbol-battery"] = line(4, 32, 26, 32) + line(26, 16, 26, 48) + line(36, 24, 36, 40, 'stroke="#000" stroke-width="7"') + line(36, 32, 60, 32) + text("+", 16, 18, x=18)
D["symbol-bridge"] = rot(poly([(32, 8), (56, 32), (32, 56), (8, 32)], S), 0) + poly([(26, 26), (38, 32), (26, 38)]) + line(38, 24, 38, 40)
D["symbol-capacitor"] = line(4, 32, 28, 32) + line(28, 14, 28, 50) + line(36, 14, 36, 50) + line(36, 32, 60, 32)
D["symbol-coil"] = line(4, 36, 12, 36) + coil(12, 52, 36) + line(52, 36, 60, 36)
D["symbol-earth"] = line(32, 6, 32, 30) + line(12, 30, 52, 30) + line(18, 40, 46, 40) + line(25, 50, 39, 50)
D["symbol-fuse"] = line(4, 32, 60, 32) + rect(16, 24, 32, 16, S)
D["symbol-inductor"] = line(4, 36, 12, 36) + coil(12, 52, 36) + line(12, 24, 52, 24) + line(52, 36, 60, 36)
D["symbol-lamp"] = line(4, 32, 14, 32) + circle(32, 32, 18) + line(19, 19, 45, 45) + line(45, 19, 19, 45) + line(50, 32, 60, 32)
D["symbol-motor"] = line(4, 32, 12, 32) + circle(32, 32, 20) + text("M", 24, 41) + line(52, 32, 60, 32)
D["symbol-resistor"] = line(4, 32, 14, 32) + rect(14, 24, 36, 16, S) + line(50, 32, 60, 32)
D["symbol-socket"] = circle(32, 32, 26) + circle(22, 32, 4, F) + circle(42, 32, 4, F) + line(32, 6, 32, 14)
D["symbol-switch-fuse"] = line(4, 44, 18, 44) + line(18, 44, 46, 24) + rect(24, 30, 14, 8, S) + line(46, 44, 60, 44) + circle(18, 44, 3, F)
D["symbol-switch-open"] = line(4, 44, 18, 44) + line(18, 44, 44, 26) + line(46, 44, 60, 44) + circle(18, 44, 3, F) + circle(46, 44, 3, F)
D["symbol-switch-power"] = D["symbol-switch-open"] + line(31, 35, 31, 14, 'stroke="#000" stroke-width="2.5" stroke-dasharray="4 3"') + line(24, 14, 38, 14)
D["symbol-transformer-variable"] = coil(8, 28, 24, 3).replace("a", "a") + coil(36, 56, 24, 3) + line(8, 40, 56, 40) + line(8, 46, 56, 46) + line(10, 58, 54, 8, T) + poly([(56, 6), (50, 8), (54, 13)])
D["symbol-transformer"] = rot(coil(10, 54, 22, 4), 0) + line(10, 30, 54, 30) + line(10, 36, 54, 36) + rot(coil(10, 54, 44, 4), 180)

# ---- mail and freight ----
D["flames-rgb"] = path("M32 58 Q12 56 14 38 Q16 28 24 20 Q24 30 30 32 Q26 18 36 6 Q38 20 46 28 Q54 38 50 48 Q46 58 32 58 Z", F) + path("M32 56 Q24 54 26 46 Q28 40 32 36 Q36 44 38 46 Q40 54 32 56 Z", 'fill="#fff"')
D["glass"] = path("M16 6 L48 6 Q50 26 34 32 L34 50 L44 56 L20 56 L30 50 L30 32 Q14 26 16 6 Z", S) + path("M18 14 L46 14 Q44 24 32 26 Q20 24 18 14 Z", F)
D["recycle-arrows-rgb"] = "".join(rot(path("M20 40 L30 22", 'stroke="#000" stroke-width="6" fill="none"') + poly([(36, 12), (36, 28), (24, 20)]), d) for d in (0, 120, 240))
D["recycle"] = circle(32, 32, 28, T) + D["recycle-arrows-rgb"]
D["scissors"] = circle(16, 46, 9) + circle(48, 46, 9) + line(22, 40, 46, 6) + line(42, 40, 18, 6)
D["this-side-up"] = arrow(0).replace("translate", "translate").replace('<g transform="rotate(0 32 32)">', '<g transform="translate(-14 0) scale(0.9)">') + '<g transform="translate(18 0) scale(0.9)">' + poly(ARROW) + '</g>' + line(6, 60, 58, 60)
D["umbrella-raining"] = path("M6 34 Q8 12 32 12 Q56 12 58 34 Q50 28 44 34 Q38 28 32 34 Q26 28 20 34 Q14 28 6 34 Z", F) + path("M32 34 L32 52 Q32 58 26 58 Q20 58 20 52") + "".join(line(x, y, x - 3, y + 7, T) for x, y in ((12, 42), (50, 42), (44, 52), (10, 54)))

# ---- other ----
D["airplane"] = rot(path("M30 4 Q32 2 34 4 L35 24 L58 38 L58 43 L35 35 L34 50 L42 56 L42 60 L32 57 L22 60 L22 56 L30 50 L29 35 L6 43 L6 38 L29 24 Z", F), 45)
D["apple"] = path("M32 18 Q16 10 10 26 Q6 44 20 56 Q26 60 32 56 Q38 60 44 56 Q58 44 54 26 Q48 10 32 18 Z", F) + path("M32 18 Q32 10 38 4", S) + path("M34 12 Q44 4 50 10 Q42 16 34 12 Z", F)
D["beetle"] = '<ellipse cx="32" cy="36" rx="16" ry="20" fill="#000"/>' + circle(32, 14, 7, F) + line(32, 18, 32, 56, 'stroke="#fff" stroke-width="2"') + "".join(line(16 if s < 0 else 48, y, 16 + s * 12 if s < 0 else 60, y + 4) for s in (-1, 1) for y in (28, 38, 48)) + line(28, 9, 22, 2, T) + line(36, 9, 42, 2, T)
D["bird-1-rgb"] = path("M10 36 Q20 18 36 24 L44 16 Q52 14 54 20 L60 22 L54 26 Q52 44 32 48 L22 56 L24 46 Q12 44 10 36 Z", F) + circle(49, 20, 2, 'fill="#fff"') + path("M20 36 Q30 30 38 36", 'stroke="#fff" stroke-width="2.5" fill="none"')
D["boat"] = path("M6 40 L58 40 L50 52 L14 52 Z", F) + line(32, 6, 32, 40) + poly([(34, 8), (54, 34), (34, 34)]) + poly([(30, 14), (30, 34), (14, 34)])
D["book"] = path("M32 14 Q20 8 6 10 L6 52 Q20 50 32 56 Q44 50 58 52 L58 10 Q44 8 32 14 Z", S) + line(32, 14, 32, 56)
D["burst"] = star(32, 32, 29, 16, F, 12)
D["bus"] = rect(8, 8, 48, 42, F, 6) + rect(13, 14, 38, 16, 'fill="#fff"', 2) + circle(18, 52, 6, F) + circle(46, 52, 6, F) + circle(16, 40, 3, 'fill="#fff"') + circle(48, 40, 3, 'fill="#fff"')
D["butterfly"] = path("M32 30 Q20 4 8 12 Q2 24 30 34 Q4 40 12 54 Q22 60 32 38 Q42 60 52 54 Q60 40 34 34 Q62 24 56 12 Q44 4 32 30 Z", F) + line(32, 22, 32, 50, 'stroke="#000" stroke-width="4"') + line(30, 22, 24, 10, T) + line(34, 22, 40, 10, T)
D["cactus"] = rect(26, 8, 12, 44, F, 6) + path("M26 36 L16 36 Q12 36 12 30 L12 20", 'stroke="#000" stroke-width="7" fill="none" stroke-linecap="round"') + path("M38 30 L48 30 Q52 30 52 24 L52 16", 'stroke="#000" stroke-width="7" fill="none" stroke-linecap="round"') + path("M16 52 L48 52 L44 60 L20 60 Z", F)
D["candle"] = rect(24, 26, 16, 32, F, 2) + line(32, 26, 32, 20, T) + path("M32 4 Q40 14 32 20 Q24 14 32 4 Z", F)
D["car"] = path("M6 44 L6 34 Q8 28 16 28 L22 16 L44 16 L52 28 Q58 30 58 36 L58 44 Z", F) + rect(24, 20, 9, 8, 'fill="#fff"') + rect(36, 20, 10, 8, 'fill="#fff"') + circle(18, 46, 7, 'fill="#000" stroke="#fff" stroke-width="2"') + circle(46, 46, 7, 'fill="#000" stroke="#fff" stroke-width="2"')
D["cards-clubs"] = circle(32, 18, 10, F) + circle(20, 36, 10, F) + circle(44, 36, 10, F) + poly([(32, 30), (40, 58), (24, 58)])
D["cards-diamonds"] = poly([(32, 4), (54, 32), (32, 60), (10, 32)])
D["cards-hearts"] = heart(32, 30, 1.5)
D["cards-spades"] = rot(heart(32, 34, 1.4), 180) + poly([(32, 36), (40, 60), (24, 60)])
D["check"] = path("M8 34 L24 50 L56 14", 'stroke="#000" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round"')
D["cherries"] = circle(18, 46, 10, F) + circle(44, 48, 10, F) + path("M18 36 Q24 14 40 8 M44 38 Q40 20 40 8") + path("M40 8 Q50 4 54 12 Q46 14 40 8 Z", F)
D["clapper"] = rect(8, 24, 48, 32, F, 2) + path("M8 22 L52 8 L54 16 L10 30 Z", F) + "".join(line(16 + 10 * i, 28 - 3 * i, 22 + 10 * i, 18 - 3 * i, 'stroke="#fff" stroke-width="3"') for i in range(4))
D["clock"] = circle(32, 32, 26) + line(32, 32, 32, 14) + line(32, 32, 44, 38) + circle(32, 32, 3, F)
D["cross"] = poly([(24, 6), (40, 6), (40, 24), (58, 24), (58, 40), (40, 40), (40, 58), (24, 58), (24, 40), (6, 40), (6, 24), (24, 24)])
D["eagle-head-rgb"] = path("M8 58 Q6 24 30 12 Q46 6 56 18 L60 28 Q54 26 50 30 Q54 36 48 40 Q42 36 42 30 Q32 34 28 58 Z", F) + circle(44, 20, 3, 'fill="#fff"')
D["eight-ball"] = circle(32, 32, 27, F) + circle(32, 32, 12, 'fill="#fff"') + text("8", 18, 38, "bold")
D["envelope-with-wings"] = envelope(14, 22, 36, 26) + path("M14 30 L2 18 L6 30 L2 40 Z", F) + path("M50 30 L62 18 L58 30 L62 40 Z", F)
D["film-camera"] = rect(6, 26, 38, 26, F, 3) + circle(16, 16, 9, F) + circle(34, 16, 9, F) + poly([(44, 32), (58, 24), (58, 54), (44, 46)])
D["first-aid-2-rgb"] = rect(6, 16, 52, 40, F, 5) + path("M24 16 L24 10 L40 10 L40 16", S) + poly([(28, 24), (36, 24), (36, 32), (44, 32), (44, 40), (36, 40), (36, 48), (28, 48), (28, 40), (20, 40), (20, 32), (28, 32)], 'fill="#fff"')
D["fish"] = path("M6 32 Q20 12 40 22 L56 10 L52 32 L56 54 L40 42 Q20 52 6 32 Z", F) + circle(18, 30, 3, 'fill="#fff"')
D["flag"] = line(12, 6, 12, 60) + path("M14 8 Q24 4 34 10 Q44 16 54 10 L54 36 Q44 42 34 36 Q24 30 14 34 Z", F)
D["flower-2"] = flower(32, 24, 5, 9, 8) + path("M32 36 L32 60", S) + path("M32 50 Q20 40 16 48 Q22 54 32 50 Z", F)
D["flower"] = flower(32, 32, 8, 14, 8)
D["globe"] = circle(32, 32, 26) + '<ellipse cx="32" cy="32" rx="12" ry="26" ' + T + '/>' + line(6, 32, 58, 32, T) + path("M10 20 Q32 26 54 20 M10 44 Q32 38 54 44", T)
D["hourglass"] = line(12, 6, 52, 6) + line(12, 58, 52, 58) + path("M16 6 Q16 26 30 32 Q16 38 16 58 M48 6 Q48 26 34 32 Q48 38 48 58") + poly([(22, 56), (42, 56), (32, 44)]) + poly([(22, 16), (42, 16), (32, 28)])
D["key"] = circle(18, 32, 12) + line(30, 32, 58, 32) + line(50, 32, 50, 42) + line(58, 32, 58, 44)
D["light-bulb-rgb"] = path("M22 42 Q10 32 12 22 Q16 6 32 6 Q48 6 52 22 Q54 32 42 42 L42 48 L22 48 Z", S) + rect(23, 50, 18, 4, F) + rect(25, 56, 14, 4, F) + path("M28 42 L28 30 L32 34 L36 30 L36 42", T)
D["lock"] = rect(10, 28, 44, 30, F, 4) + path("M18 28 L18 20 Q18 6 32 6 Q46 6 46 20 L46 28", 'stroke="#000" stroke-width="6" fill="none"') + circle(32, 40, 4, 'fill="#fff"') + rect(30, 40, 4, 10, 'fill="#fff"')
D["mailbox"] = path("M10 26 Q10 14 22 14 L48 14 Q58 14 58 26 L58 42 L10 42 Z", F) + rect(30, 42, 6, 18, F) + line(42, 14, 42, 4, T) + rect(42, 4, 10, 6, F) + rect(14, 24, 14, 3, 'fill="#fff"')
D["mailbox2"] = rect(14, 10, 36, 32, S, 2) + rect(20, 18, 24, 4, F) + rect(28, 42, 8, 18, F) + line(14, 60, 50, 60)
D["mobile-phone"] = rect(18, 4, 28, 56, F, 5) + rect(22, 10, 20, 38, 'fill="#fff"') + circle(32, 54, 2.5, 'fill="#fff"')
D["money-bag"] = path("M24 18 Q8 34 10 48 Q12 58 32 58 Q52 58 54 48 Q56 34 40 18 Z", F) + path("M24 18 L20 8 L44 8 L40 18 Z", F) + '<text x="32" y="50" font-family="DejaVu Sans, sans-serif" font-size="24" font-weight="bold" text-anchor="middle" fill="#fff">$</text>'
D["music-note"] = circle(20, 48, 9, F) + circle(46, 42, 9, F) + rect(27, 10, 3, 38, F) + rect(53, 6, 3, 36, F) + poly([(27, 10), (56, 4), (56, 14), (27, 20)])
D["pencil"] = rot(rect(24, 4, 16, 42, F) + poly([(24, 46), (40, 46), (32, 60)]) + poly([(29, 55), (35, 55), (32, 60)], 'fill="#fff"'), 45)
D["pens-rgb"] = rot(rect(12, 8, 10, 40, F) + poly([(12, 48), (22, 48), (17, 58)]), -15) + rot(rect(40, 8, 10, 40, F) + poly([(40, 48), (50, 48), (45, 58)]), 15) + rect(28, 8, 8, 42, S)
D["photo-camera"] = rect(6, 18, 52, 36, F, 5) + rect(22, 10, 20, 10, F, 2) + circle(32, 36, 12, 'fill="#fff"') + circle(32, 36, 7, F)
D["push-pin"] = rot(rect(22, 6, 20, 8, F, 2) + rect(26, 14, 12, 18, F) + rect(16, 32, 32, 6, F, 2) + line(32, 38, 32, 60, T), 30)
D["scales"] = line(32, 8, 32, 54) + line(20, 56, 44, 56) + line(10, 16, 54, 16) + path("M10 16 L4 36 L16 36 Z M54 16 L48 36 L60 36 Z", T) + path("M4 36 Q10 44 16 36 Z M48 36 Q54 44 60 36 Z", F)
D["shout"] = path("M6 6 L58 6 L58 42 L28 42 L14 58 L16 42 L6 42 Z", F) + '<text x="32" y="36" font-family="DejaVu Sans, sans-serif" font-size="30" font-weight="bold" text-anchor="middle" fill="#fff">!</text>'
D["smiley-happy"] = circle(32, 32, 26) + circle(23, 26, 3.5, F) + circle(41, 26, 3.5, F) + path("M20 38 Q32 50 44 38")
D["smiley-sad"] = circle(32, 32, 26) + circle(23, 26, 3.5, F) + circle(41, 26, 3.5, F) + path("M20 46 Q32 34 44 46")
D["smiley-unhappy"] = circle(32, 32, 26) + circle(23, 26, 3.5, F) + circle(41, 26, 3.5, F) + line(21, 42, 43, 42)
D["staples-RGB"] = "".join(rect(8, 14 + 14 * i, 48, 8, S) for i in range(3))
D["star-shadow"] = star(35, 35, 26, 11, 'fill="#888"') + star(30, 30, 26, 11, F)
D["star"] = star(32, 33, 28, 12, F)
D["stop-light-rgb"] = rect(20, 4, 24, 56, F, 6) + circle(32, 16, 6, 'fill="#fff"') + circle(32, 32, 6, 'fill="#fff"') + circle(32, 48, 6, 'fill="#fff"')
D["sunglasses"] = line(6, 24, 58, 24) + path("M8 24 L28 24 Q28 42 18 42 Q8 42 8 24 Z M36 24 L56 24 Q56 42 46 42 Q36 42 36 24 Z", F)
D["swirl-rgb"] = path("M32 32 Q36 28 38 32 Q40 40 32 40 Q22 40 22 32 Q22 20 34 18 Q48 18 48 32 Q48 50 32 52 Q12 52 10 32 Q10 10 32 8", S)
D["target-rgb"] = circle(32, 32, 27) + circle(32, 32, 18) + circle(32, 32, 8, F)
D["team"] = '<g transform="translate(-14 4) scale(0.85)">' + person() + '</g>' + '<g transform="translate(24 4) scale(0.85)">' + person() + '</g>' + '<g transform="translate(3 0)">' + person(29) + '</g>'
D["three-dots"] = circle(12, 32, 6, F) + circle(32, 32, 6, F) + circle(52, 32, 6, F)
D["tools"] = rot(rect(29, 18, 6, 42, F) + path("M22 4 L22 14 Q22 22 32 22 Q42 22 42 14 L42 4 L36 4 L36 12 L28 12 L28 4 Z", F), 45) + rot(rect(29, 26, 6, 34, F) + rect(20, 4, 24, 14, F, 2), -45)

# ---- shapes ----
D["rectangle"] = rect(6, 14, 52, 36, S)
D["shape-circle-black"] = circle(32, 32, 27, F)
D["shape-circle"] = circle(32, 32, 27)
D["shape-square-black"] = rect(7, 7, 50, 50, F)
D["shape-square"] = rect(7, 7, 50, 50, S)
D["shape-triangle-black"] = poly([(32, 6), (59, 56), (5, 56)])
D["shape-triangle"] = poly([(32, 6), (59, 56), (5, 56)], S)
D["trapezoid"] = poly([(18, 14), (46, 14), (58, 50), (6, 50)], S)

# ---- emergency and warning ----
D["danger-high-voltage"] = warn_triangle(poly([(34, 20), (24, 38), (32, 38), (28, 52), (40, 32), (32, 32), (36, 20)]))
D["dispose"] = person(24, 0.8) + rect(38, 30, 16, 26, S, 2) + line(36, 30, 56, 30) + path("M28 24 L40 22", T)
D["EC-corrosive"] = square_sign(rot(rect(16, 14, 8, 14, F) + rect(40, 14, 8, 14, F) + "".join(circle(x, 34, 2, F) for x in (20, 44)) + rect(10, 42, 44, 12, F) + path("M12 42 L20 48 L28 42", 'stroke="#fff" stroke-width="2" fill="none"'), 0))
D["EC-danger"] = square_sign(line(16, 16, 48, 48, 'stroke="#000" stroke-width="8" stroke-linecap="round"') + line(48, 16, 16, 48, 'stroke="#000" stroke-width="8" stroke-linecap="round"'))
D["EC-flamable"] = square_sign('<g transform="translate(10 8) scale(0.68)">' + D["flames-rgb"] + '</g>' + line(14, 52, 50, 52))
D["EC-toxic"] = square_sign(circle(32, 24, 12, F) + circle(27, 23, 3, 'fill="#fff"') + circle(37, 23, 3, 'fill="#fff"') + line(14, 40, 50, 52, 'stroke="#000" stroke-width="5" stroke-linecap="round"') + line(50, 40, 14, 52, 'stroke="#000" stroke-width="5" stroke-linecap="round"'))
D["female"] = person(32, 1.0, True)
D["fire-exit"] = square_sign('<g transform="translate(2 4) scale(0.8)">' + person(24) + '</g>' + rect(40, 14, 14, 36, S) + poly([(28, 34), (36, 28), (36, 40)]))
D["fire-extinguisher"] = rect(20, 18, 24, 40, F, 8) + rect(26, 10, 12, 8, F) + path("M38 12 L52 8 L52 24", S) + line(26, 10, 20, 6, T)
D["fire-fighting"] = square_sign('<g transform="translate(10 10) scale(0.7)">' + D["flames-rgb"] + '</g>')
D["fire-phone"] = square_sign('<g transform="translate(4 14) scale(0.55)">' + D["phone"] + '</g>' + '<g transform="translate(30 10) scale(0.45)">' + D["flames-rgb"] + '</g>')
D["hazard-rgb"] = warn_triangle(rect(29, 20, 6, 20, F, 2) + circle(32, 48, 3.5, F))
D["info"] = circle(32, 32, 27, F) + circle(32, 18, 4, 'fill="#fff"') + rect(28, 26, 8, 22, 'fill="#fff"', 2)
D["male"] = person(32)
D["no-access"] = circle(32, 32, 27, F) + rect(12, 27, 40, 10, 'fill="#fff"')
D["no-access2"] = circle(32, 32, 26, 'stroke="#000" stroke-width="6" fill="none"') + rect(14, 28, 36, 8, F)
D["no-entrance"] = no_sign('<g transform="translate(8 6) scale(0.75)">' + person() + '</g>')
D["no-fire"] = no_sign('<g transform="translate(14 12) scale(0.56)">' + D["flames-rgb"] + '</g>')
D["no-parking"] = no_sign(text("P", 32, 44))
D["no-passage"] = no_sign(rect(14, 26, 36, 12, F))
D["no-smoking"] = no_sign(rect(10, 30, 36, 8, F) + rect(46, 30, 6, 8, S) + path("M48 26 Q44 20 48 14", T))
D["no-touch"] = no_sign('<g transform="translate(12 10) scale(0.65)">' + finger(0) + '</g>')
D["plus"] = poly([(26, 8), (38, 8), (38, 26), (56, 26), (56, 38), (38, 38), (38, 56), (26, 56), (26, 38), (8, 38), (8, 26), (26, 26)])
D["poison"] = circle(32, 22, 15, F) + circle(26, 21, 4, 'fill="#fff"') + circle(38, 21, 4, 'fill="#fff"') + rect(26, 34, 12, 6, F) + line(10, 44, 54, 58, 'stroke="#000" stroke-width="6" stroke-linecap="round"') + line(54, 44, 10, 58, 'stroke="#000" stroke-width="6" stroke-linecap="round"')
D["wheelchair"] = circle(28, 8, 5, F) + path("M28 16 L28 34 L46 34 L52 50") + circle(26, 44, 14) + line(28, 24, 42, 24)

# ---- weather and seasons ----
D["-patrick-s-day"] = circle(32, 18, 11, F) + circle(20, 32, 11, F) + circle(44, 32, 11, F) + path("M32 34 Q34 48 42 58", 'stroke="#000" stroke-width="5" fill="none" stroke-linecap="round"')
D["balloons"] = '<ellipse cx="22" cy="22" rx="12" ry="15" fill="#000"/>' + '<ellipse cx="42" cy="20" rx="12" ry="15" ' + S + '/>' + path("M22 37 Q26 48 32 60 M42 35 Q38 48 32 60", T)
D["beachball"] = circle(32, 32, 27) + path("M32 5 Q18 32 32 59 M32 5 Q46 32 32 59", S) + path("M32 5 Q22 18 32 32 Q42 18 32 5 Z", F)
D["birthday"] = rect(10, 34, 44, 22, F, 2) + rect(14, 26, 36, 10, S) + "".join(line(x, 26, x, 16, T) + path(f"M{x} 6 Q{x+4} 11 {x} 14 Q{x-4} 11 {x} 6 Z", F) for x in (20, 32, 44))
D["bouquet-in-vase"] = flower(20, 16, 5, 6, 5) + flower(44, 16, 5, 6, 5) + flower(32, 10, 5, 6, 5) + path("M32 16 L32 36 M20 22 L28 36 M44 22 L36 36", T) + path("M22 36 L42 36 L38 60 L26 60 Z", F)
D["christmas"] = poly([(32, 6), (46, 24), (40, 24), (52, 40), (44, 40), (56, 54), (8, 54), (20, 40), (12, 40), (24, 24), (18, 24)]) + rect(28, 54, 8, 8, F)
D["cloud-lightning"] = cloud_shape() + poly([(34, 40), (24, 56), (32, 56), (28, 64), (42, 48), (34, 48), (38, 40)], 'fill="#000" stroke="#fff" stroke-width="1.5"')
D["cloud-rain"] = '<g transform="translate(0 -6)">' + cloud_shape() + '</g>' + "".join(line(x, 46, x - 4, 56, T) for x in (20, 32, 44))
D["cloud-sun"] = sun(40, 22, 9, 10, 5) + '<g transform="translate(-2 10) scale(0.85)">' + cloud_shape('fill="#000" stroke="#fff" stroke-width="3"') + '</g>'
D["easter"] = '<ellipse cx="32" cy="34" rx="20" ry="26" ' + S + '/>' + path("M13 30 L20 24 L26 30 L32 24 L38 30 L44 24 L51 30", T) + path("M13 40 Q32 48 51 40", T)
D["fall"] = leaf() + path("M12 54 L6 60", S)
D["finger-w-string-rgb"] = finger(0) + path("M24 14 Q14 18 24 22 L36 20", T) + path("M36 20 Q44 24 40 30", T)
D["halloween"] = '<ellipse cx="32" cy="36" rx="26" ry="22" fill="#000"/>' + rect(29, 8, 6, 8, F) + poly([(18, 28), (26, 28), (22, 36)], 'fill="#fff"') + poly([(38, 28), (46, 28), (42, 36)], 'fill="#fff"') + path("M18 44 L24 48 L28 44 L32 48 L36 44 L40 48 L46 44 L40 52 L24 52 Z", 'fill="#fff"')
D["hannukah"] = "".join(line(8 + 6 * i, 26, 8 + 6 * i, 44, 'stroke="#000" stroke-width="3"') + path(f"M{8+6*i} 18 Q{10+6*i} 22 {8+6*i} 24 Q{6+6*i} 22 {8+6*i} 18 Z", F) for i in range(9)) + path("M8 44 Q32 56 56 44", S) + line(32, 48, 32, 58) + line(22, 58, 42, 58)
D["hearts"] = heart(24, 28, 1.0) + heart(42, 36, 0.9, 'fill="#fff" stroke="#000" stroke-width="3"')
D["leaf-rgb"] = leaf()
D["raindrop"] = path("M32 4 Q52 30 52 40 Q52 60 32 60 Q12 60 12 40 Q12 30 32 4 Z", F) + path("M22 42 Q22 50 30 52", 'stroke="#fff" stroke-width="3" fill="none" stroke-linecap="round"')
D["snowflake"] = snowflake()
D["snowman"] = circle(32, 44, 15) + circle(32, 20, 10) + circle(28, 18, 1.8, F) + circle(36, 18, 1.8, F) + rect(22, 4, 20, 4, F) + rect(26, 0, 12, 6, F) + circle(32, 38, 2, F) + circle(32, 46, 2, F)
D["spring"] = flower(32, 24, 6, 10, 7) + path("M32 38 L32 60", S) + path("M32 50 Q44 40 48 48 Q42 54 32 50 Z", F)
D["summer"] = sun(32, 32, 12, 12, 9)
D["sun-rgb"] = circle(32, 32, 13, F) + star(32, 32, 30, 18, 'fill="none" stroke="#000" stroke-width="3" stroke-linejoin="round"', 12)
D["thermometer"] = rect(26, 4, 12, 40, S, 6) + circle(32, 50, 10, F) + rect(30, 20, 4, 30, F) + "".join(line(40, 12 + 7 * i, 46, 12 + 7 * i, T) for i in range(4))
D["valentine-s-day"] = heart(32, 30, 1.5) + line(6, 52, 58, 14, 'stroke="#000" stroke-width="3"') + poly([(58, 14), (48, 14), (54, 22)]) + path("M6 52 L4 44 M6 52 L14 52", T)
D["wedding-bells"] = rot(path("M32 10 Q20 12 20 30 L16 42 L48 42 L44 30 Q44 12 32 10 Z", F) + circle(32, 46, 4, F), -15) + '<g transform="translate(14 4)">' + rot(path("M32 10 Q20 12 20 30 L16 42 L48 42 L44 30 Q44 12 32 10 Z", 'fill="#fff" stroke="#000" stroke-width="3"'), 15) + '</g>'
D["winter-2"] = '<g transform="translate(-10 -8) scale(0.7)">' + snowflake() + '</g>' + '<g transform="translate(22 20) scale(0.6)">' + snowflake() + '</g>'
D["winter"] = path("M4 56 L20 30 L28 40 L40 16 L60 56 Z", F) + path("M34 28 L40 16 L46 28 L42 26 L40 30 L36 26 Z", 'fill="#fff"')


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, body in D.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(body))
    print(f"{len(D)} pictures written to {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
