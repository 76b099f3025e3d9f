#!/usr/bin/python3
"""Writes tests/reference/pipe_cases.h: exhaust pipes typed as texts, and what
the pipe page must give for them, computed here with mpmath at 50 digits
from the geometry alone, independently of the program's code:

  tuned length   L = a theta / (12 N) m, a = sqrt(1.4 * 287 * (T + 273.15))
  mid-thickness  inside d + t, outside d - t
  a cone         s = sqrt(h^2 + ((d2 - d1)/2)^2), sin(alpha) = (d2 - d1)/(2 s),
                 R1 = d1/(2 sin(alpha)), R2 = R1 + s, 360 sin(alpha) degrees,
                 ends swapped when it narrows
  a cylinder     pi d by h
  its box        the sector standing symmetric about the vertical through its
                 apex, the seam allowance square on its left edge
  the sheets     one window if the box fits, else ceil((size - 10)/(window - 10));
                 of those, the ones that show part of the pattern, found by
                 points along its outline every 0.02 mm and the polar
                 description of the ring sector (a window no edge passes
                 through shows the pattern where its middle lies on it)
  the baffle     the first section that narrows: its start from the flange,
                 and its end, where Blair ends the tuned length,
                 and that minus the tuned length from the flange

The written texts are the exact values rounded half to even; a value that
lies within 1e-6 of a last-digit tie is refused, since a double near it
may round either way. So is a window that shows the pattern grown by 0.05 mm
and not shrunk by as much: the sampling could miss it.

  /usr/bin/python3 tests/reference/pipe_cases.py > tests/reference/pipe_cases.h

Needs Debian's python3-mpmath.
"""
import math
from mpmath import mp, mpf

from written_text import number, written

mp.dps = 50

PAPERS = {"A4": (mpf(210), mpf(297)), "Letter": (mpf("215.9"), mpf("279.4"))}
MARGIN, OVERLAP, FOOTER = mpf(10), mpf(10), mpf(24)


def windows(size, window):
    if size <= window:
        return 1
    return int(mp.ceil((size - OVERLAP) / (window - OVERLAP)))


def outline_points(out, w, step=0.02):
    """Points along the cut outline, every `step` mm, apex at (0, 0)."""
    r1, r2, half = float(out["r1"]), float(out["r2"]), float(mp.pi * out["angle"] / 360)
    w = float(w)
    points = []

    def segment(a, b):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / step))
        points.extend((a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n + 1))

    for r in (r1, r2):
        n = max(1, int(2 * half * r / step))
        points.extend((r * math.sin(-half + 2 * half * k / n), r * math.cos(-half + 2 * half * k / n))
                      for k in range(n + 1))
    right = lambda r: (r * math.sin(half), r * math.cos(half))  # noqa: E731
    left = lambda r: (-r * math.sin(half), r * math.cos(half))  # noqa: E731
    segment(right(r1), right(r2))
    if w > 0:
        n = (-math.cos(half), -math.sin(half))
        flap = lambda r: (left(r)[0] + w * n[0], left(r)[1] + w * n[1])  # noqa: E731
        segment(left(r2), flap(r2))
        segment(flap(r2), flap(r1))
        segment(flap(r1), left(r1))
    else:
        segment(left(r2), left(r1))
    return points


def on_pattern(out, w, x, y):
    """The ring sector standing on the vertical through its apex at (0, 0),
    and the seam strip square on its left edge."""
    r1, r2, half, w = float(out["r1"]), float(out["r2"]), float(mp.pi * out["angle"] / 360), float(w)
    r = math.hypot(x, y)
    if r1 <= r <= r2 and abs(math.atan2(x, y)) <= half:
        return True
    along = -x * math.sin(half) + y * math.cos(half)
    across = -x * math.cos(half) - y * math.sin(half)
    return r1 <= along <= r2 and 0 <= across <= w


