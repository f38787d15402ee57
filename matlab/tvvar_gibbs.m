function chain = tvvar_gibbs(y, settings)
% TVVAR_GIBBS  Gibbs sampler of a time-varying VAR with random-walk coefficients.
%
%   chain = tvvar_gibbs(y, settings) draws from the posterior of the VAR(p)
%
%     y(t) = c(t) + A_1(t) y(t-1) + ... + A_p(t) y(t-p) + e(t),   e(t) ~ N(0, Sigma)
%     theta(t) = theta(t-1) + u(t),                              u(t) ~ N(0, Q)
%
%   for the series in the columns of y (one row per period, oldest first),
%   theta(t) holding the coefficients equation by equation: equation i's
%   [c_i(t), row i of A_1(t), ..., row i of A_p(t)]. The first
%   settings.training rows are a training sample: least squares on them
%   gives the prior theta(0) ~ N(theta_OLS, 4 V_OLS), the scale of Q's
%   inverse-Wishart prior, kq^2 * training * V_OLS with training degrees
%   of freedom, and Sigma's, (n + 1) * Sigma_OLS with n + 1.
%
%   Each sweep draws the whole path theta(1..T) by forward filtering and
%   backward sampling (tvp_draw_path_mex, Carter and Kohn) truncated to
%   stable paths: one filter, up to settings.max_tries backward draws until
%   one has no explosive period, the previous path kept when none is
%   stable. Then Q and Sigma come from their inverse-Wishart conditionals
%   (see TVVAR_MODEL for the priors and the steps).
%
%   Each kept sweep also yields, through the modules:
%     theta, Sigma  the draw itself (k x T, n x n)
%     radius      each period's spectral radius, the largest eigenvalue
%                 modulus of its companion matrix (T x 1, tvvar_maxmod_mex)
%     largest     the largest over the whole path (tvvar_maxmod_mex)
%     irf         the responses of every series at lags 0..irf_horizon to
%                 a one-standard-deviation shock in the last equation
%                 (Cholesky factor of Sigma, the last series ordered last)
%                 at the periods irf_dates, with each period's coefficients
%                 held fixed (n x (H+1) x dates, tvvar_irf_mex)
%     evolving    the same responses along the coefficient path, the
%                 periods after the sample taken from walk
%                 (tvvar_irf_evolving_mex)
%     walk        the coefficients walking on from the last period with the
%                 drawn Q, one column per period after the sample
%                 (k x max(irf_horizon, forecast_steps)); a walk with an
%                 explosive period is drawn again, and after max_tries
%                 failures the coefficients stay at the last period's
%     shocks      the forecast's shocks, drawn with the drawn Sigma
%     forecast    one path of forecast_steps values of every series with
%                 the walk's coefficients and the shocks (tvvar_forecast_mex)
%   and the counts of the truncation: tries (paths drawn), kept_previous
%   (sweeps that kept the previous path), walk_tries (walks drawn) and
%   walk_held (kept sweeps whose walk stayed at the last period's).
%
%   settings: lags, training, burn, keep, seed, max_tries, kq, irf_dates
%   (indices into the estimation sample), irf_horizon, forecast_steps. The
%   generator is seeded from settings.seed, so a chain is a function of its
%   settings alone.
%
%   See also TVVAR_DEMO, TVVAR_MODEL, TVVAR_COEFFICIENTS, TVP_DRAW_PATH_MEX.
tvlag_seed(settings.seed);

[model, state] = tvvar_model(y, settings);
n = size(y, 2);
p = settings.lags;
Y = model.Y;
[k, T] = size(state.theta);

H = settings.irf_horizon;
steps = settings.forecast_steps;
ahead = max(H, steps);
dates = settings.irf_dates;
keep = settings.keep;
chain.theta = zeros(k, T, keep);
chain.Sigma = zeros(n, n, keep);
chain.radius = zeros(T, keep);
chain.largest = zeros(keep, 1);
chain.irf = zeros(n, H + 1, numel(dates), keep);
chain.evolving = zeros(n, H + 1, numel(dates), keep);
chain.walk = zeros(k, ahead, keep);
chain.shocks = zeros(n, steps, keep);
chain.forecast = zeros(n, steps, keep);
chain.walk_tries = 0;
chain.walk_held = 0;
stable = @(path) tvvar_stable_mex(tvvar_coefficients(path, n), p);

for sweep = 1:(settings.burn + keep)
  for step = model.steps
    state = step{1}(state, model);
  end
  theta = state.theta;
  Sigma = state.Sigma;
  Q = state.Q;

  if sweep > settings.burn
    j = sweep - settings.burn;
    chain.theta(:, :, j) = theta;
    chain.Sigma(:, :, j) = Sigma;
    A = tvvar_coefficients(theta, n);
    [chain.largest(j), radius] = tvvar_maxmod_mex(A, p);
    chain.radius(:, j) = radius';
    S = chol(Sigma, 'lower');
    Phi = tvvar_irf_mex(A(:, :, dates), p, H, S);
    chain.irf(:, :, :, j) = reshape(Phi(:, n, :, :), n, H + 1, numel(dates));

    % The coefficients after the sample: a walk on from the last period's
    % with the drawn Q; after max_tries explosive walks they stay put.
    C = chol(Q, 'lower');
    [walk, tries, accepted] = tvlag_draw_stable(@() cumsum(C * randn(k, ahead), 2) + theta(:, T), ...
                                                stable, settings.max_tries, repmat(theta(:, T), 1, ahead));
    chain.walk_tries = chain.walk_tries + tries;
    chain.walk_held = chain.walk_held + ~accepted;
    [Af, cf] = tvvar_coefficients(walk, n);
    Phi = tvvar_irf_evolving_mex(cat(3, A, Af(:, :, 1:H)), p, H, S);
    chain.evolving(:, :, :, j) = reshape(Phi(:, n, :, dates), n, H + 1, numel(dates));
    chain.walk(:, :, j) = walk;
    chain.shocks(:, :, j) = S * randn(n, steps);
    chain.forecast(:, :, j) = tvvar_forecast_mex(Af(:, :, 1:steps), p, cf(:, 1:steps), ...
                                                 Y(:, T - p + 1:T), chain.shocks(:, :, j));
  end
end
chain.tries = state.tries;
chain.kept_previous = state.kept_previous;
end
