%TVVAR_IRF_EVOLVING_MEX  Impulse responses of a time-varying VAR along its coefficient path.
%
%   Phi = TVVAR_IRF_EVOLVING_MEX(A, p, H, S) takes the coefficients of a
%   VAR(p) in n variables whose coefficients change from period to period,
%   y_t = A_1(t) y_(t-1) + ... + A_p(t) y_(t-p) + u_t, for the T sample
%   periods and the H periods after them, and returns the responses at
%   t + h to a shock at date t with the coefficients the economy has in the
%   periods that follow: the top-left n-by-n block of the product of
%   companion matrices C_(t+h) ... C_(t+1), times the impact matrix S_t.
%   It is computed as
%     Phi_0 = S_t,  Phi_h = A_1(t+h) Phi_(h-1) + ... + A_m(t+h) Phi_(h-m),
%   m = min(h, p), h = 0 .. H, each element summing its products in a
%   fixed order (lag by lag, within a lag variable by variable), so results
%   are the same bits on every platform, and with constant coefficients
%   they are those of TVVAR_IRF_MEX. Date t's own coefficients do not enter
%   its responses (the shock at t reaches y_t through S_t alone), so A(:,
%   :, 1) is never read. Explosive coefficients give responses that grow to
%   Inf in long horizons: that is a result, not an error. Inf and NaN in A
%   or S are not errors either: they propagate as IEEE arithmetic makes
%   them (a NaN reaches every later response whose sum takes it in, and Inf
%   times 0 is NaN). Only the stability modules reject them.
%
%   Time runs along the third dimension of A (A(:, :, t) is period t's
%   [A_1 ... A_p]: periods 1 .. T are the sample, T+1 .. T+H the periods
%   after it) and of S, along the fourth of Phi (the sample dates) and along
%   the third of Phi (horizon h is Phi(:, :, h+1, t)).
%
%   Arguments
%     A   real double array, n-by-(n*p)-by-(T+H) (n >= 1 variables); an
%         n-by-(n*p*(T+H)) matrix with the periods side by side reads the
%         same
%     p   real double scalar, the lags, a whole number >= 1
%     H   real double scalar, the last horizon, a whole number from 0 to
%         size(A, 3)
%     S   real double, n-by-n (every date's impact matrix) or n-by-n-by-T
%         (date t's is S(:, :, t)); [] for none (S_t = I)
%
%   Output
%     Phi n-by-n-by-(H+1)-by-T, T = size(A, 3) - H: Phi(i, k, h+1, t) is
%         the response of variable i at t + h to shock k at date t
%
%   Errors: the identifier, then the first line of the message, in which N,
%   K and the like (letters that name no argument) stand for the values of
%   the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     tvvar:InvalidLagOrder
%       p = P must be a positive whole number: the number of lags of each
%       period.
%       p = P is too large: the number of lags of each period may be at
%       most 2147483647.
%     tvvar:InvalidLayout
%       A has no rows: it must hold one row per variable, A(:, :, t) = [A_1
%       ... A_p] for period t.
%       A is N-by-C-by-T: with n = N variables and p = P lags each period
%       A(:, :, t) must have n*p columns.
%       A has N rows and C columns, not a whole number of periods of n*p
%       columns (n = N variables, p = P lags).
%     EMLRT:runTime:NegativeValue
%       H = K must be a whole number of 0 or more.
%       A has P periods, fewer than H = K: the responses of the T = size(A,
%       3) - H sample dates read the H periods after them, so size(A, 3)
%       must be at least H.
%     EMLRT:runTime:NonIntegerValue
%       H = K must be a whole number.
%     EMLRT:runTime:SizeMismatch
%       S is R-by-C, not N-by-N: the impact matrix is n-by-n (every date's)
%       or n-by-n-by-T (one per date), with n = size(A, 1) = N and T = T;
%       S = [] means none.
%     EMLRT:runTime:SizeOverflow
%       A has N rows and p = P: the companion matrices of order n*p would be
%       larger than the largest extent 2147483647.
%       H = K: the responses at horizons 0 .. H number H + 1, more than the
%       largest extent 2147483647.
%       Phi would hold n*n*(H+1)*T = N*N*(K+1)*T elements, more than
%       2147483647.
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with Phi grown to N elements (storage for C), the
%       call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves R MB.
%       (Under MATLAB, which keeps no copy, without "and the host's copy of
%       its results". Or: need up to M MB of memory, but the process can
%       write only R MB more, and what bounds it.)
%     EMLRT:runTime:WrongNumberOfInputs
%       tvvar_irf_evolving_mex takes exactly 4 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tvvar_irf_evolving_mex returns fewer
%       outputs than were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double ...; it is a ... (the message
%       names the argument and what it is).
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%
%   Example
%     % An AR(1) whose coefficient falls: 2 sample dates, 1 period after.
%     A = cat(3, 0.9, 0.5, 0.25);
%     Phi = tvvar_irf_evolving_mex(A, 1, 1, 1);   % 1-by-1-by-2-by-2
%     squeeze(Phi)                                 % [1 1; 0.5 0.25]
%
%   See also TVVAR_IRF_MEX, TVVAR_FORECAST_MEX, TVVAR_STABLE_MEX,
%   TVVAR_MAXMOD_MEX, TILMARN_MEX.

%!demo
%! % An AR(1) whose coefficient falls: the response one period after a
%! % shock uses the next period's coefficient.
%! A = cat(3, 0.9, 0.5, 0.25);
%! Phi = tvvar_irf_evolving_mex(A, 1, 1, 1);
%! squeeze(Phi)

%!test
%! % The example.
%! Phi = tvvar_irf_evolving_mex(cat(3, 0.9, 0.5, 0.25), 1, 1, 1);
%! assert (size (Phi), [1 1 2 2]);
%! assert (squeeze (Phi), [1 1; 0.5 0.25]);

%!test
%! % Constant coefficients give the responses of tvvar_irf_mex.
%! A = [0.5 0.25 0.1 0; 0 0.5 0 0.2];
%! Phi = tvvar_irf_evolving_mex(repmat(A, [1 1 7]), 2, 4, []);
%! assert (Phi, repmat(tvvar_irf_mex(A, 2, 4), [1 1 1 3]));
