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
%   Arguments
%     parvec  real double column, T*p-by-1
%     p       real double scalar, the lag order (a positive integer)
%
%   Output
%     m       real double scalar, max over t of max(abs(roots of period t))
%
%   Errors (identifier: when)
%     Coder:toolbox:eml_min_or_max_varDimZero   no period (parvec empty) or
%                                     p < 1 (a period without coefficients)
%     EMLRT:runTime:NonIntegerValue   numel(parvec)/p is not a whole number
%                                     (a partial block, p = 0), or p is not
%                                     a whole number
%     EMLRT:runTime:NegativeValue     numel(parvec)/p < 0 or NaN (p < 0,
%                                     p = NaN)
%     MATLAB:roots:NonFiniteInput     a coefficient is Inf or NaN
%     EMLRT:runTime:InvalidArgument   an argument is not real double of the
%                                     right shape
%     EMLRT:runTime:WrongNumberOfInputs, EMLRT:runTime:TooManyOutputArguments
%
%   Example
%     m = orvane_mex([0.5; 0; 0.3; 0.18], 2)
%     % periods z^2 - 0.5 z (roots 0.5, 0) and z^2 - 0.3 z - 0.18
%     % (roots 0.6, -0.3): m = 0.6 up to rounding
%
%   See also ORVANEN_MEX, TILMAR_MEX, TILMARN_MEX, ROOTS, EIG.
