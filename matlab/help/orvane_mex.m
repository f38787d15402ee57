%ORVANE_MEX  Largest root modulus of a time-varying AR, a measure of stability.
%
%   m = ORVANE_MEX(parvec, p) takes the lag coefficients of an
%   autoregression whose coefficients change from period to period, stacked
%   as T consecutive blocks of p coefficients (period t holds
%   parvec((t-1)*p+1 : t*p) = b_1 ... b_p), and returns the largest modulus
%   of the roots of the periods' characteristic polynomials
%       z^p - b_1 z^(p-1) - ... - b_p,
%   taken over all periods. The process is stable in every period when m
%   is below 1; ORVANEN_MEX gives that verdict directly.
%
%   Time runs down parvec: the first block is the first period. The result
%   does not depend on the order of the periods.
%
%   The roots are the eigenvalues of each period's companion matrix, found
%   in a fixed order of operations, so the result is the same bit for bit
%   on every machine. Should the eigenvalue iteration fail for a period,
%   the warning MATLAB:eig:NoConvergence is issued, the roots it did not
%   find count as NaN and are skipped; m is NaN only if no root was found.
%
%   Accuracy
%     The companion matrix is not balanced, so the roots are as accurate
%     as that order of operations makes them:
%     - Ordinary coefficients (random draws with |b| < 1000) were never
%       off by more than 3.3e-12 relative in the largest modulus.
%     - Once the companion matrix's Frobenius norm reaches 2^50 (about
%       1.1e15: some |b_i| of that size), the iteration would take its
%       subdiagonal ones for negligible and return its diagonal. Such a
%       period is solved in the variable w = z / 2^k instead, with the
%       power of two 2^k near the size of its largest root, and the roots
%       are scaled back; this is exact but for coefficients that underflow
%       in w. Measured against 120-digit roots on 370 inputs for p = 2 to
%       12 with coefficients up to 1e300 (huge first, middle or last, or
%       mixed with tiny ones), the largest modulus was within 7.5e-11
%       relative (median 2e-16, 99 % within 7e-12; the worst cases have a
%       huge middle coefficient at p = 12), and the verdict never wrong.
%     - Below that norm, roots far from 1 lose accuracy at p >= 3:
%       [0; 0; 1e12] with p = 3 gives 13093.9 for 1e4, and a single last
%       coefficient of 2^49 with p = 3 is off by a factor of about 90; with
%       p = 12 and every root below 0.11 the largest modulus was off by up
%       to 5 %. Repeated or clustered roots near the unit circle are as
%       ill-conditioned here as for any solver. In none of these cases was
%       the side of the unit circle wrong.
%
%   Arguments
%     parvec  real double column, T*p-by-1
%     p       real double scalar, the lag order (a positive integer)
%
%   Output
%     m       real double scalar, max over t of max(abs(roots of period t))
%
%   Errors: the identifier, then the first line of the message, in which N,
%   P and the like stand for the values of the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     EMLRT:runTime:NonIntegerValue
%       parvec has N elements, not a whole number of periods of p = P: p
%       must be a positive whole number and numel(parvec) / p = T a whole
%       number of periods.
%       p = P must be a whole number: a period's coefficients would start at
%       the fractional position X of parvec.
%     EMLRT:runTime:NegativeValue
%       p = P must be a positive whole number: parvec has N elements, so
%       numel(parvec) / p = T periods.
%     Coder:toolbox:eml_min_or_max_varDimZero
%       There are no roots to take the largest modulus of: parvec has N
%       elements and p = P, so there is no period or a period has no
%       coefficient; p must be a whole number of at least 1 and parvec must
%       hold at least one period.
%     MATLAB:roots:NonFiniteInput
%       parvec holds Inf or NaN among the coefficients of a period: every
%       coefficient must be finite.
%     EMLRT:runTime:SizeMismatch
%       parvec has N element, too few for a period of p = P coefficients.
%       (parvec holds one element and p is a fraction 1/k.)
%     EMLRT:runTime:SizeOverflow
%       A period of parvec has p = P coefficients: its polynomial's companion
%       matrix, one row and column per root, grows by doubling its storage
%       from 16 elements, which passes 2147483647 elements beyond 32768
%       roots (a period's polynomial may have at most 32768 roots after its
%       leading and trailing zeros).
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with an array grown to N elements (storage for C),
%       the call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves R MB.
%       (Under MATLAB, which keeps no copy, without "and the host's copy of
%       its results". Or: need up to M MB of memory, but the process can
%       write only R MB more, bounded by the memory the system has available
%       or by the process's control group; or the host had no memory left
%       for a block.)
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%     EMLRT:runTime:WrongNumberOfInputs
%       orvane_mex takes exactly 2 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: orvane_mex returns fewer outputs than were
%       requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double column; it is a 2-by-2 double array.
%
%   Example
%     m = orvane_mex([0.5; 0; 0.3; 0.18], 2)
%     % periods z^2 - 0.5 z (roots 0.5, 0) and z^2 - 0.3 z - 0.18
%     % (roots 0.6, -0.3): m = 0.6 up to rounding
%
%   See also ORVANEN_MEX, TILMAR_MEX, TILMARN_MEX, ROOTS, EIG.

%!demo
%! % The largest root modulus of an AR(2) whose coefficients drift over
%! % 40 periods: it crosses the unit circle where phi_1 + phi_2 passes 1.
%! T = 40;
%! phi = [linspace(0.4, 0.9, T); linspace(0.2, 0.3, T)];
%! m = zeros(1, T);
%! for t = 1:T
%!   m(t) = orvane_mex(phi(:, t), 2);
%! end
%! by_period = [1:T; m];
%! disp(by_period(:, 1:8:end))
%! fprintf('largest over all periods: %.4f\n', orvane_mex(phi(:), 2));

%!test
%! % The example: roots 0.5, 0 and 0.6, -0.3.
%! assert (orvane_mex ([0.5; 0; 0.3; 0.18], 2), 0.6, 4 * eps);
%!test
%! % One period of an AR(1) is its coefficient's modulus; an explosive one too.
%! assert (orvane_mex (-0.75, 1), 0.75);
%! assert (orvane_mex ([0.5; 1.25], 1), 1.25);
%!error id=MATLAB:roots:NonFiniteInput orvane_mex ([0.5; NaN], 1)
%!error id=Coder:toolbox:eml_min_or_max_varDimZero orvane_mex (zeros (0, 1), 1)
