#!/usr/bin/env python3
"""Writes companion_truth.inc, the cases the companion eigenvalue tests
compare with: per case the lag block [A_1 ... A_p] of one period (doubles,
column-major n x n*p), the true largest eigenvalue modulus of its companion
matrix and the relative condition number of the eigenvalues that decide it,
from mpmath (Debian's python3-mpmath) at 100 digits.

The condition number of an eigenvalue is |x| |y| / |y' x| (right and left
eigenvectors) times |C|_F / |lambda|; for scaled cases it is that of the
unscaled matrix, to which the scaled one is similar by exact powers of two
up to the rounding of the coefficients. Cases built with a repeated root of
one equation's polynomial (a Jordan block) are marked defective: there the
first-order bound does not hold.

Run from anywhere: /usr/bin/python3 tests/kernels/generate_companion_tables.py
"""
import math
import os
import random

import mpmath

HERE = os.path.dirname(os.path.abspath(__file__))
mpmath.mp.dps = 100


def companion(lags, n, p, s, exponents):
    """The companion matrix of lags, divided by s and transformed by the
    similarity that undoes the scaling of the lags (see scaled)."""
    order = n * p
    c = mpmath.zeros(order, order)
    for i in range(n):
        for j in range(order):
            k = 1 + j // n
            shift = exponents[i] - exponents[j % n]
            c[i, j] = mpmath.mpf(lags[i + j * n]) / mpmath.mpf(s) ** k / mpmath.mpf(2) ** shift
    for i in range(n, order):
        c[i, i - n] = 1
    return c


def truth(lags, n, p, s=1.0, exponents=None):
    """(largest modulus, condition of the eigenvalues within 10% of it).
    Lags scaled by s or by 2^exponents (see scaled) are unscaled first, in
    high precision: the eigenvalues are those of the matrix of doubles, and
    mpmath's iteration, which does not balance, sees moderate entries."""
    c = companion(lags, n, p, s, exponents or [0] * n)
    values, left, right = mpmath.eig(c, left=True, right=True)
    moduli = [abs(v) for v in values]
    radius = max(moduli)
    if radius == 0:
        return 0.0, 1.0
    radius *= mpmath.mpf(s)
    norm = mpmath.mnorm(c, "f")
    order = n * p
    condition = 0
    for k, v in enumerate(values):
        if moduli[k] < radius * mpmath.mpf("0.9"):
            continue
        x = [right[i, k] for i in range(order)]
        y = [left[k, i] for i in range(order)]
        xn = mpmath.sqrt(sum(abs(t) ** 2 for t in x))
        yn = mpmath.sqrt(sum(abs(t) ** 2 for t in y))
        dot = abs(mpmath.fsum(y[i] * x[i] for i in range(order)))
        if dot <= xn * yn * mpmath.mpf(10) ** -60:
            return float(radius), math.inf  # a multiple eigenvalue: no first-order bound
        kappa = xn * yn / dot * norm / moduli[k]
        condition = max(condition, kappa)
    return float(radius), float(condition)


def poly_from_roots(roots):
    """b(1..p) of z^p - b1 z^(p-1) - ... - bp with the given roots."""
    poly = [complex(1)]
    for z in roots:
        poly = [a - z * b for a, b in zip(poly + [0], [0] + poly)]
    return [-c.real for c in poly[1:]]


def random_roots(rng, p, low, high):
    roots = []
    while len(roots) < p:
        r = rng.uniform(low, high)
        if p - len(roots) >= 2 and rng.random() < 0.6:
            t = rng.uniform(0.1, math.pi - 0.1)
            roots += [r * complex(math.cos(t), math.sin(t)), r * complex(math.cos(t), -math.sin(t))]
        else:
            roots.append(r if rng.random() < 0.5 else -r)
    return roots


