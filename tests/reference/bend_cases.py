#!/usr/bin/python3
"""Writes tests/reference/bend_cases.h: exhaust pipes with pie-cut bends typed
as texts, and every figure the pipe page must write for their bends,
computed here with mpmath at 50 digits from the solid geometry, by another
route than the program's closed forms:

  the straight tube or cone the segments are cut from stands in space, its
  axis along z, 2 (n - 1) R tan(beta) long (beta = angle / (2 (n - 1))),
  its radius growing linearly from d1/2 to d2/2; plane j (1 to n - 1)
  passes through the axis at R tan(beta) (2j - 1), its normal tilted by beta
  from the axis towards +x for odd j and -x for even j, the bend's ends
  square; segment p lies between planes p - 1 and p, its long side (the
  outside of the bend) at +x for odd p and -x for even p.

  Every figure is read off points of the cut surface: a wall's generator at
  an angle about the axis is met with a plane by mpmath's findroot; the
  long side and the short side are the distances in space between the
  points where the generator at the long side's middle and at the seam meet
  the two planes; a face's tilt is the angle of its plane's normal to the
  axis, got back from three of its points. The pattern is those points
  unrolled (a tube: its arc about the axis and z; a cone: the distance from
  the apex and the angle about the axis times the radius over it), sampled
  every 0.25 degree about the axis and refined to the extremes by golden
  section; its box gives the windows of the sheets, and of those the ones
  that show part of the pattern are found by points along its outline
  every 0.02 mm and, for a window no edge passes, whether its middle lies
  inside the sampled outline.

The written texts are the exact values rounded half to even; a value that
lies within 1e-6 of a last-digit tie is refused, and so is a window that
shows the pattern grown by 0.05 mm and not shrunk by as much.

  /usr/bin/python3 tests/reference/bend_cases.py > tests/reference/bend_cases.h

Needs Debian's python3-mpmath.
"""
import math
from mpmath import mp, mpf

from written_text import number, written

mp.dps = 50

