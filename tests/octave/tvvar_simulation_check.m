function tvvar_simulation_check()
  % The TVP-VAR sampler with stochastic volatility on data simulated from
  % the model with known volatility paths: a VAR(1) in two series with
  % fixed coefficients and A_t, the log-variances of its shocks random
  % walks (steps of standard deviation 0.1, so that each shock's standard
  % deviation wanders by a factor of two or more) recorded as they were
  % drawn. The posterior's 90 % bands of each shock's standard deviation
  % must cover the true path at most dates (two thirds of them in each
  % series, 80 % of both together), without being so wide that covering
  % says nothing, and the median must follow the path.
  tally('reset');
  randn('state', 1979);
  T = 240;
  training = 40;
  sd = exp(cumsum(0.1 * randn(T, 2), 1) / 2);
  c = [0.5; 0.2];
  A1 = [0.6, 0.1; 0.2, 0.5];
  a21 = 0.4;
  y = zeros(T, 2);
  previous = [0, 0];
  for t = 1:T
    shock = [sd(t, 1) * randn; sd(t, 2) * randn];
    e = [1, 0; -a21, 1] \ shock;
    y(t, :) = (c + A1 * previous' + e)';
    previous = y(t, :);
  end

  settings = tvvar_settings();
  settings.lags = 1;
  settings.training = training;
  settings.burn = 500;
  % The prior's guess of the volatilities' steps, 4 kw^2, is the truth's 0.01.
  settings.kw = 0.05;
  settings.keep = 1500;
  settings.irf_dates = [1, T - training];
  settings.irf_horizon = 4;
  settings.forecast_steps = 4;
  chain = tvvar_gibbs(y, settings);

  truth = sd(training + 1:end, :)';
  covered = zeros(1, 2);
  for i = 1:2
    q = tvlag_quantiles(exp(squeeze(chain.h(i, :, :)) / 2), [0.05, 0.5, 0.95]);
    covered(i) = mean(q(1, :) <= truth(i, :) & truth(i, :) <= q(3, :));
    width = median((q(3, :) - q(1, :)) ./ truth(i, :));
    follows = corr(log(q(2, :))', log(truth(i, :))');
    printf(['series %d: the 90%% band covers %.0f%% of the dates, median width %.2f of the true value; ', ...
            'the median''s correlation with the truth (logs) %.2f\n'], i, 100 * covered(i), width, follows);
    expect_true(covered(i) >= 2 / 3, sprintf('series %d: the band covers the true standard deviation at two thirds of the dates', i));
    expect_true(width < 1.5, sprintf('series %d: the band is narrower than 1.5 times the true value', i));
    expect_true(follows > 0.7, sprintf('series %d: the median follows the true path', i));
  end
  expect_true(mean(covered) >= 0.8, 'the bands cover the true standard deviations at 80% of the dates of both series');
  report_tally();
end
