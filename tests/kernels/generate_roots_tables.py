#!/usr/bin/env python3
"""Writes the tables the root-modulus tests compare with:

  root_modulus_reference.inc  orvane / orvanen results, bit for bit, from
                              roots_reference.py (plain IEEE doubles)
  eig_reference.inc           eig on companion matrices, bit for bit
  root_modulus_truth.inc      the true largest root modulus of inputs
                              across the scaling threshold, from mpmath
                              (Debian's python3-mpmath) at 120 digits

Run from anywhere: python3 tests/kernels/generate_roots_tables.py
"""
import math
import os
import random
import sys

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import roots_reference as ref  # noqa: E402


def literal(x):
    if math.isnan(x):
        return "kNaN"
    if math.isinf(x):
        return "HUGE_VAL" if x > 0 else "-HUGE_VAL"
    return x.hex()


def doubles(values):
    return "{" + ", ".join(literal(x) for x in values) + "}"


def from_roots(zs):
    """b of z^p - b1 z^(p-1) - ... - bp with the given roots (conjugates paired)."""
    poly = [complex(1)]
    for z in zs:
        poly = [a - z * b for a, b in zip(poly + [0], [0] + poly)]
    return [-c.real for c in poly[1:]]


def ordinary_cases():
    cases = [("two periods of order 2", 2, [0.5, 0.0, 0.3, 0.18])]
    rng = random.Random(21)
    for p in (2, 3, 4, 5, 6, 8, 12):
        parvec = [rng.uniform(-1.0, 1.0) / p for _ in range(4 * p)]
        cases.append(("random coefficients", p, parvec))
        parvec = [rng.uniform(-2.0, 2.0) for _ in range(3 * p)]
        cases.append(("random coefficients, some roots outside", p, parvec))
    for p in (3, 5):
        zs = []
        while len(zs) < p:
            r, t = rng.uniform(0.1, 0.95), rng.uniform(0, math.pi)
            if p - len(zs) >= 2:
                zs += [r * complex(math.cos(t), math.sin(t)), r * complex(math.cos(t), -math.sin(t))]
            else:
                zs.append(rng.uniform(-0.95, 0.95))
        cases.append(("stable draw from its roots", p, from_roots(zs)))
    return cases


def circle_cases():
    t = 0.7
    cases = [
        ("roots -1 and 1", 2, [0.0, 1.0]),
        ("unit root z = 1", 1, [0.3, 1.0]),
        ("conjugate pair on the circle", 2, [2 * math.cos(t), -1.0]),
        ("two pairs on the circle", 4, from_roots([complex(math.cos(t), math.sin(t)), complex(math.cos(t), -math.sin(t)), 1j, -1j])),
    ]
    for r in (1 - 1e-6, 1 - 1e-12, 1 + 1e-12, 1 + 1e-6):
        cases.append((f"pair of modulus {r!r}", 2, [2 * r * math.cos(t), -r * r]))
        cases.append((f"real root {r!r} among others", 3, from_roots([r, -0.5, 0.25])))
    return cases


def repeated_cases():
    return [
        ("double root 0.5", 2, from_roots([0.5, 0.5])),
        ("double root 1", 2, from_roots([1, 1])),
        ("triple root 0.9", 3, from_roots([0.9, 0.9, 0.9])),
        ("quadruple root -0.8", 4, from_roots([-0.8] * 4)),
        ("double conjugate pair", 4, from_roots([0.6j, -0.6j, 0.6j, -0.6j])),
        ("sixfold root 0.99", 6, from_roots([0.99] * 6)),
    ]


def zero_and_tiny_cases():
    return [
        ("all zero", 3, [0.0, 0.0, 0.0]),
        # The work arrays are reused while the companion dimension changes.
        ("companion dimension 5, 2, 0, 4, 1, 5", 5,
         [0.3, -0.2, 0.1, 0.4, -0.5, 0.6, 0.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
          0.0, 0.5, -0.3, 0.2, 0.1, 0.7, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, 0.2, 0.2, 0.2]),
        ("trailing zeros", 3, [0.5, 0.0, 0.0, 0.25, -0.0, 0.0]),
        ("leading and middle zeros", 4, [0.0, 0.5, 0.0, 0.1, 0.0, 0.0, 0.0, 0.3]),
        ("tiny coefficients", 2, [1e-300, 1e-300, 0.5, 1e-300]),
        ("subnormal coefficients", 3, [5e-324, 0.3, 1e-310, 0.2, 0.0, 4e-320]),
        ("order one, tiny and subnormal", 1, [1e-200, -1e-300, 5e-324, 0.3]),
    ]


def extreme_cases():
    return [
        ("order one, huge", 1, [0.5, 1e200, -1e300, 1.7976931348623157e308]),
        ("order one, below the norm scaling limit", 1, [2.0 ** -459 * 0.75, 0.5]),
        ("huge last coefficient", 2, [0.5, 1e200]),
        ("roots beyond 1e154", 2, [1e160, 1e160]),
        ("huge first coefficient", 3, [1e300, 0.5, 0.25]),
        ("huge and tiny", 4, [1e-200, 1e250, 1e-300, 1e100]),
        ("largest double", 3, [1.7976931348623157e308, 0.0, 1.7976931348623157e308]),
        ("roots near 1e-150", 2, [1e-150, -1e-300]),
        ("coefficients near the norm scaling limit", 2, [1e138, 1e138, 2e138, -1e276]),
    ]


