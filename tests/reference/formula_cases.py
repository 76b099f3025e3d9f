#!/usr/bin/python3
"""Writes tests/reference/formula_cases.h: inputs of every formula and the
result each must give, bit for bit, computed here with mpmath, independently
of the program's code: every step rounded to a 64-bit significand (round to
nearest, ties to even), the cosine, sine and arc tangent computed to 300 bits
and then rounded to 64, and the faults decided at their steps.

  /usr/bin/python3 tests/reference/formula_cases.py > tests/reference/formula_cases.h

Needs Debian's python3-mpmath.
"""
import random
from mpmath import mp, mpf

mp.prec = 64
STORED_PI = mpf(3.14159265358979)  # the double nearest, exact in 64 bits


class Fault(Exception):
    pass


def r(x):
    """x rounded to the 64-bit working precision."""
    return +x


def div(p, q):
    if q == 0:
        raise Fault("InvalidOperation" if p == 0 else "DivisionByZero")
    return r(p / q)


def sqrt(v):
    if v < 0:
        raise Fault("InvalidOperation")
    return r(mp.sqrt(v))


def wide(f, *args):
    with mp.workprec(300):
        v = f(*args)
    return r(v)


def arccos(x):
    return wide(mp.atan2, sqrt(r(1 - r(x * x))), x)


def arcsin(x):
    return wide(mp.atan2, x, sqrt(r(1 - r(x * x))))


def cos(x):
    return wide(mp.cos, x)


def sin(x):
    return wide(mp.sin, x)


# The formulas, step by step as the pages describe them.
def exhaust_timing(H, D, S, L):
    l = r(r(r(r(mpf(0.5) * S) + L) + D) - H)
    n = r(r(l * l) + r(r(r(S * S) * mpf(0.25)) - r(L * L)))
    x = div(n, r(l * S))
    a = arccos(x)
    return r(360 - r(a * div(mpf(360), STORED_PI)))


def exhaust_height(T, D, S, L):
    theta = r(r(r(mpf(-0.5) * T) + 180) * div(STORED_PI, mpf(180)))
    c = cos(theta)
    b = r(r(r(r(mpf(0.5) * S) + L) + D) - r(c * r(mpf(0.5) * S)))
    v = r(r(r(L * L) * 4) + r(r(r(c * c) * r(S * S)) - r(S * S)))
    return r(b - r(sqrt(v) * mpf(0.5)))


def intake_timing(H, P, D, S, L):
    m = r(r(r(r(L + P) + r(mpf(0.5) * S)) + D) - H)
    n = r(r(m * m) + r(r(r(S * S) * mpf(0.25)) - r(L * L)))
    x = div(n, r(m * S))
    a = arccos(x)
    return r(a * div(mpf(360), STORED_PI))


def intake_cos(T):
    return cos(r(r(div(STORED_PI, mpf(180)) * mpf(0.5)) * T))


def intake_height(T, P, D, S, L):
    c = intake_cos(T)
    b = r(r(r(r(P + L) + r(mpf(0.5) * S)) + D) - r(c * r(mpf(0.5) * S)))
    v = r(r(r(L * L) * 4) + r(r(r(c * c) * r(S * S)) - r(S * S)))
    return r(b - r(sqrt(v) * mpf(0.5)))


def piston_length(T, H, D, S, L):
    c = intake_cos(T)
    e = r(r(c * r(mpf(0.5) * S)) + r(r(r(H - L) - r(mpf(0.5) * S)) - D))
    v = r(r(r(L * L) * 4) + r(r(r(c * c) * r(S * S)) - r(S * S)))
    return r(r(sqrt(v) * mpf(0.5)) + e)


def true_width(M, D):
    q = div(M, D)
    return r(sin(q) * D)


def map_width(W, D):
    x = div(W, D)
    a = arcsin(x)
    k = div(r(r(STORED_PI * D) * 180), STORED_PI)
    return r(r(a * k) / 180)


def road_speed(n, zf, zr, i, c):
    return div(r(r(r(3 * n) * c) * zf), r(r(50 * zr) * i))


def engine_speed(v, zf, zr, i, c):
    return div(r(r(r(50 * v) * zr) * i), r(r(3 * c) * zf))


def front_teeth(v, n, zr, i, c):
    return div(r(r(r(50 * v) * zr) * i), r(r(3 * c) * n))


def rear_teeth(v, n, zf, i, c):
    return div(r(r(r(3 * n) * c) * zf), r(r(50 * v) * i))


