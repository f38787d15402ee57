%TVP_DRAW_PATH_MEX  Draw of a time-varying coefficient path (forward filter, backward draw).
%
%   [B, loglik] = TVP_DRAW_PATH_MEX(Y, X, Sigma, Q, b0, P0, Z) draws the
%   coefficients beta_1 .. beta_T of the regression with random-walk
%   coefficients
%       y_t = X_t beta_t + e_t,        e_t ~ N(0, Sigma_t),   t = 1 .. T
%       beta_t = beta_{t-1} + u_t,     u_t ~ N(0, Q),         beta_0 ~ N(b0, P0)
%   from their distribution given Y, Sigma, Q, b0 and P0: the step of a
%   Gibbs sampler for a TVP regression, TVP-AR or TVP-VAR. The standard
%   normals come from the caller in Z, so a seeded run gives the same bits
%   in Octave, MATLAB and native code. loglik is log p(Y | Sigma, Q, b0, P0)
%   with the coefficients integrated out (the prediction-error
%   decomposition), for Metropolis steps on hyperparameters and for model
%   comparison.
%
%   The draw is forward filtering, backward sampling: m_0 = b0, P_0 = P0,
%   the filter's m_t, P_t with P_{t|t-1} = P_{t-1} + Q; then
%       beta_T = m_T + L_T z_T,                       L_T L_T' = P_T,
%       beta_t = m_t + G_t (beta_{t+1} - m_t) + L_t z_t,   t = T-1 .. 1,
%   with G_t = P_t (P_t + Q)^-1, L_t L_t' = P_t - G_t P_t (lower Cholesky
%   factors) and z_t = Z(:, t). Given the same Z, B equals this formula
%   written in the obvious way to about 1e-10 relative for well-conditioned
%   inputs. It is computed in a sound form: symmetric updates, Cholesky
%   solves instead of inverses. The conditional covariance P_t - G_t P_t is
%   positive semidefinite exactly but can come out barely indefinite after
%   rounding (a state that the data pin down): a Cholesky pivot at or
%   below 64*k*eps times the largest diagonal entry of P_{t|t-1} (the size
%   of the rounding in P_t) counts as zero and that direction gets no
%   noise; only a pivot below minus that tolerance is an error.
%
%   Time runs along the columns: Y(:, t), X(:, :, t), Sigma(:, :, t),
%   Z(:, t) and B(:, t) belong to date t. A NaN in Y is an observation not
%   made: the filter skips that row at that date (the row of X_t, the row
%   and column of Sigma_t), and a date with nothing observed only predicts.
%
%   The VAR form with the stability truncation,
%     [B, loglik, accepted, tries] = TVP_DRAW_PATH_MEX(Y, X, Sigma, Q, b0, P0, Z, p, bound),
%   takes the VAR's lag order p. Column t of B holds a VAR(p)'s
%   coefficients equation by equation, equation i's
%   [c_i, A_1(i, :), ..., A_p(i, :)], so k = n*(1 + n*p). The filter runs
%   once; the backward draw is repeated with Z(:, :, 1), Z(:, :, 2), ...
%   until a path whose every date's companion matrix has spectral radius
%   below bound (1 when left out), the verdict of TVVAR_STABLE_MEX with
%   that bound (a date whose eigenvalue iteration does not converge is not
%   stable). tries is the number of slices drawn; accepted is 1 when that
%   path passed, else 0 and B is the last slice's draw: a sampler then
%   keeps its previous path. p = 0 is the same as leaving p out; without
%   truncation accepted and tries are 1.
%
%   Note (Koop and Potter 2011): truncating the path to the stable region
%   changes its prior, and the truncated prior's normalising constant
%   depends on Q; a sampler that draws Q from its untruncated conditional
%   ignores that term. loglik is that of the untruncated model.
%
%   Arguments (full and finite, but for the NaN of missing observations)
%     Y       real double matrix, n-by-T, the observations; NaN where not
%             observed
%     X       real double array, n-by-k-by-T, X(:, :, t) = X_t
%     Sigma   real double array, n-by-n (every date) or n-by-n-by-T (one
%             per date, e.g. from stochastic volatility), symmetric
%             positive definite
%     Q       real double matrix, k-by-k, symmetric positive definite
%     b0      real double column, k-by-1
%     P0      real double matrix, k-by-k, symmetric positive definite
%     Z       real double array, k-by-T standard normals; k-by-T-by-R with p
%     p       real double scalar, the VAR's lag order, a whole number
%             (optional, 0)
%     bound   real double scalar, finite and positive (optional, 1)
%   Symmetric means to within 1e-10 of the diagonal entries; the lower
%   triangles are read.
%
%   Outputs
%     B         real double matrix, k-by-T, the path
%     loglik    real double scalar, log p(Y | Sigma, Q, b0, P0)
%     accepted  real double scalar, 1 or 0
%     tries     real double scalar, the slices of Z drawn
%
%   Errors: the identifier, then the first line of the message, in which N,
%   K and the like stand for the values of the call. The facts of the
%   failed check and the call sites, innermost first, follow on further
%   lines.
%     EMLRT:runTime:SizeMismatch
%       X is R-by-C-by-D, not N-by-K-by-T: the regressors are n-by-k-by-T,
%       X(:, :, t) = X_t, with n = size(Y, 1) = N, k = numel(b0) = K and
%       T = size(Y, 2) = T.
%       (and so for Sigma, Q, P0 and Z, each naming the extents it must
%       agree with)
%     tvp:NoSlice
%       Z has no slice: the stability truncation draws with Z(:, :, 1),
%       Z(:, :, 2), ..., so Z must be k-by-T-by-R with R >= 1.
%     tvp:NonFiniteInput
%       Y holds Inf: a missing observation is NaN, and every other element
%       must be finite.
%       Q holds Inf or NaN: every element of a covariance must be finite.
%       (and so for X, Sigma, b0, P0 and Z)
%     tvp:NotSymmetric
%       Sigma(:, :, D), the covariance of date D, is not symmetric:
%       Sigma(i, j, t) and Sigma(j, i, t) differ by more than 1e-10 of
%       their diagonal entries.
%     tvp:NotPositiveDefinite
%       Q is not positive definite: its Cholesky factorisation fails, so it
%       is no covariance of the coefficients' steps.
%       Sigma(:, :, D), the covariance of date D, is not positive definite:
%       its Cholesky factorisation fails.
%       (and so for one Sigma and for P0)
%     tvp:InvalidLagOrder
%       p = P must be a whole number of at least 0: the lag order of the VAR
%       whose coefficients B holds (0, like leaving p out, draws without the
%       stability truncation).
%     tvp:InvalidBound
%       bound = V must be a finite positive number: a path is kept when
%       every date's companion matrix has every eigenvalue of modulus below
%       bound.
%     tvp:InvalidLayout
%       b0 has K rows, but a VAR with n = size(Y, 1) = N variables and p = P
%       lags has k = n*(1 + n*p) = M coefficients per date, equation by
%       equation [c_i, row i of A_1, ..., row i of A_p].
%     tvp:IndefiniteCovariance
%       At date D the covariance of the prediction errors, X_t P_{t|t-1}
%       X_t' + Sigma_t over the observed rows, is not positive definite
%       after rounding: the inputs are too ill-conditioned for the filter.
%       (and so for P_t + Q and for P_t - G_t P_t of the backward draw)
%     EMLRT:runTime:SizeOverflow
%       Argument 'X' has N elements (R-by-C-by-T), more than the largest
%       array of 2147483647 elements.
%       The work length = N exceeds the largest extent 2147483647.
%       (the draw's work holds about 2*k*k*T doubles)
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with an array grown to N elements (storage for S),
%       the call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves A MB.
%       (or the like, naming what the machine lacks: the work array holds
%       about 2*k*k*T doubles)
%     EMLRT:runTime:UserInterrupt
%       as for every module: Ctrl-C.
%     EMLRT:runTime:WrongNumberOfInputs
%       tvp_draw_path_mex takes 7 to 9 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tvp_draw_path_mex returns fewer outputs
%       than were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'b0' must be a real double column; it is a 1-by-2 double
%       array.
%
%   Example
%     T = 50; x = ones(1, 1, T);                       % a local level, k = 1
%     y = cumsum(0.1 * randn(1, T)) + 0.3 * randn(1, T);
%     y(10:12) = NaN;                                  % three dates missing
%     [B, loglik] = tvp_draw_path_mex(y, x, 0.09, 0.01, 0, 1, randn(1, T));
%     size(B)                                          % 1 50
%     % A VAR(1) in two variables (k = 6), truncated to the stable paths:
%     n = 2; p = 1; k = n * (1 + n * p); T = 40;
%     Yv = randn(n, T); Xv = zeros(n, k, T);
%     for t = 2:T, Xv(:, :, t) = kron(eye(n), [1, Yv(:, t - 1)']); end
%     [B, ll, accepted, tries] = tvp_draw_path_mex(Yv, Xv, eye(n), ...
%         1e-4 * eye(k), zeros(k, 1), 0.1 * eye(k), randn(k, T, 10), p);
%
%   See also TVVAR_STABLE_MEX, TVVAR_MAXMOD_MEX, CHOL.

%!demo
%! T = 50; x = ones(1, 1, T);
%! y = cumsum(0.1 * randn(1, T)) + 0.3 * randn(1, T);
%! y(10:12) = NaN;
%! [B, loglik] = tvp_draw_path_mex(y, x, 0.09, 0.01, 0, 1, randn(1, T));
%! plot(1:T, y, 'o', 1:T, B, '-')

%!test
%! % One date, one coefficient: beta_1 | y_1 is N(m, P), m and P by hand.
%! P = 1 + 0.5; m = P * 2 / (P + 1); V = P - P^2 / (P + 1);
%! [B, loglik] = tvp_draw_path_mex(2, 1, 1, 0.5, 0, 1, 0.7);
%! assert (B, m + sqrt(V) * 0.7, 1e-14);
%! assert (loglik, -0.5 * (log(2 * pi * 2.5) + 4 / 2.5), 1e-14);

%!error id=tvp:NotPositiveDefinite tvp_draw_path_mex (1, 1, 1, -1, 0, 1, 0)
