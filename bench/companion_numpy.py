#!/usr/bin/env python3
"""numpy's stacked eigenvalue solver on T companion matrices at a time, the
peer a Python user would pick: prints one line per shape,
"n p seconds-per-period", for bench/companion_cost.cpp to read.

The matrices are drawn as bench/companion_periods.h draws them (uniform
lags scaled by 1.2 / (sqrt(n) p)), with numpy's generator; the time is that
of numpy.linalg.eigvals on the (T, N, N) stack and the largest modulus
per period, the median of 15 runs (as bench/companion_cost.cpp takes its
rounds).

  /usr/bin/python3 bench/companion_numpy.py > build/bench/companion_numpy.txt
"""
import time

import numpy

SHAPES = [(1, 2), (2, 1), (1, 4), (2, 2), (2, 3), (3, 2), (2, 4), (4, 2),
          (3, 4), (4, 3), (4, 5), (4, 10), (8, 5)]


def periods(order):
    return 1000 if order <= 12 else 100


def stack(n, p, count, rng):
    order = n * p
    c = numpy.zeros((count, order, order))
    c[:, :n, :] = rng.uniform(-1.0, 1.0, (count, n, order)) * (1.2 / (numpy.sqrt(n) * p))
    c[:, n:, :order - n] = numpy.eye(order - n)
    return c


def main():
    rng = numpy.random.default_rng(25)
    for n, p in SHAPES:
        count = periods(n * p)
        matrices = stack(n, p, count, rng)
        runs = []
        for _ in range(15):
            start = time.perf_counter()
            numpy.abs(numpy.linalg.eigvals(matrices)).max(axis=1)
            runs.append(time.perf_counter() - start)
        print(n, p, sorted(runs)[len(runs) // 2] / count)


if __name__ == "__main__":
    main()
