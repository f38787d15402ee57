%TILMARN_MEX  Impulse response (moving average) weights from companion products.
%
%   [Xbeta, B, betamat] = TILMARN_MEX(phimat, ephimat, M, horizon) takes the
%   lag coefficients of an autoregression whose coefficients change from
%   period to period, one row per period: phimat holds the T sample periods
%   (row t = phi_1(t) ... phi_s(t)), ephimat the E periods after the sample.
%
%   For every period i = 1 .. T+horizon the companion matrix of row i,
%     F_0 = [phi_1(i) phi_2(i) ... phi_s(i); eye(s-1) zeros(s-1,1)],
%   is multiplied on the left by the companion matrices of the next M
%   periods, F_j = Phi(i+j) * F_(j-1), and the weights of period i are
%     beta = [1, F_0(1,1), F_1(1,1), ..., F_M(1,1), 0, ..., 0]
%   (T+1 entries): the response after m periods of a shock in period i,
%   with the coefficients the economy has in the periods that follow.
%   With equal rows beta(m+1) is the weight psi_m of 1/(1 - phi_1 L - ...
%   - phi_s L^s). There is no early stop: every period forms all M
%   products. Products of order 2 and more are computed by the BLAS dgemm.
%
%   Time runs down phimat and ephimat (row 1 is the first period; ephimat's
%   row 1 is period T+1, the first after the sample), along the rows and
%   columns of Xbeta and B (1 is the first period), down betamat (row k is
%   period T+k) and along each beta: entry m+1 is the response m periods
%   after the shock, computed with the coefficients of periods i+1 .. i+m.
%
%   Arguments
%     phimat   real double matrix, T-by-s (s >= 1 lags)
%     ephimat  real double matrix, E-by-s, the periods after the sample;
%              E >= horizon + max(M, 0)
%     M        real double scalar, products per period, a whole number
%              from -1 to T-1
%     horizon  real double scalar, periods after the sample, a whole
%              number >= 0 (T >= 1 when horizon >= 1)
%
%   Outputs
%     Xbeta    T-by-T, row i: Xbeta(i,c) = beta(T+1-i+c) of period i for
%              c <= i, zero to the right of the diagonal
%     B        T-by-T, unit upper triangular, row i: B(i,c) = beta(c-i+1)
%              of period i for c > i, zero to the left of the diagonal
%     betamat  horizon-by-(M+1), row k: beta(1 .. M+1) of period T+k
%   All three are computed whatever the number of outputs requested.
%
%   Counts that give rounded results instead of an error: M is used as
%   M + 1 - 1 in double arithmetic, so an M whose M + 1 rounds to a whole
%   number passes as that number less 1 (M = 1e-320 acts as M = 0).
%
%   Errors: the identifier, then the first line of the message, in which N,
%   K and the like (letters that name no argument) stand for the values of
%   the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     Coder:MATLAB:pmaxsize
%       phimat has T rows: the T-by-T outputs Xbeta and B would exceed
%       2147483647 elements (size(phimat, 1) may be at most 46340).
%     EMLRT:runTime:NegativeValue
%       horizon = H must be a whole number of 0 or more.
%       M = J must be -1 or more: betamat has M + 1 = C columns.
%       phimat has no columns: every period needs at least one coefficient
%       (size(phimat, 2) = 0).
%     EMLRT:runTime:NonIntegerValue
%       horizon = H must be a whole number.
%       M = J must be a whole number: betamat has M + 1 = C columns.
%     EMLRT:runTime:SizeMismatch
%       phimat has S columns but ephimat has S2: both hold one period's
%       coefficients per row, so their column counts must agree.
%     EMLRT:runTime:IndexOutOfBounds
%       ephimat is too short: size(ephimat, 1) = E, fewer than the R rows
%       that horizon = H and M = J need (horizon, plus M when M >= 1); row K
%       of [phimat; ephimat] lies beyond its L rows.
%       phimat has no rows: the out-of-sample weights of horizon = H periods
%       need at least one in-sample period.
%       M = J must be smaller than the T rows of phimat: a period's weight
%       row holds only size(phimat, 1) + 1 = W weights.
%     EMLRT:runTime:SizeOverflow
%       horizon = H is larger than the largest extent 2147483647.
%       M = J gives betamat M + 1 columns, more than the largest extent
%       2147483647.
%       phimat and ephimat have T + E rows together, more than the largest
%       extent 2147483647.
%       size(phimat, 1) + horizon = T + H periods, more than the largest
%       count 2147483647.
%       (s >= 46342: the size error of growing the identity of size s - 1)
%       phimat has T rows: the T-by-T outputs Xbeta and B grow by doubling
%       their storage from 16 elements, which passes 2147483647 elements
%       once T passes 32768 (size(phimat, 1) may be at most 32768).
%       Growing betamat to N elements needs a capacity of C, above the
%       maximum of 2147483647. (horizon*(M+1) > 2^30: its storage grows by
%       doubling.)
%     Coder:toolbox:int_forloop_overflow
%       size(phimat, 1) + horizon = T + H periods: the period loop's 32-bit
%       counter cannot reach 2147483647, so size(phimat, 1) + horizon may be
%       at most 2147483646.
%     EMLRT:runTime:OutOfMemory
%       phimat has T rows: the T-by-T outputs Xbeta and B do not fit in the
%       memory this process can obtain. (The next line says what the call
%       needs and what is left: each output's storage, 8 bytes times T^2
%       rounded up to a power of two, and in Octave a copy of each output
%       asked for, 8*T^2 bytes.)
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%     EMLRT:runTime:WrongNumberOfInputs
%       tilmarn_mex takes exactly 4 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tilmarn_mex returns fewer outputs than were
%       requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double scalar; it is a 1-by-2 double array.
%       Argument 'X' has N rows, more than the largest extent 2147483647.
%
%   Example
%     [Xbeta, B, betamat] = tilmarn_mex([0.5; 0.4; 0.3], [0.2; 0.1; 0.05], 2, 1)
%     % Xbeta = [0.06 0 0; 0.12 0.024 0; 0.3 0.06 0.006]
%     % B = [1 0.5 0.2; 0 1 0.4; 0 0 1],  betamat = [1 0.2 0.02]
%
%   See also TILMAR_MEX, ORVANE_MEX, ORVANEN_MEX, VENDRIK_MEX.

%!demo
%! % Three periods of an AR(1) and one period after the sample: B holds
%! % the weights within the sample, betamat those reaching past its end.
%! [Xbeta, B, betamat] = tilmarn_mex([0.5; 0.4; 0.3], [0.2; 0.1; 0.05], 2, 1)

%!test
%! % The example.
%! [Xbeta, B, betamat] = tilmarn_mex ([0.5; 0.4; 0.3], [0.2; 0.1; 0.05], 2, 1);
%! assert (Xbeta, [0.06 0 0; 0.12 0.024 0; 0.3 0.06 0.006], 4 * eps);
%! assert (B, [1 0.5 0.2; 0 1 0.4; 0 0 1], 4 * eps);
%! assert (betamat, [1 0.2 0.02], 4 * eps);
