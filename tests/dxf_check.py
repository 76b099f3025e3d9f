#!/usr/bin/python3
"""Reads the DXF files pipe_dxf_files writes with ezdxf (Debian's
python3-ezdxf), a reader kept apart from our writer, and checks each: an R12
file in millimetres that ezdxf's audit finds nothing wrong with, a closed cut
outline whose arcs have the radii and sector angle the geometry gives, the
seam's fold where it was asked for, and the pattern's name read back.

  dxf_check.py PATH/TO/pipe_dxf_files FOLDER
"""
import math
import os
import subprocess
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def expected(d1, d2, h):
    small, large = min(d1, d2), max(d1, d2)
    s = math.hypot(h, (large - small) / 2)
    sin_alpha = (large - small) / (2 * s)
    r1 = small / (2 * sin_alpha)
    return r1, r1 + s, 360 * sin_alpha


def ends(entity):
    if entity.dxftype() == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    return [entity.start_point, entity.end_point]


def check(path, d1, d2, h, seam, name):
    doc = ezdxf.readfile(path)
    problems = []
    if doc.dxfversion != "AC1009":
        problems.append(f"version {doc.dxfversion}")
    if doc.header.get("$INSUNITS") != 4:
        problems.append(f"$INSUNITS {doc.header.get('$INSUNITS')}")
    auditor = doc.audit()
    if auditor.has_errors:
        problems.append("audit: " + "; ".join(str(e.message) for e in auditor.errors))
    msp = doc.modelspace()
    cut = [e for e in msp if e.dxf.layer == "SNIJLIJN"]
    folds = [e for e in msp if e.dxf.layer == "VOUWLIJN"]
    # R12 text is ANSI: other characters stand as \U+XXXX, a percent as %%%.
    texts = [decode_dxf_unicode(e.plain_text()) for e in msp if e.dxftype() == "TEXT"]
    # Closed: every end meets exactly one other end.
    points = [p for e in cut for p in ends(e)]
    for i, p in enumerate(points):
        meeting = sum(1 for j, q in enumerate(points) if j != i and p.isclose(q, abs_tol=1e-6))
        if meeting != 1:
            problems.append(f"end {p} meets {meeting} others")
    arcs = [e for e in cut if e.dxftype() == "ARC"]
    if d1 == d2:
        if arcs:
            problems.append("a cylinder with arcs")
        xs = [p.x for p in points]
        if not math.isclose(max(xs) - min(xs), math.pi * d1 + seam, abs_tol=1e-6):
            problems.append(f"rectangle width {max(xs) - min(xs)}")
    else:
        r1, r2, angle = expected(d1, d2, h)
        radii = sorted(a.dxf.radius for a in arcs)
        if len(radii) != 2 or not (math.isclose(radii[0], r1, abs_tol=1e-6) and math.isclose(radii[1], r2, abs_tol=1e-6)):
            problems.append(f"radii {radii}, expected {r1}, {r2}")
        for a in arcs:
            span = (a.dxf.end_angle - a.dxf.start_angle) % 360
            if not math.isclose(span, angle, abs_tol=1e-6):
                problems.append(f"arc spans {span}, expected {angle}")
    if len(folds) != (1 if seam > 0 else 0):
        problems.append(f"{len(folds)} fold lines")
    if name not in texts:
        problems.append(f"texts {texts}, expected {name!r}")
    return problems


def main():
    tool, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    listing = subprocess.run([tool, folder], check=True, capture_output=True, text=True).stdout
    passed = failed = 0
    for line in listing.splitlines():
        file, d1, d2, h, seam, name = line.split(" ", 5)
        problems = check(os.path.join(folder, file), float(d1), float(d2), float(h), float(seam), name)
        for p in problems:
            print(f"{file}: {p}")
        if problems:
            failed += 1
        else:
            passed += 1
            print(f"{file}: read by ezdxf {ezdxf.__version__}, as written")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


sys.exit(main())