def from_equations(polys, mix):
    """Lags of n decoupled equations (polys[i] = b(1..p) of equation i),
    mixed by the similarity A_k -> M A_k M^-1 (mix = M, or None)."""
    n, p = len(polys), len(polys[0])
    blocks = []
    for k in range(p):
        a = mpmath.zeros(n, n)
        for i in range(n):
            a[i, i] = polys[i][k]
        if mix is not None:
            a = mix * a * mpmath.inverse(mix)
        blocks.append(a)
    return [float(blocks[j // n][i, j % n]) for j in range(n * p) for i in range(n)]


def random_mix(rng, n):
    m = mpmath.matrix(n, n)
    for i in range(n):
        for j in range(n):
            m[i, j] = rng.uniform(-1, 1) + (2 if i == j else 0)
    return m


def scaled(lags, n, p, s=1.0, exponents=None):
    """A_k s^k, and row i of each A_k times 2^exponents[i], column j divided
    by 2^exponents[j]: a diagonal similarity of the companion matrix times
    s, up to the rounding of the products."""
    e = exponents or [0] * n
    return [x * s ** (1 + j // (n * n)) * 2.0 ** (e[j % n] - e[(j // n) % n])
            for j, x in enumerate(lags)]


def cases():
    rng = random.Random(25)
    out = []
    # Random stable draws: each equation's roots inside the unit disc, mixed.
    for n in range(2, 7):
        for p in range(1, 5):
            for _ in range(2):
                polys = [poly_from_roots(random_roots(rng, p, 0.05, 0.97)) for _ in range(n)]
                out.append(("random stable draw", n, p, from_equations(polys, random_mix(rng, n)), False))
            lags = [rng.uniform(-1, 1) / (n * p) for _ in range(n * n * p)]
            out.append(("random coefficients", n, p, lags, False))
    # The largest modulus just inside and just outside 1 and 0.999.
    for n, p in ((1, 3), (2, 2), (3, 4), (5, 1)):
        for edge in (1.0, 0.999):
            for offset in (-1e-6, -2e-8, 2e-8, 1e-6):
                rest = [random_roots(rng, p - 1, 0.1, 0.9) if p > 1 else [] for _ in range(n)]
                lead = [edge + offset] + [rng.uniform(0.1, 0.9) for _ in range(n - 1)]
                polys = [poly_from_roots([lead[i]] + rest[i]) for i in range(n)]
                mix = random_mix(rng, n) if n > 1 else None
                out.append(("radius %.9g" % (edge + offset), n, p, from_equations(polys, mix), False))
        # A complex pair on the edge of the disc.
        t = rng.uniform(0.3, 2.5)
        r = 1.0 + 3e-8
        pair = [r * complex(math.cos(t), math.sin(t)), r * complex(math.cos(t), -math.sin(t))]
        polys = [poly_from_roots(pair + random_roots(rng, p - 2, 0.1, 0.8))
                 for _ in range(n)] if p > 1 else None
        if polys is not None:
            out.append(("complex pair of radius 1 + 3e-8", n, p,
                        from_equations(polys, random_mix(rng, n) if n > 1 else None), False))
    # Repeated roots: Jordan blocks of one equation, repeated across equations.
    out.append(("double root 0.5", 1, 2, poly_from_roots([0.5, 0.5]), True))
    out.append(("triple root -0.75", 1, 3, poly_from_roots([-0.75] * 3), True))
    out.append(("quadruple root 0.5", 1, 4, poly_from_roots([0.5] * 4), True))
    out.append(("double root 0.9 in two equations", 2, 2,
                from_equations([poly_from_roots([0.9, 0.9]), poly_from_roots([0.9, -0.3])], None), True))
    m = mpmath.matrix([[1, 0.5, 0], [0.25, 1, 0.5], [0, 0.125, 1]])
    out.append(("double roots, mixed", 3, 2,
                from_equations([poly_from_roots([0.5, 0.5])] * 3, m), True))
    out.append(("triple root 0.9 beside a simple root 0.25", 2, 3,
                from_equations([poly_from_roots([0.9] * 3), poly_from_roots([0.25, 0.1, -0.1])], None), True))
    out.append(("the same simple root in every equation", 3, 1,
                from_equations([[0.625]] * 3, m), False))
    # Zero and identity blocks.
    out.append(("all lags zero", 3, 3, [0.0] * 27, False))
    out.append(("A_1 = I, the rest zero", 2, 3, [1.0, 0, 0, 1.0] + [0.0] * 8, True))
    out.append(("A_1 = 0.5 I", 3, 1, [0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5], False))
    out.append(("last lag zero", 2, 3, [0.3, 0.1, -0.2, 0.4, 0.1, 0, 0.05, 0.2] + [0.0] * 4, False))
    out.append(("first lag zero", 2, 2, [0.0] * 4 + [0.3, -0.1, 0.2, 0.4], False))
    out.append(("A_p = I: roots of unity", 2, 3, [0.0] * 8 + [1.0, 0, 0, 1.0], True))
    out.append(("z^6 = 1", 1, 6, [0.0] * 5 + [1.0], False))
    # Scales from 1e-150 to 1e150.
    base = [(n, p, from_equations([poly_from_roots(random_roots(rng, p, 0.2, 0.9)) for _ in range(n)],
                                  random_mix(rng, n) if n > 1 else None))
            for n, p in ((1, 1), (1, 3), (2, 2), (3, 2), (4, 3))]
    for n, p, lags in base:
        # The p-th lag grows by s^p: up to about 1e150 or down to 1e-150.
        for s in (2.0 ** round(498 / p), 2.0 ** -round(498 / p), 10.0 ** (150 / p), 10.0 ** (-150 / p)):
            out.append(("scaled by %.3g" % s, n, p, scaled(lags, n, p, s), (s, None)))
    # A_k -> D A_k D^-1 with D = diag(1, 2^480, 2^-480): exact, the same
    # eigenvalues, entries scaled by up to 2^960 and down to 2^-960 (about
    # 1e289 and 1e-289) in one block.
    exponents = [0, 480, -480]
    polys = [poly_from_roots(random_roots(rng, 2, 0.2, 0.9)) for _ in range(3)]
    lags = from_equations(polys, random_mix(rng, 3))
    out.append(("rows scaled by 2^480 and 2^-480", 3, 2, scaled(lags, 3, 2, 1.0, exponents),
                (1.0, exponents)))
    return out


def literal(x):
    return x.hex() if x != 0 else "0.0"


def main():
    rows = []
    # The last field of a case: True when a Jordan block decides it, the
    # (s, exponents) of scaled lags, or False.
    for what, n, p, lags, origin in cases():
        radius, condition = truth(lags, n, p, *origin) if origin not in (True, False) else truth(lags, n, p)
        if origin is True:
            condition = math.inf
        rows.append((what, n, p, lags, radius, condition))
    path = os.path.join(HERE, "companion_truth.inc")
    with open(path, "w") as out:
        out.write("// Generated by generate_companion_tables.py (mpmath, 100 digits); do not edit.\n")
        out.write("// what, n, p, lags [A_1 ... A_p], true largest modulus, its relative condition\n")
        out.write("// (HUGE_VAL: a multiple eigenvalue decides it)\n")
        for what, n, p, lags, radius, condition in rows:
            cond = "HUGE_VAL" if math.isinf(condition) else "%.3g" % condition
            out.write('{"%s", %d, %d, {%s}, %s, %s},\n' % (
                what, n, p, ", ".join(literal(x) for x in lags), literal(radius), cond))
    print("wrote %d cases to %s" % (len(rows), path))


if __name__ == "__main__":
    main()