def sheets_shown(out, w, paper):
    """How many windows over the box show part of the pattern."""
    pw, ph = PAPERS[paper]
    draw_w, draw_h = float(pw - 2 * MARGIN), float(ph - 2 * MARGIN - FOOTER)
    step_x, step_y = draw_w - float(OVERLAP), draw_h - float(OVERLAP)
    box_w, box_h = (float(v) for v in out["box"])
    if out["cylinder"]:
        return out["rows"] * out["columns"]
    left, bottom = (float(v) for v in out["origin"])
    points = [(x - left, y - bottom) for x, y in outline_points(out, w)]

    def shows(x0, y0, x1, y1):
        if any(x0 < x < x1 and y0 < y < y1 for x, y in points):
            return True
        return on_pattern(out, w, (x0 + x1) / 2 + left, (y0 + y1) / 2 + bottom)

    count = 0
    for row in range(out["rows"]):
        for column in range(out["columns"]):
            x0, top = column * step_x, box_h - row * step_y
            y0, x1 = top - draw_h, x0 + draw_w
            grown, shrunk = shows(x0 - 0.05, y0 - 0.05, x1 + 0.05, top + 0.05), shows(x0 + 0.05, y0 + 0.05, x1 - 0.05, top - 0.05)
            assert grown == shrunk, f"window {row}, {column} lies too near the pattern's edge to tell"
            count += shrunk
    return count


def section(d1, d2, h, w, paper):
    out = {"inlet": d1, "outlet": d2, "length": h}
    if d1 == d2:
        width = mp.pi * d1
        out.update(cylinder=True, rolled=width, box=(width + w, h))
    else:
        small, large = min(d1, d2), max(d1, d2)
        s = mp.sqrt(h ** 2 + ((large - small) / 2) ** 2)
        sin_alpha = (large - small) / (2 * s)
        r1 = small / (2 * sin_alpha)
        r2 = r1 + s
        half = mp.pi * sin_alpha  # half the sector angle, radians
        points = [(sx * r * mp.sin(half), r * mp.cos(half)) for r in (r1, r2) for sx in (1, -1)]
        points.append((mpf(0), r2))
        if half > mp.pi / 2:
            points += [(r2, mpf(0)), (-r2, mpf(0))]
        if w > 0:
            normal = (-mp.cos(half), -mp.sin(half))
            for r in (r1, r2):
                points.append((-r * mp.sin(half) + w * normal[0], r * mp.cos(half) + w * normal[1]))
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        out.update(cylinder=False, slant=s, r1=r1, r2=r2, angle=360 * sin_alpha,
                   chord=2 * r2 * mp.sin(half), box=(max(xs) - min(xs), max(ys) - min(ys)),
                   origin=(min(xs), min(ys)))
    pw, ph = PAPERS[paper]
    out["columns"] = windows(out["box"][0], pw - 2 * MARGIN)
    out["rows"] = windows(out["box"][1], ph - 2 * MARGIN - FOOTER)
    out["sheets"] = sheets_shown(out, w, paper)
    return out


# name, duration, speed, temperature, port length, thickness, seam, side, paper,
# sections (name, inlet, outlet, length as typed)
CASES = [
    ("MopedPipe", "190", "9000", "500", "30", "1", "0", "inside", "A4",
     [("Bochtje", "26", "30", "120"), ("Diffusor 1", "30", "45", "160"), ("Diffusor 2", "45", "70", "200"),
      ("Buik", "70", "70", "150"), ("Tegenconus", "70", "22", "180"), ("Eindpijp", "20", "20", "200")]),
    ("CylinderOutsideWithSeamOnLetter", "185", "8500", "450", "", "1,5", "8", "outside", "Letter",
     [("Buik", "50", "50", "300")]),
    ("ConvergingConeOutside", "195,5", "11000", "550", "42,5", "1", "", "outside", "A4",
     [("Tegenconus", "80", "24", "120")]),
    ("ThicknessInside", "190", "9000", "500", "0", "1,2", "0", "inside", "A4", [("", "40", "60", "100")]),
    ("ThicknessOutside", "190", "9000", "500", "0", "1,2", "0", "outside", "A4", [("", "40", "60", "100")]),
    ("WideSectorWithSeam", "200", "10000", "500", "0", "0", "6", "inside", "A4", [("Schijf", "30", "150", "20")]),
    ("LongConeOnA4", "190", "9000", "500", "0", "0", "0", "inside", "A4", [("Lang", "40", "90", "700")]),
    ("LongConeOnLetter", "190", "9000", "500", "0", "0", "0", "inside", "Letter", [("Lang", "40", "90", "700")]),
    ("NoSectionsColdGas", "360", "6000", "0", "", "", "", "inside", "A4", []),
    ("EmptyRowsSkipped", "190", "9000", "500", "0", "0", "0", "inside", "A4",
     [("", "", "", ""), ("Alleen", "30", "30", "50"), ("Naam zonder maten", "", "", "")]),
    # 375.7 x 431.8 mm: three by two windows, the bottom right one blank.
    ("BlankCornerSheetLeftOut", "190", "9000", "500", "0", "1", "0", "inside", "A4",
     [("Diffusor", "49", "120", "420")]),
    ("LongBaffleConeAfterACylinder", "185", "8000", "480", "25", "1", "5", "inside", "A4",
     [("Buik", "119", "119", "100"), ("Tegenconus", "119", "29", "900"), ("Tweede tegenconus", "29", "19", "50")]),
]


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def c_double(v):
    return mp.nstr(v, 25, strip_zeros=False, min_fixed=-30, max_fixed=30)


