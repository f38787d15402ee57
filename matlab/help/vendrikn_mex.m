%VENDRIKN_MEX  Forecast path of a time-varying AR, with full-length weights.
%
%   forecasts = VENDRIKN_MEX(postphi, postfhi, eplus, horizon, ystar)
%   simulates one path of horizon steps exactly as VENDRIK_MEX does, except
%   that the moving-average weights of every step are kept up to lag T, the
%   length of ystar, instead of the length of eplus. Every step therefore
%   pairs the weights psi_0 .. psi_(T-s) with the shocks eplus(s .. T), and
%   eplus must hold exactly as many values as ystar. With
%   numel(eplus) = numel(ystar) the result equals that of VENDRIK_MEX bit
%   for bit.
%
%   The path starts with the last nf values of ystar (nf = columns of
%   postfhi). At step s the lag polynomial 1 - phi_1 L - ... - phi_na L^na,
%   phi = postphi(s,:), is inverted into the weights psi_0 = 1, psi_1, ...,
%   psi_i = phi_1 psi_(i-1) + ... + phi_na psi_(i-na), stopping early (the
%   later weights exactly 0) once the mean absolute value of the last 16
%   weights is below 1e-10. The step's value is
%     psi_0 eplus(s) + ... + psi_(T-s) eplus(T)
%       + postfhi(s,1) y(t-1) + ... + postfhi(s,nf) y(t-nf),
%   both sums formed from left to right.
%
%   Time runs as in VENDRIK_MEX: forward in ystar, postphi, postfhi and
%   forecasts, backwards in the shock sum (at step s, eplus(s+k) is the
%   shock k periods before the step's own, eplus(s)).
%
%   Arguments
%     postphi   real double matrix, at least horizon-by-na, na >= 1
%     postfhi   real double matrix, at least horizon-by-nf, nf >= 0
%     eplus     real double column, T-by-1 (shock values)
%     horizon   real double scalar, the number of steps (a whole number >= 0)
%     ystar     real double column, T-by-1, T >= max(nf, 1) when horizon >= 1
%
%   Output
%     forecasts 1-by-horizon, the simulated values of steps 1 .. horizon
%
%   Errors (identifier: when)
%     EMLRT:runTime:NegativeValue     nf + horizon is negative or NaN
%     EMLRT:runTime:NonIntegerValue   nf + horizon is not a whole number
%     EMLRT:runTime:IndexOutOfBounds  ystar is shorter than nf; horizon < 0;
%                                     postphi or postfhi has fewer than
%                                     horizon rows; postphi has no columns;
%                                     ystar is empty while horizon >= 1
%     EMLRT:runTime:SizeMismatch      numel(eplus) differs from numel(ystar),
%                                     or both are 1 and horizon >= 2
%     EMLRT:runTime:SizeOverflow      a length exceeds 2147483647 elements
%     EMLRT:runTime:InvalidArgument   an argument is not real double of the
%                                     right shape
%     EMLRT:runTime:WrongNumberOfInputs, EMLRT:runTime:TooManyOutputArguments
%
%   Example
%     forecasts = vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])
%     % forecasts = [3.25 3.125]
%
%   See also VENDRIK_MEX, TILMAR_MEX, TILMARN_MEX, ORVANEN_MEX, FILTER.