# With its pass limit lowered the iteration gives up on the periods with
# a larger companion matrix and finishes the others.
def nonconverging_cases():
    rng = random.Random(7)
    cases = []
    for passes in (1, 2, 3):
        parvec = ([rng.uniform(-0.9, 0.9) for _ in range(5)] + [0.5, 0.0, 0.0, 0.0, 0.0]
                  + [rng.uniform(-0.9, 0.9) for _ in range(5)] + [0.9, -0.2, 0.0, 0.0, 0.0])
        cases.append((f"{passes} passes per row", 5, parvec, passes))
    return cases


# Inputs around the norm at which every subdiagonal one deflates at once.
def threshold_cases():
    issue = [
        ("[0.5; 1e16]", 2, [0.5, 1e16]),
        ("[0; 2^52]", 2, [0.0, 4503599627370496.0]),
        ("[0.5; 2^52 - 0.5]", 2, [0.5, 4503599627370495.5]),
        ("[0; 0; 0; 1e16]", 4, [0.0, 0.0, 0.0, 1e16]),
        ("mixed p = 4", 4, [8.07e-31, 1.36e-61, -1.08e248, 6.57e-234]),
    ]
    cases = list(issue)
    for p in (2, 3, 4, 8, 12):
        # Just below the threshold the matrix is used as it is: a large
        # root is found exactly when it comes from the first coefficient or
        # the order is 2 (see below_threshold_cases for the others).
        cases.append((f"p = {p}, first 2^49", p, [2.0 ** 49] + [0.3] * (p - 1)))
        if p == 2:
            cases.append(("p = 2, last 2^49", 2, [0.3, -2.0 ** 49]))
        for size in (2.0 ** 50, 4.5e15, 1e16, 1e40, 1e150, 1e300):
            first = [size] + [0.3] * (p - 1)
            cases.append((f"p = {p}, first {size:g}", p, first))
            last = [0.3] * (p - 1) + [-size]
            cases.append((f"p = {p}, last {size:g}", p, last))
            if p > 2:
                middle = [0.3] * p
                middle[p // 2] = size
                cases.append((f"p = {p}, middle {size:g}", p, middle))
        mixed = [(1e200 if k % 3 == 0 else 1e-200) * (-1) ** k for k in range(p)]
        cases.append((f"p = {p}, mixed huge and tiny", p, mixed))
        mixed = [1e-300] * (p - 1) + [1e30]
        cases.append((f"p = {p}, tiny then huge", p, mixed))
    return cases


# Below the threshold, large roots of high order that do not come from the
# first coefficient are as inaccurate as the prescribed order makes them:
# their bits are compared, not their truth.
def below_threshold_cases():
    cases = []
    for p in (3, 4, 8, 12):
        cases.append((f"p = {p}, last 2^49", p, [0.3] * (p - 1) + [-2.0 ** 49]))
        middle = [0.3] * p
        middle[p // 2] = 2.0 ** 49
        cases.append((f"p = {p}, middle 2^49", p, middle))
    cases.append(("[0; 0; 1e12]", 3, [0.0, 0.0, 1e12]))
    return cases


def true_largest_modulus(b):
    with mpmath.workdps(120):
        poly = [mpmath.mpf(1)] + [-mpmath.mpf(x) for x in b]
        while len(poly) > 1 and poly[-1] == 0:
            poly.pop()
        if len(poly) == 1:
            return 0.0
        zs, err = mpmath.polyroots(poly, maxsteps=4000, extraprec=4000, error=True)
        assert err < mpmath.mpf(10) ** -40, (b, err)
        return float(max(abs(z) for z in zs))


def main():
    rows = []
    for name, p, parvec in (ordinary_cases() + circle_cases() + repeated_cases()
                            + zero_and_tiny_cases() + extreme_cases()):
        rows.append((name, p, parvec, 30))
    rows += nonconverging_cases()
    rows += [(name, p, parvec, 30) for name, p, parvec in threshold_cases() + below_threshold_cases()]
    with open(os.path.join(HERE, "root_modulus_reference.inc"), "w") as out:
        out.write("// Generated by generate_roots_tables.py from roots_reference.py; do not edit.\n")
        out.write("// name, p, passes per row, parvec, orvane, its warnings, orvanen, its warnings\n")
        for name, p, parvec, passes in rows:
            largest, warned = ref.orvane(parvec, p, passes)
            verdict, verdict_warned = ref.orvanen(parvec, p, passes)
            out.write(f'{{"{name}", {p}, {passes}, {doubles(parvec)},\n'
                      f' {literal(largest)}, {warned}, {literal(verdict)}, {verdict_warned}}},\n')

    with open(os.path.join(HERE, "eig_reference.inc"), "w") as out:
        out.write("// Generated by generate_roots_tables.py from roots_reference.py; do not edit.\n")
        out.write("// name, companion ratios q (first row -q), eigenvalues re/im, warned\n")
        eig_rows = [
            ("norm above 2^459", [1e200, 1e200]),
            ("norm far above 2^459", [0.5, 1e300, -1e250]),
            ("norm below 2^-459", [1e-200]),
            ("norm at 2^459", [2.0 ** 459]),
            ("ordinary", [0.3, -0.2, 0.1, 0.05]),
        ]
        for name, q in eig_rows:
            e, warned = ref.eig(ref.companion(q))
            flat = [part for z in e for part in z]
            out.write(f'{{"{name}", {doubles(q)}, {doubles(flat)}, {int(warned)}}},\n')

    with open(os.path.join(HERE, "root_modulus_truth.inc"), "w") as out:
        out.write("// Generated by generate_roots_tables.py with mpmath (120 digits); do not edit.\n")
        out.write("// name, p, coefficients of one period, true largest root modulus\n")
        for name, p, b in threshold_cases():
            out.write(f'{{"{name}", {p}, {doubles(b)}, {literal(true_largest_modulus(b))}}},\n')


if __name__ == "__main__":
    main()
