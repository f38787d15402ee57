function tvvar_geweke_check(sweeps)
  % A joint-distribution test (Geweke 2004) of the TVP-VAR sampler's
  % whole sweep on a small model, n = 2, p = 1, T = 6: a successive-
  % conditional simulator alternates the sweep of the demo's sampler with
  % a draw of the data given its state; its draws must have the prior's
  % moments, which the marginal-conditional simulator (direct draws from
  % the prior, truncated to stable paths by rejection) gives. Each
  % moment's difference is held against its Monte Carlo standard error,
  % the successive draws' from their inefficiency factors. The same
  % steps with the indicators split from the volatilities (the two halves
  % of the volatility draw, interpreted) pass in the demo's order and
  % must fail in the order Del Negro and Primiceri (2015) corrected: the
  % indicators drawn first, from the residuals of the previous
  % coefficients. That fault drives the volatilities down to the offset's
  % floor within a hundred sweeps, so its run is short.
  if nargin < 1
    sweeps = 15000;
  end
  tally('reset');
  randn('state', 2004);
  rand('state', 2004);
  model = small_model();
  prior = prior_draws(model, 2 * sweeps);

  orders = {'the demo''s sweep', tvvar_sweep_steps('stochastic'), true, sweeps; ...
            'indicators split off, in the demo''s order', ...
            {@tvvar_draw_coefficients, @tvvar_draw_contemporaneous, @draw_indicators, @draw_given_indicators}, ...
            true, sweeps; ...
            'indicators split off and drawn first', ...
            {@draw_indicators, @tvvar_draw_coefficients, @tvvar_draw_contemporaneous, @draw_given_indicators}, ...
            false, min(sweeps, 300)};
  for o = 1:size(orders, 1)
    [what, steps, right, count] = orders{o, :};
    model.steps = steps;
    draws = successive_draws(model, count);
    z = (mean(draws, 2) - mean(prior, 2)) ./ sqrt(variance_of_mean(draws) + variance_of_mean(prior));
    [largest, at] = max(abs(z));
    printf('%s: largest |z| %.2f (%s)\n', what, largest, moment_names(){at});
    if right
      expect_true(largest < 4.5, sprintf('%s: every moment within 4.5 standard errors of the prior''s', what));
    else
      expect_true(largest > 8, sprintf('%s: some moment more than 8 standard errors off the prior''s', what));
    end
  end
  report_tally();
end

function model = small_model()
  % n = 2 series, a VAR(1) with intercepts (k = 6), T = 6 dates, from zero
  % initial values; priors of the demo's kinds with fixed scales.
  n = 2;
  T = 6;
  k = n * (1 + n);
  model.y0 = zeros(1, n);
  model.lags = 1;
  model.max_tries = 20;
  model.bound = 1;
  model.theta0 = [0; 0.5; 0; 0; 0.1; 0.5];
  model.P0 = 0.02 * eye(k);
  model.Qbar = 0.02 * eye(k);
  model.Qdf = k + 5;
  model.alpha0 = {[], 0.3};
  model.Palpha0 = {[], 0.1};
  model.Sbar = {[], 0.05};
  model.Sdf = [0, 4];
  model.h0 = [0; -0.5];
  model.V0 = 0.3 * eye(n);
  model.Wbar = 0.2 * eye(n);
  model.Wdf = n + 4;
  model.offset = 1e-6;
  model.components = 10;
  model.Y = zeros(n, T);
  model.X = zeros(n, k, T);
end

function state = prior_state(model)
  % One draw from the prior: Q, S, W from their inverse-Wishart priors and
  % the walks from theirs, Q and the coefficient path drawn again together
  % until every date is stable. That is the prior the sampler targets,
  % N(theta | Q) 1(theta stable) IW(Q), whose Q leans towards the values
  % that keep paths stable; drawing only the path again would keep Q's
  % inverse-Wishart and miss that (Koop and Potter 2011).
  [n, k, T] = size(model.X);
  walk = @(b0, P0, Q) cumsum([b0 + chol(P0, 'lower') * randn(numel(b0), 1), chol(Q, 'lower') * randn(numel(b0), T)], 2);
  stable = false;
  while ~stable
    state.Q = tvlag_inverse_wishart(model.Qbar, model.Qdf);
    theta = walk(model.theta0, model.P0, state.Q);
    state.theta = theta(:, 2:end);
    stable = tvvar_stable_mex(tvvar_coefficients(state.theta, n), model.lags);
  end
  state.S = {[], tvlag_inverse_wishart(model.Sbar{2}, model.Sdf(2))};
  state.W = tvlag_inverse_wishart(model.Wbar, model.Wdf);
  alpha = walk(model.alpha0{2}, model.Palpha0{2}, state.S{2});
  state.alpha = {[], alpha(:, 2:end)};
  h = walk(model.h0, model.V0, state.W);
  state.h = h(:, 2:end);
  state.indicators = zeros(n, T);
  state.tries = 0;
  state.kept_previous = 0;
