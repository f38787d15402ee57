%TVVAR_IRF_MEX  Impulse responses of a time-varying VAR at every date.
%
%   Phi = TVVAR_IRF_MEX(A, p, H) and Phi = TVVAR_IRF_MEX(A, p, H, S) take
%   the coefficients of a VAR(p) in n variables whose coefficients change
%   from period to period, y_t = A_1(t) y_(t-1) + ... + A_p(t) y_(t-p) + u_t,
%   and return for every date t the impulse responses with date t's
%   coefficients held fixed (the dated responses of time-varying VAR
%   studies):
%     Phi_0 = I,  Phi_h = A_1(t) Phi_(h-1) + ... + A_m(t) Phi_(h-m),
%   m = min(h, p), h = 0 .. H, each multiplied on the right by the impact
%   matrix S_t (such as the Cholesky factor of date t's covariance, so
%   that column k is the response to the k-th orthogonal shock). The
%   recursion runs on the responses times S_t from Phi_0 S_t = S_t, and
%   each element sums its products in a fixed order (lag by lag, within a
%   lag variable by variable), so results are the same bits on every
%   platform. Explosive coefficients give responses that grow to Inf in
%   long horizons: that is a result, not an error. Inf and NaN in A or S
%   are not errors either: they propagate as IEEE arithmetic makes them (a
%   NaN reaches every later response whose sum takes it in, and Inf times 0
%   is NaN). Only the stability modules reject them.
%
%   Time runs along the third dimension of A (A(:, :, t) is period t's
%   [A_1 ... A_p]; an n-by-(n*p*T) matrix with the periods side by side
%   reads the same) and of S, along the fourth of Phi (its dates) and along
%   the third of Phi (horizon h is Phi(:, :, h+1, t)).
%
%   Arguments
%     A   real double array, n-by-(n*p)-by-T (n >= 1 variables)
%     p   real double scalar, the lags, a whole number >= 1
%     H   real double scalar, the last horizon, a whole number >= 0
%     S   real double, n-by-n (every date's impact matrix) or n-by-n-by-T
%         (date t's is S(:, :, t)); left out or [] for none (S_t = I)
%
%   Output
%     Phi n-by-n-by-(H+1)-by-T: Phi(i, k, h+1, t) is the response of
%         variable i, h periods later, to shock k at date t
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
%       tvvar_irf_mex takes 3 to 4 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tvvar_irf_mex returns fewer outputs than
%       were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double ...; it is a ... (the message
%       names the argument and what it is).
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%
%   Example
%     A = [0.5 0.25; 0 0.5];             % one period of a VAR(1) in 2 variables
%     Phi = tvvar_irf_mex(A, 1, 2);      % 2-by-2-by-3(-by-1)
%     Phi(:, :, 3)                       % A^2 = [0.25 0.25; 0 0.25]
%
%   See also TVVAR_IRF_EVOLVING_MEX, TVVAR_FORECAST_MEX, TVVAR_STABLE_MEX,
%   TVVAR_MAXMOD_MEX, TILMAR_MEX.

%!demo
%! % The responses of a VAR(1) in 2 variables over two horizons.
%! A = [0.5 0.25; 0 0.5];
%! Phi = tvvar_irf_mex(A, 1, 2);
%! Phi(:, :, 3)

%!test
%! % The example: Phi_0 = I, Phi_1 = A, Phi_2 = A^2.
%! A = [0.5 0.25; 0 0.5];
%! Phi = tvvar_irf_mex(A, 1, 2);
%! assert (size (Phi), [2 2 3]);
%! assert (Phi(:, :, 1), eye (2));
%! assert (Phi(:, :, 2), A);
%! assert (Phi(:, :, 3), [0.25 0.25; 0 0.25]);

%!test
%! % An impact matrix multiplies every horizon on the right.
%! A = [0.5 0.25; 0 0.5];
%! S = [1 0; 0.5 2];
%! Phi = tvvar_irf_mex(A, 1, 2, S);
%! assert (Phi(:, :, 3), [0.25 0.25; 0 0.25] * S);
