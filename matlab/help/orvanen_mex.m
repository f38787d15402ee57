%ORVANEN_MEX  Stability check: 1 if a time-varying AR is stable in every period.
%
%   ok = ORVANEN_MEX(parvec, p) takes the lag coefficients of an
%   autoregression whose coefficients change from period to period, stacked
%   as T consecutive blocks of p coefficients (period t holds
%   parvec((t-1)*p+1 : t*p) = b_1 ... b_p), and returns 1 when in every
%   period all roots of the characteristic polynomial
%       z^p - b_1 z^(p-1) - ... - b_p
%   lie strictly inside the unit circle (the process is stable throughout),
%   and 0 as soon as one period has a root of modulus 1 or more. It stops
%   at that period, so later periods are not even read; a unit root gives 0.
%
%   Time runs down parvec: the first block is the first period, and the
%   periods are examined in that order.
%
%   The roots are found as in ORVANE_MEX, whose help says how accurate
%   they are; a period whose companion matrix reaches the norm 2^50 is
%   solved in a power-of-two multiple of the variable, and its scaled-back
%   root moduli are compared with 1. Should the eigenvalue iteration
%   fail for a period, the warning MATLAB:eig:NoConvergence is issued and
%   the roots it did not find are skipped; a period without any found root
%   counts as stable.
%
%   Arguments
%     parvec  real double column, T*p-by-1
%     p       real double scalar, the lag order (a positive integer)
%
%   Output
%     ok      real double scalar, 1 or 0
%
%   Errors: the identifier, then the first line of the message, in which N,
%   P and the like stand for the values of the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     EMLRT:runTime:IndexOutOfBounds
%       parvec has N elements and ran out at parvec(K) before a period had a
%       root of modulus 1 or more: numel(parvec) must be a whole number of
%       periods of p = P coefficients.
%     EMLRT:runTime:NonIntegerValue
%       p = P must be a whole number: a period's coefficients would start at
%       the fractional position X of parvec.
%     EMLRT:runTime:SizeMismatch
%       parvec has 1 element, too few for a period of p = P coefficients.
%     Coder:toolbox:eml_min_or_max_varDimZero
%       There are no roots to take the largest modulus of: parvec has N
%       elements and p = P, so there is no period or a period has no
%       coefficient; p must be a whole number of at least 1 and parvec must
%       hold at least one period.
%     MATLAB:roots:NonFiniteInput
%       parvec holds Inf or NaN among the coefficients of a period: every
%       coefficient must be finite.
%     EMLRT:runTime:SizeOverflow
%       A period of parvec has p = P coefficients: its polynomial's companion
%       matrix, one row and column per root, grows by doubling its storage
%       from 16 elements, which passes 2147483647 elements beyond 32768
%       roots (a period's polynomial may have at most 32768 roots after its
%       leading and trailing zeros).
%       (p >= 2^31: a period would have more coefficients than an array
%       holds; the message is the size error of the array's growth)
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
%       orvanen_mex takes exactly 2 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: orvanen_mex returns fewer outputs than were
%       requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double column; it is a 2-by-2 double array.
%
%   Example
%     ok = orvanen_mex([0.5; 0; 0.3; 0.18], 2)    % 1: roots 0.5, 0, 0.6, -0.3
%     ok = orvanen_mex([0.5; 1.0; 0.3], 1)        % 0: period 2 has the root 1
%
%   See also ORVANE_MEX, TILMAR_MEX, TILMARN_MEX, ROOTS, EIG.

%!demo
%! % Stable in every period, then one period on the unit circle.
%! ok = orvanen_mex([0.5; 0; 0.3; 0.18], 2)
%! ok = orvanen_mex([0.5; 1.0; 0.3], 1)

%!test
%! % The example: stable in both periods, then a unit root in period 2.
%! assert (orvanen_mex ([0.5; 0; 0.3; 0.18], 2), 1);
%! assert (orvanen_mex ([0.5; 1.0; 0.3], 1), 0);
%!test
%! % A root just inside the unit circle is stable, one just outside is not.
%! assert (orvanen_mex (1 - eps, 1), 1);
%! assert (orvanen_mex (-(1 + eps), 1), 0);
%!error id=MATLAB:roots:NonFiniteInput orvanen_mex ([0.5; Inf], 1)
