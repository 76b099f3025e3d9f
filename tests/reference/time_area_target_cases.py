#!/usr/bin/python3
"""Writes tests/reference/time_area_target_cases.h: port groups with a
wanted specific time-area, and the window width or the timing that gives
it, found here with mpmath at 50 digits by mp.findroot on the angle-area of
time_area_cases.py (the window's width integrated over depth, Fubini, never
the program's closed form over the crank angle). The program solves the
width in closed form from the area's being linear in it, and the timing by
halving; the two meet only in the definition of the port.

  /usr/bin/python3 tests/reference/time_area_target_cases.py > tests/reference/time_area_target_cases.h

Needs Debian's python3-mpmath.
"""
from mpmath import mp, mpf

from time_area_cases import Engine, Group, fixed, significant

mp.dps = 50


def number(text):
    return mpf(float(text.replace(",", ".")))


MOPED = ("40", "39,2", "85", "0,5", "9000")
RACE = ("54", "54,5", "110", "0,8", "11500")


class Target:
    def __init__(self, name, engine, kind, solve, sta, timing="0", count="1", width="0", height=None, radius="0",
                 piston="0"):
        self.name, self.engine_texts, self.kind, self.solve, self.sta_text = name, engine, kind, solve, sta
        self.texts = dict(timing=timing, count=count, width=width, height=height, radius=radius, piston=piston)
        self.e = Engine(*(number(t) for t in engine))

    def group(self, timing, width):
        t = self.texts
        P = number(t["piston"])
        edge = self.e.crown(timing / 2) + P if self.kind == "Intake" else self.e.crown(180 - timing / 2)
        h = None if t["height"] is None else number(t["height"])
        return Group(self.e, self.kind, edge, timing, number(t["count"]), width, h, number(t["radius"]), P)

    def wanted(self):
        return number(self.sta_text) * self.e.swept() * 6 * self.e.N

    def solution(self):
        wanted = self.wanted()
        if self.solve == "Width":
            T = number(self.texts["timing"])
            f = lambda w: self.group(T, w).angle_area() - wanted
            start = 2 * number(self.texts["radius"]) + 1
            return mp.findroot(f, (start, start + 5))
        w = number(self.texts["width"])
        f = lambda T: self.group(T, w).angle_area() - wanted
        # A bracket from a coarse scan; the area rises with the timing.
        lo = mpf(0)
        for T in range(10, 361, 10):
            if f(mpf(T)) >= 0:
                return mp.findroot(f, (lo, mpf(T)), solver="anderson")
            lo = mpf(T)
        raise SystemExit("%s: no timing reaches the target" % self.name)


CASES = [
    Target("MopedExhaustWidth", MOPED, "Exhaust", "Width", "0,0235", timing="180", radius="3"),
    Target("MopedExhaustTiming", MOPED, "Exhaust", "Timing", "0,0235", width="28", radius="3"),
    Target("MopedTransfersWidth", MOPED, "Transfer", "Width", "0,0055", timing="124", count="2", radius="2"),
    Target("MopedTransfersTiming", MOPED, "Transfer", "Timing", "0,007", count="2", width="12", radius="2"),
    Target("IntakeWidth", MOPED, "Intake", "Width", "0,012", timing="140", radius="3", piston="36"),
    Target("IntakeTiming", MOPED, "Intake", "Timing", "0,014", width="26", radius="3", piston="36"),
    Target("RaceExhaustWindowWidth", RACE, "Exhaust", "Width", "0,016", timing="192", height="30", radius="4"),
    Target("RaceExhaustWindowTiming", RACE, "Exhaust", "Timing", "0,016", width="38", height="30", radius="4"),
    # A window the piston uncovers whole before bottom dead centre, corners half its height.
    Target("CutShortWindowTiming", MOPED, "Exhaust", "Timing", "0,015", width="26", height="10", radius="5"),
    Target("SquareWindowWidth", RACE, "Transfer", "Width", "0,005", timing="130", count="2", height="12"),
]


def c_string(s):
    return '"' + s + '"'


def cpp_number(text):
    return text.replace(",", ".")


def main():
    out = ["// Written by tests/reference/time_area_target_cases.py (mpmath, 50 digits,",
           "// findroot on the angle-area integrated over depth); do not edit.",
           "#pragma once", "", '#include "time_area_target_case.h"', "", "namespace tolvana::reference {", "",
           "inline const std::vector<TimeAreaTargetCase> kTimeAreaTargetCases = {"]
    for case in CASES:
        value = case.solution()
        t = case.texts
        engine = ", ".join(cpp_number(x) for x in case.engine_texts)
        height = "kNoWindowHeight" if t["height"] is None else cpp_number(t["height"])
        out.append("    {%s, {%s}, timearea::Kind::%s, %s, %s, %s, %s, %s, %s, %s," % (
            c_string(case.name), engine, case.kind, "true" if case.solve == "Width" else "false",
            cpp_number(t["timing"]), cpp_number(t["count"]), cpp_number(t["width"]), height,
            cpp_number(t["radius"]), cpp_number(t["piston"])))
        out.append("     %s, %s, %s, %s}," % (cpp_number(case.sta_text), c_string(significant(number(case.sta_text))),
                                             mp.nstr(value, 25), c_string(fixed(value, 2))))
    out += ["};", "", "} // namespace tolvana::reference", ""]
    print("\n".join(out))


if __name__ == "__main__":
    main()
