%TILMAR_MEX  Impulse response (moving average) weights of a time-varying AR.
%
%   [Xbeta, B] = TILMAR_MEX(phivec, s) takes the lag coefficients of an
%   autoregression whose coefficients change from period to period, stacked
%   as T consecutive blocks of s coefficients (period t holds
%   phivec((t-1)*s+1 : t*s) = phi_1 ... phi_s), and returns two T-by-T
%   matrices of moving-average weights.
%
%   For every period t the lag polynomial 1 - phi_1 L - ... - phi_s L^s is
%   inverted into the weights psi_0 = 1, psi_1, psi_2, ... of its power
%   series, psi_m = phi_1 psi_(m-1) + ... + phi_s psi_(m-s). The expansion
%   stops early, leaving the later weights exactly 0, once the mean absolute
%   value of the last 16 weights is below 1e-10.
%
%   Time runs down phivec (the first block is the first period) and along
%   the rows and columns of both outputs (row and column 1 are the first
%   period). Row t of B holds period t's weights at lags 0, 1, 2, ... from
%   the diagonal to the right; row t of Xbeta holds the same weights at lags
%   T-t+1 .. T, in that order.
%
%   Arguments
%     phivec  real double column, T*s-by-1 (may be empty)
%     s       real double scalar, the lag order (a positive integer)
%
%   Outputs
%     Xbeta   T-by-T, row t: trailing weights, Xbeta(t,c) = psi_(T-t+c) for
%             c <= t, zero to the right of the diagonal
%     B       T-by-T, unit upper triangular, row t: B(t,c) = psi_(c-t) for
%             c >= t, zero to the left of the diagonal
%
%   Counts that give empty results instead of an error: an empty phivec,
%   with any s, and s = Inf, with any phivec, both give T = numel(phivec) / s
%   = 0 periods and return two 0-by-0 matrices.
%
%   Errors: the identifier, then the first line of the message, in which N,
%   P and the like stand for the values of the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     Coder:MATLAB:NonIntegerInput
%       phivec has N elements, not a whole number of periods of s = S: the
%       number of periods numel(phivec) / s = T must be a whole number.
%     Coder:MATLAB:pmaxsize
%       phivec has N elements in periods of s = S, so T = T periods: the
%       T-by-T outputs Xbeta and B would exceed 2147483647 elements (T may be
%       at most 46340).
%     EMLRT:runTime:NegativeValue
%       s = S must be positive: with N elements in phivec it gives T = T
%       periods.
%     EMLRT:runTime:NonIntegerValue
%       s = S must be a whole number: each period's weight row would have
%       s + numel(phivec) / s = L positions.
%     EMLRT:runTime:SizeMismatch
%       s = S must be a whole number: with the 1 element of phivec it gives
%       T = T periods, each a block of floor(s - 1) + 1 = 0 coefficients.
%     EMLRT:runTime:SizeOverflow
%       s = S and T = T periods give weight rows of s + T positions, more than
%       the largest extent 2147483647: s must be smaller.
%       phivec has N elements in periods of s = S, so T = T periods: the
%       T-by-T outputs Xbeta and B grow by doubling their storage from 16
%       elements, which passes 2147483647 elements once T passes 32768 (T
%       may be at most 32768).
%     EMLRT:runTime:OutOfMemory
%       phivec has N elements in periods of s = S, so T = T periods: the
%       T-by-T outputs Xbeta and B do not fit in the memory this process can
%       obtain. (The next line says what the call needs and what is left:
%       each output's storage, 8 bytes times T^2 rounded up to a power of
%       two, and in Octave a copy of each output asked for, 8*T^2 bytes.)
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%     EMLRT:runTime:WrongNumberOfInputs
%       tilmar_mex takes exactly 2 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tilmar_mex returns fewer outputs than were
%       requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double column; it is a 2-by-2 double array.
%
%   Example
%     [Xbeta, B] = tilmar_mex([0.5; 0.5], 1)
%     % Xbeta = [0.25 0; 0.5 0.25],  B = [1 0.5; 0 1]
%
%   See also TILMARN_MEX, ORVANE_MEX, ORVANEN_MEX, VENDRIK_MEX, FILTER.

%!demo
%! % Moving-average weights of an AR(1) whose coefficient rises from 0.5
%! % to 0.9 over six periods: row t of B is period t's weights from lag 0.
%! [Xbeta, B] = tilmar_mex(linspace(0.5, 0.9, 6)', 1);
%! B

%!test
%! % The example.
%! [Xbeta, B] = tilmar_mex ([0.5; 0.5], 1);
%! assert (Xbeta, [0.25 0; 0.5 0.25]);
%! assert (B, [1 0.5; 0 1]);
%!test
%! % An AR(1) of 0.5 keeps psi_0 .. psi_46 and stops there.
%! [~, B] = tilmar_mex (0.5 * ones (60, 1), 1);
%! assert (B(1, 1:47), 0.5 .^ (0:46));
%! assert (all (B(1, 48:end) == 0));
%!error id=EMLRT:runTime:NonIntegerValue tilmar_mex ([1; 2; 3], 1.5)
%!error id=Coder:MATLAB:NonIntegerInput tilmar_mex ([1; 2; 3], 2)
