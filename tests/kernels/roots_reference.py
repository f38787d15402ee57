"""The arithmetic of the root-modulus kernels, written out in plain IEEE
doubles (Python floats) in the operation order the kernels promise.

It is kept apart from the C++: each routine follows the written rules of
the polynomial roots, the eigenvalue driver and the QZ iteration, not the
C++ code, so that the kernels' tests can compare their results with these
bit for bit. Moduli use a correctly rounded hypot, computed exactly with
rational arithmetic, as the kernels do.

Complex numbers are pairs (re, im); matrices are lists of rows, indexed
from 1 through the helpers below.
"""
import math
from fractions import Fraction

NAN = float("nan")


def hypot(x, y):
    """sqrt(x^2 + y^2), correctly rounded to nearest (ties to even)."""
    if math.isinf(x) or math.isinf(y):
        return math.inf
    if math.isnan(x) or math.isnan(y):
        return NAN
    square = Fraction(x) ** 2 + Fraction(y) ** 2
    if square == 0:
        return 0.0
    # A first guess a few ulps off, from an exactly scaled square.
    shift = (square.numerator.bit_length() - square.denominator.bit_length()) // 2
    guess = math.ldexp(math.sqrt(float(square / Fraction(4) ** shift)), shift)
    if math.isinf(guess):
        guess = math.nextafter(math.inf, 0.0)
    while True:
        below, above = math.nextafter(guess, 0.0), math.nextafter(guess, math.inf)
        low = (Fraction(below) + Fraction(guess)) / 2
        if low * low > square:
            guess = below
            continue
        if math.isinf(above):  # above realmax: round against the overflow threshold
            high = Fraction(guess) + (Fraction(guess) - Fraction(below)) / 2
        else:
            high = (Fraction(guess) + Fraction(above)) / 2
        if high * high < square:
            if math.isinf(above):
                return math.inf
            guess = above
            continue
        if low * low == square and not _even(guess):
            return below
        if high * high == square and not _even(guess):
            return above
        return guess


def _even(x):
    ulp = Fraction(2) ** max(math.frexp(x)[1] - 53, -1074)
    return (Fraction(x) / ulp).numerator % 2 == 0


def cplus(a, b):
    return (a[0] + b[0], a[1] + b[1])


def cminus(a, b):
    return (a[0] - b[0], a[1] - b[1])


def abs1(x):
    return abs(x[0]) + abs(x[1])


def amax(x):
    return max(abs(x[0]), abs(x[1]))


class Matrix:
    """N x N complex matrix with 1-based access."""

    def __init__(self, n, entries=None):
        self.n = n
        self.a = [[(0.0, 0.0)] * n for _ in range(n)] if entries is None else entries

    def __getitem__(self, ij):
        return self.a[ij[0] - 1][ij[1] - 1]

    def __setitem__(self, ij, value):
        self.a[ij[0] - 1][ij[1] - 1] = value

    def copy(self):
        return Matrix(self.n, [row[:] for row in self.a])


# --- rotations, norm, square root --------------------------------------

BIG = 2.0 ** 458
SMALL = 2.0 ** -458
TINY = 2.0 ** -969


