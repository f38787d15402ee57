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
%   Errors (identifier: when)
%     Coder:MATLAB:NonIntegerInput    numel(phivec)/s is not a whole number
%                                     (s = 0, s = NaN, a partial block)
%     Coder:MATLAB:pmaxsize           T > 46340 (T*T elements do not fit)
%     EMLRT:runTime:SizeOverflow      32768 < T <= 46340: an output's
%                                     storage grows by doubling and would
%                                     need more than 2147483647 elements,
%                                     so T <= 32768 in practice
%     EMLRT:runTime:OutOfMemory       both outputs (16*T^2 bytes, twice
%                                     that while Octave takes them) need
%                                     more memory than the process can get
%     EMLRT:runTime:NegativeValue     T < 0 (s < 0)
%     EMLRT:runTime:NonIntegerValue   s is not a whole number
%     EMLRT:runTime:InvalidArgument   an argument is not real double of the
%                                     right shape
%     EMLRT:runTime:WrongNumberOfInputs, EMLRT:runTime:TooManyOutputArguments
%
%   Example
%     [Xbeta, B] = tilmar_mex([0.5; 0.5], 1)
%     % Xbeta = [0.25 0; 0.5 0.25],  B = [1 0.5; 0 1]
%
%   See also TILMARN_MEX, ORVANE_MEX, ORVANEN_MEX, VENDRIK_MEX, FILTER.
