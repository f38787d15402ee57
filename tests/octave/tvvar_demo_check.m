function tvvar_demo_check(folder, output)
  % Runs the time-varying VAR demo that lies in `folder` (the tree's
  % matlab/, or a copy of the folder for MATLAB users), then checks that it
  % wrote its figure, that a few of its draws are the modules' results,
  % recomputed here with eig and plain recursions from the stored draws
  % (each date's impact matrix from its A_t and volatilities by inv), that
  % its path step is the interpreted filter and draw given the same
  % normals and covariances, and that the figures it prints (volatilities
  % and inefficiency factors among them) are those of its draws and
  % plausible.
  tally('reset');
  setenv('TVVAR_DEMO_OUTPUT', output);
  if exist(output, 'file')
    delete(output);
  end
  summary = evalc('source(fullfile(folder, ''tvvar_demo.m''))');
  fprintf('%s', summary);
  expect_true(exist(output, 'file') == 2, 'the demo writes its figure');

  expect_true(chain.tries > sweeps, 'some drawn paths were rejected as explosive');
  expect_true(all(chain.radius(:) < 1), 'every kept path is stable in every quarter');
  Ylast = y(end - p + 1:end, :)';
  for j = [1, round(keep / 2), keep]
    [A, c] = split_coefficients(chain.theta(:, :, j), n, p);
    radius = arrayfun(@(t) max(abs(eig(companion(A(:, :, t), p)))), (1:T)');
    what = @(text) sprintf('draw %d: %s', j, text);
    expect_near(chain.radius(:, j), radius, 1e-10, what('each quarter''s spectral radius is its eigenvalues'''));
    expect_equal(chain.largest(j), max(chain.radius(:, j)), what('the largest is the largest quarter''s'));
    % A bound inside the path's range fails first where eig first reaches it.
    bound = median(radius);
    [ok, first] = tvvar_stable_mex(A, p, bound);
    expect_true(ok == 0 && first == find(radius >= bound, 1), what('tvvar_stable_mex stops where eig does'));
    expect_true(isequal(tvvar_stable_mex(A, p), 1), what('the kept path is stable by tvvar_stable_mex'));

    [S, Sigma] = impact_matrices(chain, j, n, T);
    expect_near(S(:, :, dates), lower_cholesky(Sigma(:, :, dates)), 1e-10, ...
                what('each date''s impact matrix is the Cholesky factor of its covariance'));
    [Af, cf] = split_coefficients(chain.walk(:, :, j), n, p);
    expect_true(max(arrayfun(@(t) max(abs(eig(companion(Af(:, :, t), p)))), 1:size(Af, 3))) < 1, ...
                what('the walk after the sample is stable'));
    path = cat(3, A, Af(:, :, 1:H));
    for d = 1:numel(dates)
      t = dates(d);
      expect_near(chain.irf(:, :, d, j), fixed_responses(A(:, :, t), p, H, S(:, :, t)), 1e-10, ...
                  what(sprintf('responses at date %d are the fixed-coefficient recursion', d)));
      expect_near(chain.evolving(:, :, d, j), responses(path(:, :, t:t + H), p, H, S(:, :, t)), 1e-10, ...
                  what(sprintf('responses at date %d along the path are the companion products', d)));
    end
    expect_near(chain.forecast(:, :, j), ...
                simulate(Af(:, :, 1:steps), cf(:, 1:steps), Ylast, chain.shocks(:, :, j)), 1e-10, ...
                what('the forecast is the plain recursion'));
  end

  check_path_step(y, settings, chain);

  % The printed figures are those of the draws, and plausible.
  radii = tvlag_quantiles(chain.radius, [0.05, 0.5, 0.95]);
  fans = tvlag_quantiles(squeeze(chain.forecast(:, end, :)), [0.05, 0.5, 0.95]);
  rate_sd = exp(squeeze(chain.h(n, :, :)) / 2);
  eras = {sample >= 1979 & sample < 1984, sample >= 1984};
  rate_ratio = tvlag_quantiles(mean(rate_sd(eras{1}, :), 1) ./ mean(rate_sd(eras{2}, :), 1), [0.05, 0.5, 0.95]);
  printed = {sprintf('posterior median: %.4f', median(chain.largest)), ...
             sprintf('%s: spectral radius %.4f [%.4f, %.4f]', quarter(sample(dates(2))), ...
                     radii(2, dates(2)), radii(1, dates(2)), radii(3, dates(2))), ...
             sprintf('%s %.4f [%.4f, %.4f]', names{1}, fans(2, 1), fans(1, 1), fans(3, 1)), ...
             sprintf('%s %.4f [%.4f, %.4f]', names{3}, fans(2, 3), fans(1, 3), fans(3, 3)), ...
             sprintf('ratio %.2f [%.2f, %.2f]', rate_ratio(2), rate_ratio(1), rate_ratio(3)), ...
             sprintf('%6.1f %6.1f %6.1f', tvlag_quantiles(tvvar_inefficiency(reshape(chain.h, [], keep))', [0.5, 0.9, 1]))};
  for k = 1:numel(printed)
    expect_true(~isempty(strfind(summary, printed{k})), ['the summary prints ', printed{k}]);
  end
  % Each row: a printed line's format, the plausible range of its numbers
  % and which of them the range is for.
  peak = 'peak response of %s (tvvar_irf_mex) %%f [%%f, %%f] at horizon %%f; along the path %%f at horizon %%f';
  ranges = {'burn-in, %f s', [0, 600], 1; ...
            'drawn (%f%%)', [0.5, 90], 1; ...
            'posterior median: %f', [0.5, 1], 1; ...
            [quarter(sample(dates(1))), ': spectral radius %f [%f, %f]'], [0.3, 1], 1:3; ...
            'rate ordered last) on impact: %*s %f, %*s %f, %*s %f', [0.05, 3], 1:3; ...
            'log-volatilities h(t) %f %f %f', [0.5, 100], 1:3; ...
            'coefficients theta(t) %f %f %f', [0.5, 100], 1:3; ...
            'contemporaneous A(t) %f %f %f', [0.5, 100], 1:3; ...
            'inflation shock %f [%f, %f] against %f [%f, %f]: ratio %f [%f, %f]', [0.05, 20], 1:9; ...
            'T-bill rate shock %f [%f, %f] against %f [%f, %f]: ratio %f [%f, %f]', [0.05, 20], 1:9; ...
            sprintf(peak, 'inflation'), [-3, 3], [1:3, 5]; ...
            sprintf(peak, 'inflation'), [0, H], [4, 6]; ...
            sprintf(peak, 'unemployment'), [-3, 3], [1:3, 5]; ...
            '          inflation %f [%f, %f]', [-40, 40], 1:3; ...
            '          unemployment %f [%f, %f]', [-15, 25], 1:3; ...
            '          T-bill rate %f [%f, %f]', [-25, 30], 1:3};
  for k = 1:size(ranges, 1)
    [format, bounds, which] = ranges{k, :};
    label = strtok(format, '%');
    at = strfind(summary, label);
    found = [];
    if ~isempty(at)
      found = sscanf(summary(at(end):end), format)';
    end
    ok = numel(found) >= max(which) && all(isfinite(found));
    if ok
      found = found(which);
      ok = all(found >= bounds(1) & found <= bounds(2));
    end
    expect_true(ok, sprintf('printed %s: %s within %s', strtrim(label), mat2str(found), mat2str(bounds)));
  end
  report_tally();
end

function check_path_step(y, settings, chain)
  % The sampler's path step from the last kept draw's state against the
  % benchmarks' interpreted filter and draw, on observation matrices built
  % here, given the same normals: the slice it stops at and the path to
  % 1e-10. A bound of the path's median spectral radius makes some slices
  % fail, so the redraws are exercised too.
  addpath(fullfile(fileparts(mfilename('fullpath')), '..', '..', 'bench', 'octave'));
  [model, state] = tvvar_model(y, settings);
  [k, T] = size(state.theta);
  n = size(y, 2);
  p = settings.lags;
  Y = y(end - T + 1:end, :)';
  X = zeros(n, k, T);
  for t = 1:T
    x = [1, reshape(fliplr(y(end - T + t - p:end - T + t - 1, :)'), 1, [])];
    X(:, :, t) = kron(eye(n), x);
  end
  state.theta = chain.theta(:, :, end);
  state.h = chain.h(:, :, end);
  for i = 2:n
    state.alpha{i} = chain.alpha{i}(:, :, end);
  end
  [~, Sigma] = impact_matrices(chain, size(chain.theta, 3), n, T);
  for bound = [1, median(chain.radius(:, end))]
    model.bound = bound;
    randn('state', 34);
    after = tvvar_draw_coefficients(state, model);
    randn('state', 34);
    normals = randn(k, T, settings.max_tries);
    expected = state.theta;
    for tries = 1:settings.max_tries
      path = tvp_draw_path_interpreted(Y, X, Sigma, state.Q, model.theta0, model.P0, normals(:, :, tries));
      if tvvar_stable_mex(split_coefficients(path, n, p), p, bound)
        expected = path;
        break
      end
    end
    what = sprintf('the path step with bound %.4f', bound);
    expect_equal(after.tries - state.tries, tries, [what, ': the slices drawn']);
    expect_near(after.theta, expected, 1e-10, [what, ': the path is the interpreted draw']);
  end
end

function [S, Sigma] = impact_matrices(chain, j, n, T)
  % Draw j's impact matrices inv(A_t) diag(exp(h_t / 2)) and covariances
  % inv(A_t) diag(exp(h_t)) inv(A_t)', A_t unit lower triangular with row
  % i's free elements alpha{i}(:, t).
  S = zeros(n, n, T);
  Sigma = zeros(n, n, T);
  for t = 1:T
    A = eye(n);
    for i = 2:n
      A(i, 1:i - 1) = chain.alpha{i}(:, t, j)';
    end
    S(:, :, t) = inv(A) * diag(exp(chain.h(:, t, j) / 2));
    Sigma(:, :, t) = inv(A) * diag(exp(chain.h(:, t, j))) * inv(A)';
  end
end

function L = lower_cholesky(Sigma)
  L = zeros(size(Sigma));
  for t = 1:size(Sigma, 3)
    L(:, :, t) = chol(Sigma(:, :, t), 'lower');
  end
end

function [A, c] = split_coefficients(theta, n, p)
  % Period t's [A_1 ... A_p] and intercepts from the state, equation by
  % equation, built entry by entry.
  k1 = 1 + n * p;
  A = zeros(n, n * p, size(theta, 2));
  c = zeros(n, size(theta, 2));
  for t = 1:size(theta, 2)
    for i = 1:n
      row = theta((i - 1) * k1 + (1:k1), t);
      c(i, t) = row(1);
      A(i, :, t) = row(2:end)';
    end
  end
end

function C = companion(A, p)
  n = size(A, 1);
  C = [A; eye(n * (p - 1)), zeros(n * (p - 1), n)];
end

function R = fixed_responses(A, p, H, S)
  % The responses of every series to the shock of the last column of S
  % with one period's coefficients: Phi_0 = I, Phi_h = sum over l =
  % 1 .. min(h, p) of A_l Phi_(h-l), times S.
  n = size(A, 1);
  Phi = zeros(n, n, H + 1);
  Phi(:, :, 1) = eye(n);
  for h = 1:H
    for l = 1:min(h, p)
      Phi(:, :, h + 1) = Phi(:, :, h + 1) + A(:, (l - 1) * n + (1:n)) * Phi(:, :, h + 1 - l);
    end
  end
  R = zeros(n, H + 1);
  for h = 0:H
    R(:, h + 1) = Phi(:, :, h + 1) * S(:, n);
  end
end

function R = responses(A, p, H, S)
  % The responses of every series to the shock of the last column of S
  % along the periods of A: the top-left block of the product of the
  % companion matrices of periods h + 1 .. 2 of A, times S.
  n = size(A, 1);
  R = zeros(n, H + 1);
  F = eye(n * p);
  R(:, 1) = S(:, n);
  for h = 1:H
    F = companion(A(:, :, h + 1), p) * F;
    R(:, h + 1) = F(1:n, 1:n) * S(:, n);
  end
end

function Y = simulate(A, c, Ylast, U)
  % y(h) = c(h) + A_1(h) y(h-1) + ... + A_p(h) y(h-p) + u(h).
  [n, steps] = size(U);
  p = size(Ylast, 2);
  values = [Ylast, zeros(n, steps)];
  for h = 1:steps
    next = c(:, h) + U(:, h);
    for l = 1:p
      next = next + A(:, (l - 1) * n + (1:n), h) * values(:, p + h - l);
    end
    values(:, p + h) = next;
  end
  Y = values(:, p + 1:end);
end

function expect_near(actual, expected, tolerance, what)
  % Passes when the sizes agree and every entry is within tolerance,
  % relative to the entry's size where that exceeds 1.
  ok = isequal(size(actual), size(expected)) && ...
       all(abs(actual(:) - expected(:)) <= tolerance * max(1, abs(expected(:))));
  tally_comparison(ok, actual, expected, what);
end