def zlartg(f, g):
    """(c, s, r) with [c, s; -conj(s), c] [f; g] = [r; 0]."""
    scale = max(amax(f), amax(g))
    fs, gs, count = f, g, 0
    if scale >= BIG:
        while True:
            fs = (fs[0] * SMALL, fs[1] * SMALL)
            gs = (gs[0] * SMALL, gs[1] * SMALL)
            scale *= SMALL
            count += 1
            if scale < BIG:
                break
    elif scale <= SMALL:
        if g[0] == 0 and g[1] == 0:
            return 1.0, (0.0, 0.0), f
        while True:
            fs = (fs[0] * BIG, fs[1] * BIG)
            gs = (gs[0] * BIG, gs[1] * BIG)
            scale *= BIG
            count -= 1
            if scale > SMALL:
                break
    f2 = fs[0] * fs[0] + fs[1] * fs[1]
    g2 = gs[0] * gs[0] + gs[1] * gs[1]
    if f2 <= max(g2, 1.0) * TINY:
        if f[0] == 0 and f[1] == 0:
            r = (hypot(g[0], g[1]), 0.0)
            dd = hypot(gs[0], gs[1])
            return 0.0, (gs[0] / dd, -gs[1] / dd), r
        f2s = hypot(fs[0], fs[1])
        g2s = math.sqrt(g2)
        c = f2s / g2s
        if amax(f) > 1:
            dd = hypot(f[0], f[1])
            ff = (f[0] / dd, f[1] / dd)
        else:
            dr, di = BIG * f[0], BIG * f[1]
            dd = hypot(dr, di)
            ff = (dr / dd, di / dd)
        u = (gs[0] / g2s, -gs[1] / g2s)
        s = (u[0] * ff[0] - u[1] * ff[1], u[0] * ff[1] + u[1] * ff[0])
        r = ((s[0] * g[0] - s[1] * g[1]) + f[0] * c, (g[0] * s[1] + g[1] * s[0]) + c * f[1])
        return c, s, r
    f2s = math.sqrt(g2 / f2 + 1.0)
    r = (f2s * fs[0], f2s * fs[1])
    c = 1.0 / f2s
    dd = f2 + g2
    s = (gs[0] * (r[0] / dd) + gs[1] * (r[1] / dd), gs[0] * (r[1] / dd) - gs[1] * (r[0] / dd))
    while count > 0:
        r = (r[0] * BIG, r[1] * BIG)
        count -= 1
    while count < 0:
        r = (r[0] * SMALL, r[1] * SMALL)
        count += 1
    return c, s, r


def rotate(c, s, x, y):
    xn = (c * x[0] + (s[0] * y[0] - s[1] * y[1]), c * x[1] + (s[0] * y[1] + s[1] * y[0]))
    yn = (c * y[0] - (s[0] * x[0] + s[1] * x[1]), c * y[1] - (s[0] * x[1] - s[1] * x[0]))
    return xn, yn


def zrot_rows(H, c, s, x, y, first, last):
    for k in range(first, last + 1):
        H[x, k], H[y, k] = rotate(c, s, H[x, k], H[y, k])


def zrot_cols(H, c, s, x, y, first, last):
    for k in range(first, last + 1):
        H[k, x], H[k, y] = rotate(c, s, H[k, x], H[k, y])


def zlanhs(H, ilo, ihi):
    scale, ssq, first = 0.0, 0.0, True
    for j in range(ilo, ihi + 1):
        for i in range(ilo, min(ihi, j + 1) + 1):
            for part in H[i, j]:
                if part != 0:
                    a = abs(part)
                    if first:
                        ssq, scale, first = 1.0, a, False
                    elif scale < a:
                        ssq = (scale / a * ssq) * (scale / a) + 1.0
                        scale = a
                    else:
                        ssq = ssq + (a / scale) ** 2
    return scale * math.sqrt(ssq)


def csqrt(x):
    if x[1] == 0:
        return (0.0, math.sqrt(abs(x[0]))) if x[0] < 0 else (math.sqrt(x[0]), 0.0)
    if x[0] == 0:
        if x[1] < 0:
            y = math.sqrt(x[1] / -2.0)
            return (y, -y)
        y = math.sqrt(x[1] / 2.0)
        return (y, y)
    ar, ai = abs(x[0]), abs(x[1])
    limit = 1.7976931348623157e308 / 4
    if ar > limit or ai > limit:
        ar2 = ar * 0.5
        h = hypot(ar2, ai * 0.5)
        yr = math.sqrt(ar2 / h + 1.0) * math.sqrt(h) if h > ar2 else math.sqrt(h) * 1.4142135623730951
    else:
        yr = math.sqrt((hypot(ar, ai) + ar) * 0.5)
    if x[0] > 0:
        return (yr, (x[1] / yr) * 0.5)
    yi = -yr if x[1] < 0 else yr
    return ((x[1] / yi) * 0.5, yi)


# --- the QZ iteration ---------------------------------------------------