PAPERS = {"A4": (210, 297), "Letter": (215.9, 279.4)}
MARGIN, OVERLAP, FOOTER = 10, 10, 24


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def minus(a, b):
    return [x - y for x, y in zip(a, b)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def norm(a):
    return mp.sqrt(dot(a, a))


class Straight:
    """The tube or cone the segments are cut from, in space."""

    def __init__(self, d1, d2, degrees, radius, n):
        self.n = n
        self.beta = mp.radians(degrees) / (2 * (n - 1))
        self.t = mp.tan(self.beta)
        self.length = 2 * (n - 1) * radius * self.t
        self.r1, self.r2 = d1 / 2, d2 / 2
        self.radius = radius

    def r(self, z):
        return self.r1 + (self.r2 - self.r1) * z / self.length

    def plane(self, j):
        """A point of plane j and its normal."""
        if j == 0:
            return [0, 0, mpf(0)], [0, 0, mpf(1)]
        if j == self.n:
            return [0, 0, self.length], [0, 0, mpf(1)]
        side = 1 if j % 2 == 1 else -1
        return [0, 0, self.radius * self.t * (2 * j - 1)], [-side * mp.sin(self.beta), 0, mp.cos(self.beta)]

    def wall(self, phi, z):
        return [self.r(z) * mp.cos(phi), self.r(z) * mp.sin(phi), z]

    def meet(self, j, phi):
        """Where the generator at phi meets plane j, by findroot along z."""
        point, normal = self.plane(j)
        z = mp.findroot(lambda z: dot(minus(self.wall(phi, z), point), normal), point[2])
        return self.wall(phi, z)


def unrolled(straight, phi_from_long, point):
    """A point of the wall laid flat: the long side's middle at angle 0."""
    s = straight
    if s.r1 == s.r2:
        return s.r1 * phi_from_long, point[2]
    apex_z = -s.r1 * s.length / (s.r2 - s.r1)
    rho = norm(minus(point, [0, 0, apex_z]))
    psi = phi_from_long * s.r(point[2]) / rho
    return rho * mp.sin(psi), rho * mp.cos(psi)


def golden(f, a, b, sign):
    """The extreme (sign 1: largest) of f on [a, b]."""
    g = (mp.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    for _ in range(120):
        if sign * f(c) > sign * f(d):
            b, d = d, c
            c = b - g * (b - a)
        else:
            a, c = c, d
            d = a + g * (b - a)
    return f((a + b) / 2)


def segment(s, p, seam, paper):
    n = s.n
    outside = 0 if p % 2 == 1 else mp.pi  # the long side's angle about the axis

    def face(j, phi):
        return unrolled(s, phi, s.meet(j, outside + phi))

    out = {}
    long0, long1 = s.meet(p - 1, outside), s.meet(p, outside)
    short0, short1 = s.meet(p - 1, outside + mp.pi), s.meet(p, outside + mp.pi)
    out["outside"] = norm(minus(long1, long0))
    out["inside"] = norm(minus(short1, short0))
    out["axis"] = s.plane(p)[0][2] - s.plane(p - 1)[0][2]
    out["startDiameter"] = 2 * s.r(s.plane(p - 1)[0][2])
    out["endDiameter"] = 2 * s.r(s.plane(p)[0][2])
    for key, j in (("startCut", p - 1), ("endCut", p)):
        a, b, c = (s.meet(j, outside + phi) for phi in (0, mp.pi / 2, -mp.pi / 2))
        normal = cross(minus(b, a), minus(c, a))
        out[key] = mp.degrees(mp.acos(abs(normal[2]) / norm(normal)))
    tube = s.r1 == s.r2
    if tube:
        out["rolledWidth"] = face(p - 1, mp.pi)[0] - face(p - 1, -mp.pi)[0]
    else:
        x, y = face(p, mp.mpf(1))
        # A point one radian about the axis from the long side lies sin(alpha)
        # radians about the apex: the whole turn unrolls to 360 sin(alpha) degrees.
        out["sector"] = 360 * mp.atan2(x, y)
    # The outline: the two faces sampled, the seam's straight edges and strip.
    samples = 1440
    curves = []
    for j in (p - 1, p):
        curves.append([face(j, -mp.pi + 2 * mp.pi * k / samples) for k in range(samples + 1)])
    corners = [curves[0][0], curves[0][-1], curves[1][0], curves[1][-1]]
    if seam > 0:
        # square on the left edge, outwards
        a, b = curves[0][0], curves[1][0]
        psi = mp.atan2(a[0], a[1]) if not tube else 0  # the left edge's angle from the vertical
        normal = (-mp.cos(psi), mp.sin(psi))
        corners += [(a[0] + seam * normal[0], a[1] + seam * normal[1]), (b[0] + seam * normal[0], b[1] + seam * normal[1])]
    xs = [q[0] for c in curves for q in c] + [q[0] for q in corners]
    ys = [q[1] for c in curves for q in c] + [q[1] for q in corners]
    # Refine the extremes of the faces between their samples.
    step = 2 * mp.pi / samples
    for j in (p - 1, p):
        for coordinate in (0, 1):
            for sign in (1, -1):
                values = [face(j, -mp.pi + step * k)[coordinate] for k in range(0, samples + 1)]
                best = max(range(len(values)), key=lambda k: sign * values[k])
                phi = -mp.pi + step * best
                lo, hi = max(-mp.pi, phi - step), min(mp.pi, phi + step)
                v = golden(lambda f: face(j, f)[coordinate], lo, hi, sign)
                (xs if coordinate == 0 else ys).append(v)
    left, bottom = min(xs), min(ys)
    box = (max(xs) - left, max(ys) - bottom)
    outline = [c for c in curves[0]] + list(reversed(curves[1]))
    if seam > 0:
        outline += [corners[5], corners[4]]
    polygon = [(float(q[0] - left), float(q[1] - bottom)) for q in outline]
    out["sheets"] = sheets_shown(polygon, (float(box[0]), float(box[1])), paper)
    return out


def windows(size, window):
    if size <= window:
        return 1
    return int(math.ceil((size - OVERLAP) / (window - OVERLAP)))


def inside(polygon, x, y):
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x0 + (y - y0) * (x1 - x0) / (y1 - y0) > x:
            crossings += 1
    return crossings % 2 == 1


def sheets_shown(polygon, box, paper):
    pw, ph = PAPERS[paper]
    draw_w, draw_h = pw - 2 * MARGIN, ph - 2 * MARGIN - FOOTER
    columns, rows = windows(box[0], draw_w), windows(box[1], draw_h)
    if rows * columns == 1:
        return 1
    points = []
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        k = max(1, int(math.hypot(x1 - x0, y1 - y0) / 0.02))
        points += [(x0 + (x1 - x0) * i / k, y0 + (y1 - y0) * i / k) for i in range(k)]

    def shows(x0, y0, x1, y1):
        if any(x0 < x < x1 and y0 < y < y1 for x, y in points):
            return True
        return inside(polygon, (x0 + x1) / 2, (y0 + y1) / 2)

    count = 0
    for row in range(rows):
        for column in range(columns):
            x0, top = column * (draw_w - OVERLAP), box[1] - row * (draw_h - OVERLAP)
            y0, x1 = top - draw_h, x0 + draw_w
            grown = shows(x0 - 0.05, y0 - 0.05, x1 + 0.05, top + 0.05)
            shrunk = shows(x0 + 0.05, y0 + 0.05, x1 - 0.05, top - 0.05)
            assert grown == shrunk, f"window {row}, {column} lies too near the pattern's edge to tell"
            count += shrunk
    return count


# name, duration, speed, temperature, port length, thickness, seam, side, paper,
# sections (name, inlet, outlet, length, angle, radius, segments as typed)
CASES = [
    ("HeaderBendIn5", "190", "9000", "500", "30", "1", "0", "inside", "A4",
     [("Stomp", "27", "27", "40", "", "", ""), ("Bocht", "27", "27", "", "90", "60", "5"),
      ("Diffusor", "27", "60", "300", "", "", ""), ("Tegenconus", "70", "22", "180", "", "", "")]),
    ("ConeBendsOutsideOnLetter", "185", "8500", "450", "", "1,2", "6", "outside", "Letter",
     [("Diffusorbocht", "50", "62", "", "45", "80", "4"), ("Buik", "62", "62", "120", "", "", ""),
      ("Tegenbocht", "62", "40", "999", "30", "100", "3")]),
    ("HalfTurnNearlyAsTightAsItGoes", "200", "10000", "500", "0", "0", "0", "inside", "A4",
     [("Keerbocht", "40", "40", "", "180", "20,5", "4")]),
    # Segments wider than a sheet: the windows that show part of the curved cuts.
    ("WideConeBendOverSheets", "190", "9000", "500", "0", "1", "0", "inside", "A4",
     [("Buikbocht", "70", "110", "", "90", "150", "3")]),
    ("OneMitreWithSeam", "190", "9000", "500", "0", "0", "5", "inside", "A4",
     [("Verstek", "30", "30", "", "60", "100", "2"), ("Eind", "30", "30", "50", "", "", "")]),
]

COLUMNS = ["startCut", "endCut", "startDiameter", "endDiameter", "axis", "outside", "inside", "rolledWidth", "sector"]


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    print("// Written by tests/reference/bend_cases.py (mpmath, 50 digits); do not edit.")
    print("#pragma once")
    print()
    print('#include "bend_case.h"')
    print()
    print("namespace tolvana::reference {")
    print()
    print("inline const BendCase kBendCases[] = {")
    for name, duration, speed, temperature, port, thickness, seam, side, paper, rows in CASES:
        tk = number(thickness)
        mid = (lambda d: d + tk) if side == "inside" else (lambda d: d - tk)
        total, baffle = mpf(0), None
        sections = []
        for row, (label, d1, d2, h, angle, radius, count) in enumerate(rows):
            a, b = mid(number(d1)), mid(number(d2))
            sec = {"row": row, "start": total}
            if angle:
                straight = Straight(a, b, number(angle), number(radius), int(count))
                length = number(radius) * mp.radians(number(angle))
                sec["segments"] = [segment(straight, p, number(seam), paper) for p in range(1, int(count) + 1)]
                sec["sheets"] = sum(g["sheets"] for g in sec["segments"])
            else:
                length = number(h)
                sec["segments"] = []
                sec["sheets"] = 0
            sec["length"] = length
            if baffle is None and a > b:
                baffle = total
            total += length
            sections.append(sec)
        print(f"    {{{c_string(name)},")
        fields = ", ".join(c_string(x) for x in (duration, speed, temperature, port, thickness, seam))
        print(f"     {{{fields}}}, {'true' if side == 'outside' else 'false'}, {'true' if paper == 'Letter' else 'false'},")
        print(f"     {len(rows)}, {{" + ", ".join("{" + ", ".join(c_string(x) for x in r) + "}" for r in rows) + "},")
        print(f"     {c_string(written(total, 1))}, {c_string(written(baffle, 1) if baffle is not None else '')},")
        print(f"     {len(sections)}, {{")
        for sec in sections:
            print(f"      {{{sec['row']}, {c_string(written(sec['start'], 1))}, {c_string(written(sec['length'], 2))}, "
                  f"{sec['sheets']}, {len(sec['segments'])}, {{")
            for g in sec["segments"]:
                texts = [written(g[k], 2) if k in g else "" for k in COLUMNS]
                print("        {{" + ", ".join(c_string(x) for x in texts) + f"}}, {g['sheets']}}},")
            print("       }},")
        print("     }},")
    print("};")
    print()
    print("} // namespace tolvana::reference")


main()