end

function model = draw_data(model, state)
  % The data given the state: y_t = c_t + A_1(t) y_(t-1) + A_t^-1 H_t^(1/2)
  % eps_t from the fixed initial values, and the regressors they give.
  [n, k, T] = size(model.X);
  impact = tvvar_impact(state.alpha, state.h);
  previous = model.y0;
  for t = 1:T
    model.X(:, :, t) = kron(eye(n), [1, previous]);
    model.Y(:, t) = model.X(:, :, t) * state.theta(:, t) + impact(:, :, t) * randn(n, 1);
    previous = model.Y(:, t)';
  end
end

function g = moments(state)
  % The functions of the state whose means are compared: first and second
  % moments of coefficients, A_t and log-volatilities at the first and
  % last dates, and of the walks' covariances.
  T = size(state.h, 2);
  theta = state.theta(:, [1, T]);
  h = state.h(:, [1, T]);
  a = state.alpha{2}([1, T]);
  g = [theta([1 2 6], :)(:); theta([2 6], 2) .^ 2; a(:); a(2) ^ 2; h(:); h(:, 2) .^ 2; ...
       prod(h(:, 2)); log(diag(state.W)); log(state.S{2}); log(state.Q(1, 1)); state.Q(2, 1); ...
       log(state.Q(2, 2))];
end

function names = moment_names()
  names = {'c_1(1)', 'A(1,1) at 1', 'A(2,2) at 1', 'c_1(T)', 'A(1,1) at T', 'A(2,2) at T', ...
           'A(1,1)(T)^2', 'A(2,2)(T)^2', 'a(1)', 'a(T)', 'a(T)^2', 'h_1(1)', 'h_2(1)', 'h_1(T)', ...
           'h_2(T)', 'h_1(T)^2', 'h_2(T)^2', 'h_1(T) h_2(T)', 'log W_11', 'log W_22', 'log S', ...
           'log Q_11', 'Q_21', 'log Q_22'};
end

function draws = prior_draws(model, count)
  state = prior_state(model);
  draws = zeros(numel(moments(state)), count);
  for d = 1:count
    draws(:, d) = moments(prior_state(model));
  end
end

function draws = successive_draws(model, sweeps)
  % The successive-conditional simulator: from a prior draw and its data,
  % a sweep given the data, then new data given the sweep's state.
  state = prior_state(model);
  model = draw_data(model, state);
  draws = zeros(numel(moments(state)), sweeps);
  for d = 1:sweeps
    for step = model.steps
      state = step{1}(state, model);
    end
    model = draw_data(model, state);
    draws(:, d) = moments(state);
  end
end

function v = variance_of_mean(draws)
  v = var(draws, 0, 2) .* max(1, tvvar_inefficiency(draws)) / size(draws, 2);
end

function state = draw_indicators(state, model)
  % The mixture indicators alone, given the current coefficients, A_t and
  % volatilities, as sv_draw_mex draws them before its path.
  state.indicators = sv_indicators_interpreted(tvvar_shocks(state, model), state.h, rand(size(state.h)), ...
                                               model.offset, model.components);
end

function state = draw_given_indicators(state, model)
  % The log-volatilities given the indicators, as sv_draw_mex draws them
  % after its indicators, then W.
  state.h = sv_path_interpreted(tvvar_shocks(state, model), state.indicators, state.W, model.h0, model.V0, ...
                                randn(size(state.h)), model.offset, model.components);
  state.W = tvvar_draw_walk_covariance(state.h, model.h0, model.V0, state.W, model.Wbar, model.Wdf);
end