def zhgeqz(H, ilo, ihi, passes_per_row=30):
    """(alpha, beta, info) of the Hessenberg pair (H, I)."""
    H = H.copy()
    n = H.n
    alpha = [(0.0, 0.0)] * n
    beta = [(1.0, 0.0)] * n
    anorm = zlanhs(H, ilo, ihi) if ihi >= ilo else 0.0
    atol = 2.0 ** -52 * anorm if 2.0 ** -52 * anorm > 2.0 ** -1022 else 2.0 ** -1022
    ascale = 1.0 / anorm if anorm > 2.0 ** -1022 else 1.0 / 2.0 ** -1022
    for j in range(ihi + 1, n + 1):
        alpha[j - 1] = H[j, j]
    if ihi >= ilo:
        ilast, ifirst, ifrstm, iiter = ihi, ilo, ilo, 0
        eshift, ts = (0.0, 0.0), (0.0, 0.0)
        finished = False
        for jiter in range(1, passes_per_row * (ihi - ilo + 1) + 1):
            deflate = ilast == ilo
            if not deflate and abs1(H[ilast, ilast - 1]) <= atol:
                H[ilast, ilast - 1] = (0.0, 0.0)
                deflate = True
            if deflate:
                alpha[ilast - 1] = H[ilast, ilast]
                ilast -= 1
                if ilast < ilo:
                    finished = True
                    break
                iiter, eshift = 0, (0.0, 0.0)
                if ifrstm > ilast:
                    ifrstm = ilo
                continue
            for j in range(ilast - 1, ilo - 1, -1):
                if j == ilo:
                    ifirst = j
                    break
                if abs1(H[j, j - 1]) <= atol:
                    H[j, j - 1] = (0.0, 0.0)
                    ifirst = j
                    break
            ifrstm = ifirst
            iiter += 1
            if iiter % 10 != 0:
                m, l = ilast - 1, ilast
                t = ((H[m, m][0] - H[l, l][0]) / 2, (H[m, m][1] - H[l, l][1]) / 2)
                a, b = H[l, m], H[m, l]
                d = csqrt(((t[0] * t[0] - t[1] * t[1]) + (a[0] * b[0] - a[1] * b[1]),
                           2 * (t[0] * t[1]) + (a[1] * b[0] + a[0] * b[1])))
                sa = cminus(H[m, m], cminus(t, d))
                sb = cminus(H[m, m], cplus(t, d))
                da, db = cminus(sa, H[l, l]), cminus(sb, H[l, l])
                if hypot(*da) <= hypot(*db):
                    shift, ts = sa, cminus(t, d)
                else:
                    shift, ts = sb, cplus(t, d)
            else:
                eshift = cplus(eshift, H[ilast, ilast - 1])
                shift = eshift
            istart = None
            for j in range(ilast - 1, ifirst, -1):
                ctemp = cminus(H[j, j], shift)
                temp = abs1(ctemp) * ascale
                temp2 = abs1(H[j + 1, j]) * ascale
                tempr = max(temp, temp2)
                if tempr < 1 and tempr != 0:
                    temp, temp2 = temp / tempr, temp2 / tempr
                if abs1(H[j, j - 1]) * temp2 <= atol * temp:
                    istart = j
                    break
            if istart is None:
                istart = ifirst
                ctemp = ts if ifirst == ilast - 1 else cminus(H[ifirst, ifirst], shift)
            c, s, _ = zlartg(ctemp, H[istart + 1, istart])
            for j in range(istart, ilast):
                if j > istart:
                    c, s, r = zlartg(H[j, j - 1], H[j + 1, j - 1])
                    H[j, j - 1] = r
                    H[j + 1, j - 1] = (0.0, 0.0)
                zrot_rows(H, c, s, j, j + 1, j, ilast)
                s = (-s[0], -s[1])
                zrot_cols(H, c, s, j + 1, j, ifrstm, min(j + 2, ilast))
        if not finished:
            for k in range(ilast):
                alpha[k] = beta[k] = (NAN, 0.0)
            return alpha, beta, ilast
    for j in range(1, ilo):
        alpha[j - 1] = H[j, j]
    return alpha, beta, 0


# --- the eigenvalue driver ----------------------------------------------

def zlangem(H):
    anrm = 0.0
    for j in range(1, H.n + 1):
        for i in range(1, H.n + 1):
            modulus = hypot(*H[i, j])
            if math.isnan(modulus):
                return NAN
            if modulus > anrm:
                anrm = modulus
    return anrm


def zlascl(cfrom, cto, values):
    cfromc, ctoc = cfrom, cto
    while True:
        cfrom1 = cfromc * 2.0 ** -969
        cto1 = ctoc / 2.0 ** 969
        if cfrom1 > ctoc and ctoc != 0:
            mul, cfromc, done = 2.0 ** -969, cfrom1, False
        elif cto1 > cfromc:
            mul, ctoc, done = 2.0 ** 969, cto1, False
        else:
            mul, done = ctoc / cfromc, True
        values = [(x[0] * mul, x[1] * mul) for x in values]
        if done:
            return values


