%SV_DRAW_MEX  One Gibbs step for stochastic volatilities: the indicators, then the path.
%
%   [h, s] = SV_DRAW_MEX(E, h, W, h0, V0, U, Z) draws the log-volatilities
%   of n series whose residuals E have variances exp(h(i, t)), with
%     h_t = h_(t-1) + eta_t,  eta_t ~ N(0, W),  h_0 ~ N(h0, V0),
%   given the current draw h, in two steps:
%     1. y*(i, t) = log(E(i, t)^2 + offset) is h(i, t) plus a log
%        chi-square(1) error, taken as a mixture of normals. Given the
%        current h, component j has probability proportional to
%        q_j N(y*(i, t) - h(i, t); m_j, v2_j), and s(i, t) is the first j
%        whose cumulative normalised probability, in the table's order, is
%        at least U(i, t).
%     2. Given s, the path by forward filtering and backward sampling, as
%        TVP_DRAW_PATH_MEX draws it, with X_t = I_n, Sigma_t =
%        diag(v2_s(:, t)), observations y*_t - m_s(:, t), Q = W, b0 = h0,
%        P0 = V0 and the standard normals Z.
%   The random numbers come from the caller, so a seeded run gives the same
%   draw in every host, and the arithmetic runs in a fixed order, so the
%   same bits on every platform.
%
%   [h, s] = SV_DRAW_MEX(E, h, W, h0, V0, U, Z, offset, components) sets
%   the offset (default 0.001, which keeps a zero residual's observation
%   finite) and the mixture: 10 components (the default; Omori, Chib,
%   Shephard and Nakajima 2007) or 7 (Kim, Shephard and Chib 1998, its
%   means shifted by -1.2704 to those of log chi-square(1)). [] takes the
%   default. The step's target is the posterior under the mixture, the
%   usual approximation of these samplers.
%
%   Time runs along the columns of E, h, U, Z and the results: column t is
%   date t. In a sampler, call it after the draws that give E, with the
%   volatilities of the previous sweep as h.
%
%   Arguments
%     E           real double matrix, n-by-T, the residuals (finite)
%     h           real double matrix, n-by-T, the current log-volatilities
%     W           real double matrix, n-by-n, symmetric positive definite,
%                 the covariance of the volatilities' steps (symmetric to
%                 within 1e-10 of its diagonal entries; the lower triangle
%                 is read)
%     h0          real double matrix, n-by-1, the mean of h_0
%     V0          real double matrix, n-by-n, symmetric positive definite,
%                 the covariance of h_0
%     U           real double matrix, n-by-T, uniforms in [0, 1]
%     Z           real double matrix, n-by-T, standard normals
%     offset      (optional) real double >= 0, one number or []
%     components  (optional) 10 or 7, or []
%
%   Outputs
%     h      n-by-T, the new log-volatilities
%     s      n-by-T, the indicators, whole numbers 1 .. components
%
%   Errors: the identifier, then the first line of the message, in which N,
%   T, I, V and the like stand for the values of the call. The facts of the
%   failed check and the call sites, innermost first, follow on further
%   lines.
%     EMLRT:runTime:SizeMismatch
%       h is R-by-C, not N-by-T: the log-volatilities are n-by-T like E,
%       with n = size(E, 1) = N series and T = size(E, 2) = T dates.
%       W is R-by-C, not N-by-N: the covariance of the volatilities' steps
%       is n-by-n, with n = size(E, 1) = N.
%       h0 is R-by-C, not N-by-1: the mean of the initial log-volatilities
%       is a column of n = size(E, 1) = N elements.
%       V0 is R-by-C, not N-by-N: the covariance of the initial
%       log-volatilities is n-by-n, with n = size(E, 1) = N.
%       U is R-by-C, not N-by-T: the uniforms of the indicators are n-by-T
%       like E, with n = N and T = T.
%       Z is R-by-C, not N-by-T: the standard normals of the path are
%       n-by-T like E, with n = N and T = T.
%     sv:InvalidOffset
%       offset is R-by-C: it must be one number, or [] for the default
%       0.001.
%       offset = V must be a finite number of 0 or more: log(E.^2 + offset)
%       is the observation of each log-volatility.
%     sv:InvalidMixture
%       components is R-by-C: it must be 10 or 7, or [] for the default 10.
%       components = V names no mixture: it must be 10 (the default) or 7.
%     sv:NonFiniteInput
%       E(I, T) is V: every residual must be finite.
%       h(I, T) is V: every current log-volatility must be finite.
%       h0(I) is V: the initial mean must be finite.
%       Z(I, T) is V: every standard normal must be finite.
%       log(E(I, T)^2 + offset) is V: E(I, T) is 0 with offset = 0, or its
%       square passes the largest double; a positive offset (the default is
%       0.001) keeps the observation of a zero residual finite.
%     sv:InvalidUniform
%       U(I, T) = V is not a uniform draw: every element of U must lie in
%       [0, 1].
%     sv:NotPositiveDefinite
%       W is not symmetric positive definite: the covariance of the
%       volatilities' steps must be, since the path draw factors it.
%       V0 is not symmetric positive definite: the covariance of the initial
%       log-volatilities must be, since the path draw factors it.
%       The path draw met at date T a covariance that rounding has left not
%       positive definite: W, V0 and the mixture's variances are too far
%       apart in scale for double precision.
%     EMLRT:runTime:SizeOverflow
%       Argument 'X' has N elements (R-by-C), more than the largest array
%       of 2147483647 elements.
%       The work length = N exceeds the largest extent 2147483647.
%       (the draw's work holds about 2*n*n*T doubles)
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with an array grown to N elements (storage for S),
%       the call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves A MB.
%       (or the like, naming the array and what the machine lacks: the
%       work array holds about 2*n*n*T doubles)
%     EMLRT:runTime:WrongNumberOfInputs
%       sv_draw_mex takes 7 to 9 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: sv_draw_mex returns fewer outputs than
%       were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double matrix; it is a ... (the message
%       names the argument and what it is).
%       Argument 'X' has N rows, more than the largest extent 2147483647.
%     EMLRT:runTime:UserInterrupt
%       Ctrl-C during the call.
%
%   Example
%     % Two series, three dates; the uniforms and normals fixed by hand.
%     E = [0.5 -1.2 0.3; 0.1 0.8 -0.4];
%     U = [0.2 0.5 0.9; 0.7 0.1 0.4];
%     [h, s] = sv_draw_mex(E, zeros(2, 3), 0.01 * eye(2), zeros(2, 1), eye(2), U, zeros(2, 3))
%
%   See also TVP_DRAW_PATH_MEX, TVVAR_IRF_MEX, TVVAR_FORECAST_MEX.

%!demo
%! % The volatility step of a sampler: the residuals of two series at three
%! % dates, the current log-volatilities zero.
%! E = [0.5 -1.2 0.3; 0.1 0.8 -0.4];
%! U = [0.2 0.5 0.9; 0.7 0.1 0.4];
%! [h, s] = sv_draw_mex(E, zeros(2, 3), 0.01 * eye(2), zeros(2, 1), eye(2), U, zeros(2, 3))

%!test
%! % The indicators are whole numbers of the mixture; [] takes the defaults.
%! E = [0.5 -1.2 0.3; 0.1 0.8 -0.4];
%! U = [0.2 0.5 0.9; 0.7 0.1 0.4];
%! args = {E, zeros(2, 3), 0.01 * eye(2), zeros(2, 1), eye(2), U, zeros(2, 3)};
%! [h, s] = sv_draw_mex(args{:});
%! assert (all (s(:) >= 1 & s(:) <= 10 & s(:) == round (s(:))));
%! [h2, s2] = sv_draw_mex(args{:}, [], []);
%! assert (isequal (h2, h) && isequal (s2, s));
%! [~, s7] = sv_draw_mex(args{:}, 0.001, 7);
%! assert (all (s7(:) >= 1 & s7(:) <= 7));
