%TVVAR_FORECAST_MEX  One simulated forecast path of a time-varying VAR.
%
%   Y = TVVAR_FORECAST_MEX(A, p, c, Ylast, U) simulates the path of a
%   VAR(p) in n variables whose coefficients change from period to period,
%   H steps after the last observation y_T:
%     y_(T+h) = c_h + A_1(h) y_(T+h-1) + ... + A_p(h) y_(T+h-p) + u_h,
%   h = 1 .. H, starting from the observed values in Ylast. Each element is
%   summed in a fixed order (the intercept, then the products lag by lag
%   and within a lag variable by variable, then the shock), so results are
%   the same bits on every platform; with zero shocks the path is the
%   deterministic forecast. Explosive coefficients give paths that grow to
%   Inf: that is a result, not an error. Inf and NaN in A, c, Ylast or U
%   are not errors either: they propagate as IEEE arithmetic makes them (a
%   NaN reaches every later value whose sum takes it in, and Inf times 0 is
%   NaN). Only the stability modules reject them.
%
%   Time runs along the third dimension of A (A(:, :, h) is step h's [A_1
%   ... A_p]), along the columns of c, U and Y (column h is step h) and
%   along the columns of Ylast, oldest first (Ylast(:, p) is y_T).
%
%   Arguments
%     A      real double array, n-by-(n*p)-by-H (n >= 1 variables), the
%            coefficients of the future periods; an n-by-(n*p*H) matrix
%            with the periods side by side reads the same
%     p      real double scalar, the lags, a whole number >= 1
%     c      real double matrix, n-by-H intercepts, or [] for none
%     Ylast  real double matrix, n-by-p, the last p observed values
%     U      real double matrix, n-by-H, the shocks of the path
%
%   Output
%     Y      n-by-H, column h is y_(T+h)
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
%     EMLRT:runTime:SizeMismatch
%       c is R-by-C, not N-by-H: the intercepts are n-by-H, one column per
%       step, with n = size(A, 1) = N and H = H steps (the periods of A);
%       c = [] means none.
%       Ylast is R-by-C, not N-by-P: the last observed values are n-by-p,
%       oldest first, with n = size(A, 1) = N and p = P.
%       U is R-by-C, not N-by-H: the shocks are n-by-H, one column per
%       step, with n = size(A, 1) = N and H = H steps (the periods of A).
%     EMLRT:runTime:SizeOverflow
%       Argument 'X' has N elements (R-by-C-by-T), more than the largest
%       array of 2147483647 elements.
%       A has N rows and p = P: the companion matrices of order n*p would be
%       larger than the largest extent 2147483647.
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with Y grown to N elements (storage for C), the
%       call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves R MB.
%       (Under MATLAB, which keeps no copy, without "and the host's copy of
%       its results". Or: need up to M MB of memory, but the process can
%       write only R MB more, and what bounds it.)
%     EMLRT:runTime:WrongNumberOfInputs
%       tvvar_forecast_mex takes exactly 5 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tvvar_forecast_mex returns fewer outputs
%       than were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double matrix; it is a ... (the message
%       names the argument and what it is).
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%
%   Example
%     % y_t = 1 + 0.5 y_(t-1) + 0.2 y_(t-2) + u_t, two steps from y = 1, 2.
%     A = repmat([0.5 0.2], [1 1 2]);
%     Y = tvvar_forecast_mex(A, 2, [1 1], [1 2], [0.25 -0.5])   % [2.45 2.125]
%
%   See also TVVAR_IRF_MEX, TVVAR_IRF_EVOLVING_MEX, TVVAR_STABLE_MEX,
%   TVVAR_MAXMOD_MEX, VENDRIK_MEX.

%!demo
%! % A two-step path of an AR(2) with intercept 1 from the observed values
%! % 1 and 2.
%! A = repmat([0.5 0.2], [1 1 2]);
%! Y = tvvar_forecast_mex(A, 2, [1 1], [1 2], [0.25 -0.5])

%!test
%! % The example.
%! A = repmat([0.5 0.2], [1 1 2]);
%! assert (tvvar_forecast_mex(A, 2, [1 1], [1 2], [0.25 -0.5]), [2.45 2.125], 1e-15);

%!test
%! % Zero shocks and no intercept: the deterministic path of a VAR(1).
%! A = [0.5 0.25; 0 0.5];
%! Y = tvvar_forecast_mex(repmat(A, [1 1 3]), 1, [], [1; 2], zeros(2, 3));
%! assert (Y, [A * [1; 2], A^2 * [1; 2], A^3 * [1; 2]], 1e-15);
