function chain = tvvar_gibbs(y, settings)
% TVVAR_GIBBS  Gibbs sampler of a time-varying VAR with stochastic volatility.
%
%   chain = tvvar_gibbs(y, settings) draws from the posterior of the VAR(p)
%   of Primiceri (2005)
%
%     y(t) = c(t) + A_1(t) y(t-1) + ... + A_p(t) y(t-p) + e(t),   e(t) ~ N(0, Sigma(t))
%     theta(t) = theta(t-1) + u(t),                              u(t) ~ N(0, Q)
%     Sigma(t) = A(t)^-1 H(t) A(t)^-1',  H(t) = diag(exp(h(t)))
%     alpha_i(t) = alpha_i(t-1) + v_i(t),  v_i(t) ~ N(0, S_i)   (row i of A(t))
%     h(t) = h(t-1) + eta(t),                                  eta(t) ~ N(0, W)
%
%   for the series in the columns of y (one row per period, oldest first),
%   theta(t) holding the coefficients equation by equation: equation i's
%   [c_i(t), row i of A_1(t), ..., row i of A_p(t)], A(t) lower triangular
%   with ones on its diagonal. With settings.volatility = 'constant' the
%   covariance is one Sigma for all periods. TVVAR_MODEL sets the priors
%   from the training sample and lists the steps of a sweep, in their
%   order:
%     1. the path theta(1..T) given Sigma(1..T) by forward filtering and
%        backward sampling (tvp_draw_path_mex) truncated to stable paths:
%        one filter, up to settings.max_tries backward draws until one has
%        no explosive period, the previous path kept when none is stable;
%        then Q;
%     2. A(t), equation by equation a time-varying regression on the
%        earlier equations' residuals (tvp_draw_path_mex), then each S_i;
%     3. the mixture indicators and the log-volatilities h(1..T)
%        (sv_draw_mex), then W;
%   or, with a constant covariance, 1. and then Sigma.
%
%   Each kept sweep also yields, through the modules:
%     theta       the coefficient path (k x T)
%     alpha, h    the free elements of A(t) ({i}: (i-1) x T) and the
%                 log-volatilities (n x T); with a constant covariance
%                 Sigma (n x n) instead
%     radius      each period's spectral radius, the largest eigenvalue
%                 modulus of its companion matrix (T x 1, tvvar_maxmod_mex)
%     largest     the largest over the whole path (tvvar_maxmod_mex)
%     irf         the responses of every series at lags 0..irf_horizon to
%                 a one-standard-deviation shock in the last equation at
%                 the periods irf_dates, each with its own impact matrix
%                 A(t)^-1 H(t)^(1/2) (the lower Cholesky factor of
%                 Sigma(t)) and its coefficients held fixed
%                 (n x (H+1) x dates, tvvar_irf_mex)
%     evolving    the same responses along the coefficient path, the
%                 periods after the sample taken from walk
%                 (tvvar_irf_evolving_mex)
%     walk        the coefficients walking on from the last period with the
%                 drawn Q, one column per period after the sample
%                 (k x max(irf_horizon, forecast_steps)); a walk with an
%                 explosive period is drawn again, and after max_tries
%                 failures the coefficients stay at the last period's
%     shocks      the forecast's shocks, drawn with the covariances of the
%                 periods after the sample (A(t) and h(t) walking on with
%                 the drawn S and W)
%     forecast    one path of forecast_steps values of every series with
%                 the walk's coefficients and the shocks (tvvar_forecast_mex)
%   and the counts of the truncation: tries (paths drawn), kept_previous
%   (sweeps that kept the previous path), walk_tries (walks drawn) and
%   walk_held (kept sweeps whose walk stayed at the last period's).
%
%   settings: lags, training, burn, keep, seed, max_tries, volatility, kq,
%   ks, kw, offset, components, irf_dates (indices into the estimation
%   sample), irf_horizon, forecast_steps. The generators are seeded from
%   settings.seed, so a chain is a function of its settings alone.
%
%   See also TVVAR_DEMO, TVVAR_MODEL, TVVAR_COEFFICIENTS, TVP_DRAW_PATH_MEX, SV_DRAW_MEX.
tvlag_seed(settings.seed);

[model, state] = tvvar_model(y, settings);
n = size(y, 2);
p = settings.lags;
Y = model.Y;
[k, T] = size(state.theta);
stochastic = isfield(state, 'h');

H = settings.irf_horizon;
steps = settings.forecast_steps;
ahead = max(H, steps);
dates = settings.irf_dates;
keep = settings.keep;
chain.theta = zeros(k, T, keep);
if stochastic
  chain.h = zeros(n, T, keep);
  chain.alpha = arrayfun(@(i) zeros(i - 1, T, keep), 1:n, 'UniformOutput', false);
else
  chain.Sigma = zeros(n, n, keep);
end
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
  if sweep <= settings.burn
    continue
  end

  j = sweep - settings.burn;
  theta = state.theta;
  chain.theta(:, :, j) = theta;
  A = tvvar_coefficients(theta, n);
  [chain.largest(j), radius] = tvvar_maxmod_mex(A, p);
  chain.radius(:, j) = radius';

  % The coefficients after the sample: a walk on from the last period's
  % with the drawn Q; after max_tries explosive walks they stay put.
  C = chol(state.Q, 'lower');
  [walk, tries, accepted] = tvlag_draw_stable(@() cumsum(C * randn(k, ahead), 2) + theta(:, T), ...
                                              stable, settings.max_tries, repmat(theta(:, T), 1, ahead));
  chain.walk_tries = chain.walk_tries + tries;
  chain.walk_held = chain.walk_held + ~accepted;
  [Af, cf] = tvvar_coefficients(walk, n);

  % Each date's impact matrix, in the sample and after it.
  if stochastic
    chain.h(:, :, j) = state.h;
    for i = 2:n
      chain.alpha{i}(:, :, j) = state.alpha{i};
    end
    impact = tvvar_impact(state.alpha, state.h);
    future = future_impact(state, steps);
  else
    chain.Sigma(:, :, j) = state.Sigma;
    impact = repmat(chol(state.Sigma, 'lower'), [1, 1, T]);
    future = repmat(impact(:, :, 1), [1, 1, steps]);
  end

  Phi = tvvar_irf_mex(A(:, :, dates), p, H, impact(:, :, dates));
  chain.irf(:, :, :, j) = reshape(Phi(:, n, :, :), n, H + 1, numel(dates));
  Phi = tvvar_irf_evolving_mex(cat(3, A, Af(:, :, 1:H)), p, H, impact);
  chain.evolving(:, :, :, j) = reshape(Phi(:, n, :, dates), n, H + 1, numel(dates));
  chain.walk(:, :, j) = walk;
  chain.shocks(:, :, j) = reshape(sum(future .* reshape(randn(n, steps), 1, n, steps), 2), n, steps);
  chain.forecast(:, :, j) = tvvar_forecast_mex(Af(:, :, 1:steps), p, cf(:, 1:steps), ...
                                               Y(:, T - p + 1:T), chain.shocks(:, :, j));
end
chain.tries = state.tries;
chain.kept_previous = state.kept_previous;
end

function impact = future_impact(state, steps)
% The impact matrices of the periods after the sample: A(t) and the
% log-volatilities walking on from the last period's with the drawn S and W.
n = size(state.h, 1);
alpha = state.alpha;
for i = 2:n
  alpha{i} = cumsum(chol(state.S{i}, 'lower') * randn(i - 1, steps), 2) + alpha{i}(:, end);
end
h = cumsum(chol(state.W, 'lower') * randn(n, steps), 2) + state.h(:, end);
impact = tvvar_impact(alpha, h);
end
