#!/usr/bin/python3
"""Writes tests/reference/pipe_design_cases.h: engines typed into the Uitlaat
page, the pipe "Ontwerpen" must write into its sections by each method, and
what the click after it says of that pipe, computed here with mpmath at 50
digits from the methods as their sources give them:

- the port's area is the whole exhaust window open at the bottom dead
  centre, integrated over depth from the window's width (a rectangle with
  quarter-circle corners) by mp.quad, the crown's depth from the crank and
  slider (time_area_cases.py);
- Jennings: LT = Eo Vs / N (as a theta / (12 N)), D1 the diameter of the
  port's area, D2 = 2.5 D1, D3 = 0.62 D1, L3 = 10 D1, L7 = 12 D3,
  L2 = D2/2 cot A2, L1 = LT - L2/2, L4 = (D2 - D1)/2 cot A1,
  L5 = L1 - (L3 + L4), L6 = (D2 - D3)/2 cot A2; the header from the flange
  L3 less the port's length;
- Blair: a0 = sqrt(1.4 * 287 * (T + 273.15)) at the class's temperature,
  LT = 1000 a0 theta / (12 N), EXD the port's diameter, D1 = K1 EXD, the
  belly K2 EXD, the stinger K0 EXD, the lengths the fractions of LT, the
  diffuser's inner diameters on the exponential horn from D1 to the belly;
- after it, the pipe as written (its rounded texts): where the method ends
  the tuned length (Blair: the baffle cone's end; Jennings: its start plus
  d_in h / (2 (d_in - d_out))) and that minus the tuned length from the flange.

  /usr/bin/python3 tests/reference/pipe_design_cases.py > tests/reference/pipe_design_cases.h

Needs Debian's python3-mpmath.
"""
import os
import sys

from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from time_area_cases import Engine, width  # noqa: E402
from written_text import written  # noqa: E402

mp.dps = 50
DEGREE = mp.pi / 180

# class: temperature, K0, K1, K2
CLASSES = {"enduro": (500, "0.7", "1.125", "2.25"), "motocross": (600, "0.65", "1.0875", "2.75"),
           "wegrace": (650, "0.6", "1.05", "3.25")}
NAMES = {"header": "kop", "diffuser": "diffusor", "diffuser1": "diffusor 1", "diffuser2": "diffusor 2",
         "diffuser3": "diffusor 3", "belly": "buik", "baffle": "tegenconus", "stinger": "eindpijp"}

# name, engine texts, method fields, pipe fields
ENGINE_50 = {"boring": "40", "slag": "39,2", "drijfstang": "85", "deck": "0,5", "toerental": "9000",
             "uitlaat1.timing": "185", "uitlaat1.breedte": "28", "uitlaat1.radius": "3"}
CASES = [
    ("JenningsFiftyCc", ENGINE_50, {"pijp.methode": "jennings"}),
    ("JenningsPortLengthAndAngles", {**ENGINE_50, "pijp.poortlengte": "25", "uitlaat1.venster": "18",
                                     "toerental": "10500"},
     {"pijp.methode": "jennings", "pijp.diffusorhoek": "5,5", "pijp.tegenconushoek": "12"}),
    ("BlairEnduroTwoStages", {**ENGINE_50, "pijp.poortlengte": "30"},
     {"pijp.methode": "blair", "pijp.klasse": "enduro", "pijp.trappen": "2"}),
    ("BlairRacerThreeStagesOutside", {**ENGINE_50, "pijp.poortlengte": "20", "pijp.plaatdikte": "1",
                                      "uitlaat1.aantal": "2", "uitlaat1.breedte": "17"},
     {"pijp.methode": "blair", "pijp.klasse": "wegrace", "pijp.trappen": "3", "pijp.zijde": "buiten"}),
    ("BlairMotocrossThreeStages", ENGINE_50,
     {"pijp.methode": "blair", "pijp.klasse": "motocross", "pijp.trappen": "3"}),
]
DEFAULTS = {"pijp.poortlengte": "0", "pijp.plaatdikte": "0", "pijp.golfsnelheid": "518,16",
            "pijp.diffusorhoek": "4", "pijp.tegenconushoek": "10", "uitlaat1.aantal": "1", "uitlaat1.venster": "",
            "pijp.zijde": "binnen", "pijp.gastemperatuur": "500"}


def number(text):
    """A field text as the double the program reads."""
    return mpf(float(text.replace(",", "."))) if text else None


def port_area(t):
    e = Engine(number(t["boring"]), number(t["slag"]), number(t["drijfstang"]), number(t["deck"]),
               number(t["toerental"]))
    timing = number(t["uitlaat1.timing"])
    edge = e.crown(180 - timing / 2)
    deepest = e.D + e.S - edge  # the crown's depth at the dead centre, below the edge
    w, c = number(t["uitlaat1.breedte"]), number(t["uitlaat1.radius"])
    h = number(t["uitlaat1.venster"]) if t["uitlaat1.venster"] else mpf("inf")
    x = min(deepest, h)
    cuts = sorted({mpf(0), x} | {p for p in (c, h - c) if 0 < p < x})
    return number(t["uitlaat1.aantal"]) * mp.quad(lambda v: width(w, h, c, v), cuts)


def run(speed, duration, rpm):
    return 1000 * speed * duration / (12 * rpm)