E, T1, T2, TW, RS = "0,5", "43", "90", "38", "5,04762"
FORMULAS = [
    # name, function, typical inputs (decimal texts), ranges for random ones
    ("exhaustTimingFromHeight", exhaust_timing,
     [["23", E, T1, T2], ["34,2", E, T1, T2], ["28", "0", T1, T2], ["43,5", E, T1, T2], ["0,5", E, T1, T2],
      ["43,50000000000001", E, T1, T2], ["0,49999999999999", E, T1, T2], ["43,1", "0,1", T1, T2],
      ["112", E, T1, T2], ["44", E, T1, T2], ["23", E, "0", T2]],
     [(0, 60), (0, 2), (20, 60), (70, 130)]),
    ("exhaustHeightFromTiming", exhaust_height,
     [["190", E, T1, T2], ["125", E, T1, T2], ["360", E, T1, T2], ["0", E, T1, T2], ["-40", E, T1, T2],
      ["1E300", E, T1, T2], ["1E22", E, T1, T2], ["180", E, T1, "10"], ["720", E, T1, T2]],
     [(-400, 800), (0, 2), (20, 60), (70, 130)]),
    ("intakeTimingFromHeight", intake_timing,
     [["60", "45", E, T1, T2], ["62", "45", E, T1, T2], ["45,5", "45", E, T1, T2], ["88,5", "45", E, T1, T2],
      ["88,50000000000001", "45", E, T1, T2], ["45,49999999999999", "45", E, T1, T2]],
     [(40, 100), (30, 60), (0, 2), (20, 60), (70, 130)]),
    ("intakeHeightFromTiming", intake_height,
     [["140", "45", E, T1, T2], ["0", "45", E, T1, T2], ["360", "45", E, T1, T2], ["1E300", "45", E, T1, T2]],
     [(-400, 800), (30, 60), (0, 2), (20, 60), (70, 130)]),
    ("pistonLengthFromTiming", piston_length,
     [["140", "62", E, T1, T2], ["0", "45,5", E, T1, T2], ["-1E300", "62", E, T1, T2]],
     [(-400, 800), (40, 100), (0, 2), (20, 60), (70, 130)]),
    ("trueWidthFromMapWidth", true_width,
     [["30", TW], ["20", "40"], ["0", TW], ["1E300", "1E-300"], ["59,69", TW], ["30", "0"], ["0", "0"]],
     [(0, 90), (30, 90)]),
    ("mapWidthFromTrueWidth", map_width,
     [["30", TW], ["26,98", TW], ["38", TW], ["37,99", TW], ["38,01", TW], ["-38", TW], ["30", "-38"],
      ["0", "0"], ["1", "0"], ["1E308", "1,5E308"]],
     [(0, 60), (30, 90)]),
    ("roadSpeed", road_speed,
     [["6000", "15", "45", RS, "1,67"], ["0", "15", "45", RS, "1,67"], ["6000", "15", "0", RS, "1,67"],
      ["0", "15", "0", RS, "1,67"], ["1E308", "1E308", "1E-308", RS, "1E308"]],
     [(0, 15000), (8, 20), (30, 60), (2, 8), (1, 2.5)]),
    ("engineSpeed", engine_speed,
     [["40", "15", "45", RS, "1,67"], ["40", "0", "45", RS, "1,67"]],
     [(0, 120), (8, 20), (30, 60), (2, 8), (1, 2.5)]),
    ("frontSprocketTeeth", front_teeth,
     [["45", "7000", "45", RS, "1,67"], ["45", "0", "45", RS, "1,67"]],
     [(0, 120), (1000, 15000), (30, 60), (2, 8), (1, 2.5)]),
    ("rearSprocketTeeth", rear_teeth,
     [["45", "7000", "15", RS, "1,67"], ["0", "7000", "15", RS, "1,67"], ["0", "0", "15", RS, "1,67"]],
     [(0, 120), (1000, 15000), (8, 20), (2, 8), (1, 2.5)]),
]


def as_double(text):
    return float(text.replace(",", "."))


def hex_double(x):
    return "-0x0p+0" if x == 0 and str(x).startswith("-") else float.hex(x)


def expected(f, inputs):
    try:
        v = f(*[mpf(x) for x in inputs])
    except Fault as fault:
        return f"Expect::{fault.args[0]}, false, 0, 0"
    if v == 0:
        return f"Expect::Value, {'true' if mp.sign(v) < 0 else 'false'}, 0, 0"
    man, exp = mp.frexp(abs(v))  # abs(v) = man * 2^exp, man in [1/2, 1)
    significand = int(mp.ldexp(man, 64))
    return f"Expect::Value, {'true' if v < 0 else 'false'}, {exp - 64}, 0x{significand:016X}u"


def main():
    rng = random.Random(12)
    print("// Written by tests/reference/formula_cases.py (mpmath, every step at a 64-bit")
    print("// significand); do not edit.")
    print("#pragma once")
    print()
    print('#include "formula_case.h"')
    print()
    print("namespace tolvana::reference {")
    print()
    print("inline const FormulaCase kFormulaCases[] = {")
    for name, f, typical, ranges in FORMULAS:
        cases = [[as_double(t) for t in row] for row in typical]
        for _ in range(25):
            cases.append([round(rng.uniform(lo, hi), rng.choice([0, 1, 2, 3, 17])) for lo, hi in ranges])
        for inputs in cases:
            args = ", ".join(hex_double(x) for x in inputs)
            print(f"    {{Formula::{name}, {{{args}}}, {expected(f, inputs)}}},")
    print("};")
    print()
    print("} // namespace tolvana::reference")


main()
