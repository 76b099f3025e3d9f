#!/usr/bin/python3
"""Writes tests/reference/compare_cases.h: two results as a click writes them
and what the comparison of two engines must say of them, computed here in
exact rational arithmetic (Python's fractions), independently of the
program's integer steps:

- the difference b - a, exact, written with the line's decimals (a
  significant line's: the more of the two texts' decimals; in scientific
  notation below 1E-6: the line's significant digits), signed;
- the per cent 100 (b - a) / |a|, rounded once to one decimal, ties to even
  as the program's writers round; none when a is 0 and b is not.

The arithmetic is rational, so no working precision is needed (mpmath's
binary numbers could not even hold the ties exactly).

  /usr/bin/python3 tests/reference/compare_cases.py > tests/reference/compare_cases.h
"""
from fractions import Fraction

# (a, b, style, digits): texts with a comma, as the click writes them.
CASES = [
    ("12,35", "12,40", "fixed", 2),
    ("8,000", "8,004", "fixed", 3),      # 0,05 %: a tie, to even
    ("8,000", "8,012", "fixed", 3),      # 0,15 %: a tie, to even (up)
    ("20,00", "20,05", "fixed", 2),      # 0,25 %: a tie, to even (down)
    ("-8,000", "-8,004", "fixed", 3),    # -0,05 %: a tie to zero
    ("123,5", "120,1", "significant", 4),
    ("0,00", "1,25", "fixed", 2),        # no per cent of 0
    ("0,00", "0,00", "fixed", 2),
    ("190,56", "190,56", "fixed", 2),
    ("1,500E-9", "1,600E-9", "significant", 4),
    ("-4,50", "2,25", "fixed", 2),       # across zero
    ("1235", "1240", "significant", 4),
    ("0,01235", "0,01240", "significant", 4),
    ("0,1250", "0,1251", "significant", 4),
    ("100,00", "0,00", "fixed", 2),
    ("3", "1", "fixed", 0),
    ("1234567890123456789", "1234567890123456788", "fixed", 0),  # nineteen digits, exact
    ("0,500", "12345,6", "significant", 4),  # one text's decimals fewer than the other's
    ("359,99", "0,01", "fixed", 2),
]


def value(text):
    mantissa, _, exponent = text.partition("E")
    return Fraction(mantissa.replace(",", ".")) * Fraction(10) ** int(exponent or 0)


def decimals(text):
    mantissa, _, exponent = text.partition("E")
    after = mantissa.partition(",")[2]
    return len(after) - int(exponent or 0)


def round_even(x, places):
    scaled = x * 10 ** places
    floor = scaled.numerator // scaled.denominator
    rest = scaled - floor
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and floor % 2):
        floor += 1
    return floor


def fixed_text(x, places, signed=True):
    n = round_even(x, places)
    digits = str(abs(n)).rjust(places + 1, "0")
    text = digits[:len(digits) - places] + ("," + digits[len(digits) - places:] if places else "")
    if n == 0 or not signed:
        return text
    return ("-" if n < 0 else "+") + text


def scientific_text(x, digits):
    # d,ddd E-n with `digits` significant digits, as the program writes below 1E-6.
    exponent = 0
    m = abs(x)
    while m < 1:
        m *= 10
        exponent -= 1
    while m >= 10:
        m /= 10
        exponent += 1
    text = fixed_text(m, digits - 1, signed=False)
    if text.startswith("10"):
        text = fixed_text(m / 10, digits - 1, signed=False)
        exponent += 1
    return ("-" if x < 0 else "+") + text + "E" + str(exponent)


def compare(a, b, style, digits):
    x, y = value(a), value(b)
    d = y - x
    if style == "fixed":
        difference = fixed_text(d, digits)
    elif "E" in a or "E" in b:
        difference = scientific_text(d, digits) if d != 0 else fixed_text(d, digits - 1)
    else:
        difference = fixed_text(d, max(decimals(a), decimals(b)))
    if x == 0:
        percent = "0,0" if d == 0 else ""
    else:
        percent = fixed_text(100 * d / abs(x), 1)
    return difference, percent


print("// Written by tests/reference/compare_cases.py; do not edit.")
print("#pragma once")
print()
print("namespace tolvana::reference {")
print()
print("struct CompareCase {")
print("    const char* a;")
print("    const char* b;")
print("    bool fixed; // else significant digits")
print("    int digits;")
print("    const char* difference; // b - a, comma separator")
print("    const char* percent;    // \"\": none")
print("};")
print()
print("inline constexpr CompareCase kCompareCases[] = {")
for a, b, style, digits in CASES:
    difference, percent = compare(a, b, style, digits)
    print(f'    {{"{a}", "{b}", {"true" if style == "fixed" else "false"}, {digits}, "{difference}", "{percent}"}},')
print("};")
print()
print("} // namespace tolvana::reference")