def jennings(t, area):
    lt = run(number(t["pijp.golfsnelheid"]), number(t["uitlaat1.timing"]), number(t["toerental"]))
    a1, a2 = number(t["pijp.diffusorhoek"]) * DEGREE, number(t["pijp.tegenconushoek"]) * DEGREE
    d1 = mp.sqrt(4 * area / mp.pi)
    d2, d3 = mp.sqrt(mpf("6.25") * d1 ** 2), mpf("0.62") * d1
    l3, l7 = 10 * d1, 12 * d3
    l2 = d2 / 2 * mp.cot(a2)
    l1 = lt - l2 / 2
    l4 = (d2 - d1) / 2 * mp.cot(a1)
    l5 = l1 - (l3 + l4)
    l6 = (d2 - d3) / 2 * mp.cot(a2)
    header = l3 - number(t["pijp.poortlengte"])
    assert header > 0 and l5 > 0
    sections = [("header", d1, d1, header), ("diffuser", d1, d2, l4), ("belly", d2, d2, l5),
                ("baffle", d2, d3, l6), ("stinger", d3, d3, l7)]
    figures = {"d2": d2, "d3": d3, "l1": l1, "l2": l2, "l3": l3, "l4": l4, "l5": l5, "l6": l6, "l7": l7}
    return lt, sections, figures


def blair(t, area):
    temperature, k0, k1, k2 = CLASSES[t["pijp.klasse"]]
    a0 = mp.sqrt(mpf("1.4") * 287 * (temperature + mpf("273.15")))
    lt = run(a0, number(t["uitlaat1.timing"]), number(t["toerental"]))
    exd = mp.sqrt(4 * area / mp.pi)
    first, belly, stinger = mpf(k1) * exd, mpf(k2) * exd, mpf(k0) * exd
    header = mpf("0.10") * lt - number(t["pijp.poortlengte"])
    assert header > 0
    if t["pijp.trappen"] == "3":
        parts = [mpf("0.275") * lt, mpf("0.183") * lt, mpf("0.092") * lt]
        roles = ["diffuser1", "diffuser2", "diffuser3"]
    else:
        parts = [mpf("0.41") * lt, mpf("0.14") * lt]
        roles = ["diffuser1", "diffuser2"]
    sections = [("header", first, first, header)]
    along, diameter = mpf(0), first
    for role, part in zip(roles, parts):
        along += part
        outlet = first * (belly / first) ** (along / sum(parts))
        sections.append((role, diameter, outlet, part))
        diameter = outlet
    baffle = mpf("0.24") * lt
    sections += [("belly", belly, belly, mpf("0.11") * lt), ("baffle", belly, stinger, baffle),
                 ("stinger", stinger, stinger, baffle)]
    return lt, sections, {}, temperature


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    out = ["// Written by tests/reference/pipe_design_cases.py (mpmath, 50 digits); do not edit.",
           "#pragma once", "", '#include "pipe_design_case.h"', "", "namespace tolvana::reference {", "",
           "inline const PipeDesignCase kPipeDesignCases[] = {"]
    for name, engine, method in CASES:
        t = {**DEFAULTS, "pijp.klasse": "enduro", "pijp.trappen": "2", **engine, **method}
        area = port_area(t)
        temperature = None
        if t["pijp.methode"] == "jennings":
            lt, sections, figures = jennings(t, area)
        else:
            lt, sections, figures, temperature = blair(t, area)
        walls = 2 * number(t["pijp.plaatdikte"]) if t["pijp.zijde"] == "buiten" else 0
        texts = []
        for row in range(10):
            key = f"sectie{row + 1}"
            if row < len(sections):
                role, d_in, d_out, length = sections[row]
                texts += [(key + ".naam", NAMES[role]), (key + ".inlaat", written(d_in + walls, 2)),
                          (key + ".uitlaat", written(d_out + walls, 2)), (key + ".lengte", written(length, 2))]
            else:
                texts += [(key + f".{f}", "") for f in ("naam", "inlaat", "uitlaat", "lengte")]
        if temperature is not None:
            texts.append(("pijp.gastemperatuur", str(temperature)))
        # The click after it reads the pipe as written.
        typed = [(number(dict(texts)[f"sectie{r + 1}.inlaat"]) - walls, number(dict(texts)[f"sectie{r + 1}.uitlaat"]) - walls,
                  number(dict(texts)[f"sectie{r + 1}.lengte"])) for r in range(len(sections))]
        flange = lt - number(t["pijp.poortlengte"])
        start = mpf(0)
        for d_in, d_out, length in typed:
            if d_out < d_in:
                end = start + (length if t["pijp.methode"] == "blair" else d_in * length / (2 * (d_in - d_out)))
                break
            start += length
        lines = [("portArea", written(area, 2)), ("portDiameter", written(mp.sqrt(4 * area / mp.pi), 2))]
        lines += [(k, written(v, 2)) for k, v in figures.items()]
        out.append(f"    {{{c_string(name)},")
        inputs = {k: v for k, v in t.items()}
        out.append("     {" + ", ".join("{%s, %s}" % (c_string(k), c_string(v)) for k, v in sorted(inputs.items()))
                   + "},")
        out.append("     {" + ", ".join("{%s, %s}" % (c_string(k), c_string(v)) for k, v in texts) + "},")
        out.append("     {" + ", ".join("{%s, %s}" % (c_string(k), c_string(v)) for k, v in lines) + "},")
        out.append(f"     {c_string(written(flange, 1))}, {c_string(written(end, 1))}, "
                   f"{c_string(written(end - flange, 1))}}},")
    out += ["};", "", "} // namespace tolvana::reference", ""]
    print("\n".join(out))


if __name__ == "__main__":
    main()