def counts(H, i, j):
    return i == j or H[i, j][0] != 0 or H[i, j][1] != 0


def zggbal(H):
    n = H.n
    ilo, ihi = 1, n
    if n <= 1:
        return 1, 1

    def swap_rows(a, b, first, last):
        for k in range(first, last + 1):
            H[a, k], H[b, k] = H[b, k], H[a, k]

    def swap_cols(a, b, first, last):
        for k in range(first, last + 1):
            H[k, a], H[k, b] = H[k, b], H[k, a]

    while True:
        found = None
        for i in range(ihi, 0, -1):
            nonzero = [j for j in range(1, ihi + 1) if counts(H, i, j)]
            if len(nonzero) == 1:
                found = (i, nonzero[0])
                break
        if found is None:
            break
        i, j = found
        if i != ihi:
            swap_rows(i, ihi, 1, n)
        if j != ihi:
            swap_cols(j, ihi, 1, ihi)
        ihi -= 1
        if ihi == 1:
            return ilo, ihi
    while True:
        found = None
        for j in range(ilo, ihi + 1):
            nonzero = [i for i in range(ilo, ihi + 1) if counts(H, i, j)]
            if len(nonzero) == 1:
                found = (nonzero[0], j)
                break
        if found is None:
            return ilo, ihi
        i, j = found
        if i != ilo:
            swap_rows(i, ilo, ilo, n)
        if j != ilo:
            swap_cols(j, ilo, 1, ihi)
        ilo += 1
        if ilo == ihi:
            return ilo, ihi


def zgghrd(ilo, ihi, H):
    for jcol in range(ilo, ihi - 1):
        for jrow in range(ihi, jcol + 1, -1):
            c, s, r = zlartg(H[jrow - 1, jcol], H[jrow, jcol])
            H[jrow - 1, jcol] = r
            H[jrow, jcol] = (0.0, 0.0)
            zrot_rows(H, c, s, jrow - 1, jrow, jcol + 1, ihi)
            s = (-s[0], -s[1])
            zrot_cols(H, c, s, jrow, jrow - 1, ilo, ihi)


def zggev(A, passes_per_row=30):
    H = A.copy()
    n = H.n
    anrm = zlangem(H)
    if math.isinf(anrm) or math.isnan(anrm):
        return [(NAN, 0.0)] * n, [(NAN, 0.0)] * n, 0
    scaled, anrmto = False, anrm
    if 0 < anrm < 2.0 ** -459:
        scaled, anrmto = True, 2.0 ** -459
    elif anrm > 2.0 ** 459:
        scaled, anrmto = True, 2.0 ** 459
    if scaled:
        flat = zlascl(anrm, anrmto, [x for row in H.a for x in row])
        H.a = [flat[k * n:(k + 1) * n] for k in range(n)]
    ilo, ihi = zggbal(H)
    if n > 1 and ihi >= ilo + 2:
        zgghrd(ilo, ihi, H)
    alpha, beta, info = zhgeqz(H, ilo, ihi, passes_per_row)
    if info == 0 and scaled:
        alpha = zlascl(anrmto, anrm, alpha)
    return alpha, beta, info


def div(x, y):
    if y[1] == 0:
        if x[1] == 0:
            return (x[0] / y[0], 0.0)
        if x[0] == 0:
            return (0.0, x[1] / y[0])
        return (x[0] / y[0], x[1] / y[0])
    if y[0] == 0:
        if x[0] == 0:
            return (x[1] / y[1], 0.0)
        if x[1] == 0:
            return (0.0, -(x[0] / y[1]))
        return (x[1] / y[1], -(x[0] / y[1]))
    if abs(y[0]) > abs(y[1]):
        s = y[1] / y[0]
        d = y[0] + s * y[1]
        return ((x[0] + s * x[1]) / d, (x[1] - s * x[0]) / d)
    if abs(y[0]) == abs(y[1]):
        a = 0.5 if y[0] > 0 else -0.5
        b = 0.5 if y[1] > 0 else -0.5
        return ((x[0] * a + x[1] * b) / abs(y[0]), (x[1] * a - x[0] * b) / abs(y[0]))
    s = y[0] / y[1]
    d = y[1] + s * y[0]
    return ((s * x[0] + x[1]) / d, (s * x[1] - x[0]) / d)


