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
%   The roots are found as in ORVANE_MEX. Should the eigenvalue iteration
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
%   Errors (identifier: when)
%     EMLRT:runTime:IndexOutOfBounds  the walk passes the end of parvec:
%                                     parvec is empty, or numel(parvec)/p is
%                                     not a whole number and no period
%                                     before the end was found unstable
%     EMLRT:runTime:NonIntegerValue   p is not a whole number
%     EMLRT:runTime:SizeMismatch      parvec has one element and p > 1
%     Coder:toolbox:eml_min_or_max_varDimZero   p < 1 or p = NaN (a period
%                                     without coefficients)
%     MATLAB:roots:NonFiniteInput     a coefficient is Inf or NaN
%     EMLRT:runTime:SizeOverflow      p >= 2^31 (more coefficients per period
%                                     than an array can hold)
%     EMLRT:runTime:InvalidArgument   an argument is not real double of the
%                                     right shape
%     EMLRT:runTime:WrongNumberOfInputs, EMLRT:runTime:TooManyOutputArguments
%
%   Example
%     ok = orvanen_mex([0.5; 0; 0.3; 0.18], 2)    % 1: roots 0.5, 0, 0.6, -0.3
%     ok = orvanen_mex([0.5; 1.0; 0.3], 1)        % 0: period 2 has the root 1
%
%   See also ORVANE_MEX, TILMAR_MEX, TILMARN_MEX, ROOTS, EIG.