def main():
    print("// Written by tests/reference/pipe_cases.py (mpmath, 50 digits); do not edit.")
    print("#pragma once")
    print()
    print('#include "pipe_case.h"')
    print()
    print("namespace tolvana::reference {")
    print()
    print("inline const PipeCase kPipeCases[] = {")
    for name, duration, speed, temperature, port, thickness, seam, side, paper, rows in CASES:
        t = number(temperature)
        a = mp.sqrt(mpf("1.4") * 287 * (t + mpf("273.15")))
        tuned = 1000 * a * number(duration) / (12 * number(speed))
        flange = tuned - number(port)
        sections = []
        total = mpf(0)
        tk = number(thickness)
        for row, (label, d1, d2, h) in enumerate(rows):
            if not (d1 or d2 or h):
                continue
            mid = (lambda d: d + tk) if side == "inside" else (lambda d: d - tk)
            sec = section(mid(number(d1)), mid(number(d2)), number(h), number(seam), paper)
            sec["row"], sec["start"] = row, total
            total += number(h)
            sections.append(sec)
        print(f"    {{{c_string(name)},")
        fields = ", ".join(c_string(x) for x in (duration, speed, temperature, port, thickness, seam))
        print(f"     {{{fields}}}, {'true' if side == 'outside' else 'false'}, "
              f"{'true' if paper == 'Letter' else 'false'},")
        print(f"     {len(rows)}, {{" + ", ".join(
            "{" + ", ".join(c_string(x) for x in r) + "}" for r in rows) + "},")
        baffle = next((sec["start"] for sec in sections if sec["inlet"] > sec["outlet"]), None)
        # Blair's tuned length ends where the baffle cone does.
        end = next((sec["start"] + sec["length"] for sec in sections if sec["inlet"] > sec["outlet"]), None)
        print(f"     {c_double(a)}, {c_double(tuned)}, {c_double(flange)}, {c_double(total)},")
        print(f"     {c_string(written(a, 1))}, {c_string(written(tuned, 1))}, {c_string(written(flange, 1))}, "
              f"{c_string(written(total, 1))}, {c_string(written(total - flange, 1))},")
        print(f"     {'true' if baffle is not None else 'false'}, {c_double(baffle if baffle is not None else mpf(0))}, "
              f"{c_string(written(baffle, 1) if baffle is not None else '')}, "
              f"{c_string(written(end, 1) if end is not None else '')}, "
              f"{c_string(written(end - flange, 1) if end is not None else '')},")
        print(f"     {len(sections)}, {{")
        for s in sections:
            cyl = s["cylinder"]
            z = mpf(0)
            print(f"      {{{s['row']}, {'true' if cyl else 'false'}, {c_double(s['inlet'])}, {c_double(s['outlet'])}, "
                  f"{c_double(s.get('slant', z))}, {c_double(s.get('r1', z))}, {c_double(s.get('r2', z))}, "
                  f"{c_double(s.get('angle', z))}, {c_double(s.get('chord', z))}, {c_double(s.get('rolled', z))}, "
                  f"{c_double(s['box'][0])}, {c_double(s['box'][1])}, {s['rows']}, {s['columns']}, {s['sheets']},")
            texts = [written(s["start"], 1), written(s["inlet"], 2), written(s["outlet"], 2), written(s["length"], 2)]
            if cyl:
                texts += ["", "", "", "", "", written(s["rolled"], 2)]
            else:
                texts += [written(s[k], 2) for k in ("slant", "r1", "r2", "angle", "chord")] + [""]
            print("       {" + ", ".join(c_string(x) for x in texts) + "}},")
        print("     }},")
    print("};")
    print()
    print("} // namespace tolvana::reference")


main()