def eig(A, passes_per_row=30):
    """(eigenvalues, warned)."""
    alpha, beta, info = zggev(A, passes_per_row)
    return [div(a, b) for a, b in zip(alpha, beta)], info != 0


# --- polynomial roots ---------------------------------------------------

# Companion matrices whose Frobenius norm reaches 2^50 have their variable
# scaled by 2^k first: at about 2^52 every subdiagonal one would count as
# negligible before the first sweep.
SCALING_THRESHOLD_SQUARED = 2.0 ** 100


def exponent(x):
    """floor(log2 |x|) of a finite nonzero double."""
    return math.frexp(x)[1] - 1


def variable_scaling(q):
    """The k of z = 2^k w for the monic polynomial with ratios q, or 0."""
    d = len(q)
    square = float(d - 1)
    for x in q:
        square = square + x * x
    if square < SCALING_THRESHOLD_SQUARED:
        return 0
    k = None
    binomial = 1.0
    for i in range(1, d + 1):
        binomial = binomial * float(d - i + 1) / float(i)
        if q[i - 1] != 0:
            b = 1023 if math.isinf(binomial) else exponent(binomial)
            estimate = (exponent(q[i - 1]) - b) // i
            k = estimate if k is None else max(k, estimate)
    return k if k is not None and k > 0 else 0


def companion(q):
    d = len(q)
    A = Matrix(d)
    for k in range(1, d + 1):
        A[1, k] = (-q[k - 1], 0.0)
        if k < d:
            A[k + 1, k] = (1.0, 0.0)
    return A


def roots(c, passes_per_row=30):
    """(roots, warned) of the row c, highest power first."""
    n = len(c)
    if any(math.isinf(x) or math.isnan(x) for x in c):
        raise ValueError("MATLAB:roots:NonFiniteInput")
    k1 = 1
    while k1 <= n and c[k1 - 1] == 0:
        k1 += 1
    k2 = n
    while k2 >= k1 and c[k2 - 1] == 0:
        k2 -= 1
    nz = n - k2
    if k1 >= k2:
        return [(0.0, 0.0)] * nz, False
    d = k2 - k1
    while d > 0:
        q = []
        overflowed = False
        for j in range(1, d + 1):
            q.append(c[k1 + j - 1] / c[k1 - 1])
            if math.isinf(abs(q[-1])):
                overflowed = True
                break
        if not overflowed:
            break
        k1, d = k1 + 1, d - 1
    if d < 1:
        return [(0.0, 0.0)] * nz, False
    k = variable_scaling(q)
    if k:
        q = [math.ldexp(x, -k * i) for i, x in enumerate(q, 1)]
    e, warned = eig(companion(q), passes_per_row)
    if k:
        e = [(math.ldexp(x[0], k), math.ldexp(x[1], k)) for x in e]
    return [(0.0, 0.0)] * nz + e, warned


# --- the root-modulus kernels -------------------------------------------

def max_ignoring_nan(x):
    mx, start = x[0], 0
    if math.isnan(mx):
        for j in range(1, len(x)):
            if not math.isnan(x[j]):
                mx, start = x[j], j
                break
    for j in range(start + 1, len(x)):
        if x[j] > mx:
            mx = x[j]
    return mx


def period_max_modulus(b, passes_per_row=30):
    r, warned = roots([1.0] + [-x for x in b], passes_per_row)
    return max_ignoring_nan([hypot(*z) for z in r]), warned


def orvane(parvec, p, passes_per_row=30):
    """(largest modulus, warnings) for a whole-number p >= 1 dividing n."""
    periods = [parvec[i:i + p] for i in range(0, len(parvec), p)]
    results = [period_max_modulus(b, passes_per_row) for b in periods]
    return max_ignoring_nan([m for m, _ in results]), sum(w for _, w in results)


def orvanen(parvec, p, passes_per_row=30):
    """(verdict, warnings), the walk ending at the first period outside."""
    warnings = 0
    for i in range(0, len(parvec), p):
        mx, warned = period_max_modulus(parvec[i:i + p], passes_per_row)
        warnings += warned
        if mx >= 1.0:
            return 0.0, warnings
    return 1.0, warnings
