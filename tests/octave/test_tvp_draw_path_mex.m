function test_tvp_draw_path_mex()
  % The draw of the coefficient path against the formula written plainly in
  % Octave (inv and chol), loglik against the dense Gaussian density of the
  % stacked observations, missing observations and a per-date Sigma, the
  % VAR form's truncation against tvvar_stable_mex, and the classes and
  % values the module refuses.
  randn('seed', 33);
  rand('seed', 33);
  shapes = [1 1 1; 1 1 10; 3 4 6; 2 7 5];  % n, k, T
  for s = 1:rows(shapes)
    n = shapes(s, 1); k = shapes(s, 2); T = shapes(s, 3);
    [Y, X, Sigma, Q, b0, P0, Z] = random_model(n, k, T);
    if n > 1
      Y(2, 2) = NaN;                   % one row missing
      Y(:, min(3, T)) = NaN;           % and a date with none observed
    end
    if mod(s, 2) == 0
      Sigma = Sigma(:, :, 1);          % one Sigma for every date
    end
    [B, loglik] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z);
    [B_ref, ll_dense] = reference_draw(Y, X, Sigma, Q, b0, P0, Z);
    label = sprintf('n = %d, k = %d, T = %d', n, k, T);
    expect_true(max(abs(B(:) - B_ref(:))) <= 1e-10 * max(abs(B_ref(:))), ...
                [label ': B is the formula''s draw']);
    expect_true(abs(loglik - ll_dense) <= 1e-10 * abs(ll_dense), ...
                [label ': loglik is the dense density of the observed elements']);
  end

  % The VAR form: n = 2, p = 1, k = 6; the first slices explosive.
  n = 2; p = 1; k = 6; T = 8;
  [Y, X, Sigma, Q, b0, P0] = random_model(n, k, T);
  b0 = [0; 0.5; 0.1; 0; 0.1; 0.4];
  Q = 1e-4 * eye(k); P0 = 1e-3 * eye(k);
  Z = randn(k, T, 5);
  Z(:, :, 1:2) = 400 * Z(:, :, 1:2);
  [B, loglik, accepted, tries] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z, p);
  A = permute(reshape(B, 1 + n * p, n, T), [2 1 3]);
  expect_equal([accepted, tries >= 3, tvvar_stable_mex(A(:, 2:end, :), p)], [1, 1, 1], ...
               'the path kept is the first stable slice, after the explosive ones');
  for r = 1:tries - 1
    Ar = permute(reshape(reference_draw(Y, X, Sigma, Q, b0, P0, Z(:, :, r)), 3, n, T), [2 1 3]);
    expect_equal(tvvar_stable_mex(Ar(:, 2:end, :), p), 0, sprintf('slice %d was explosive', r));
  end
  expect_true(max(max(abs(B - reference_draw(Y, X, Sigma, Q, b0, P0, Z(:, :, tries))))) < 1e-10, ...
              'B is the draw of the slice kept');
  [~, loglik_plain] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z(:, :, 1));
  expect_equal(loglik, loglik_plain, 'loglik does not depend on the truncation');
  [B_none, ~, accepted, tries] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z(:, :, 1:2), p);
  expect_equal([accepted, tries], [0, 2], 'no slice stable: accepted 0 after every slice');
  expect_true(max(max(abs(B_none - reference_draw(Y, X, Sigma, Q, b0, P0, Z(:, :, 2))))) < 1e-8, ...
              'B is then the last slice''s draw');
  [~, ~, accepted] = tvp_draw_path_mex(Y, X, Sigma, Q, b0, P0, Z, p, 1e-3);
  expect_equal(accepted, 0, 'a bound below every spectral radius keeps no path');

  % What the module refuses.
  [Y, X, Sigma, Q, b0, P0, Z] = random_model(2, 3, 4);
  bad = {
    {Y, X, Sigma, Q, b0, P0, single(Z)},              'EMLRT:runTime:InvalidArgument', 'Argument ''Z'''
    {Y, X, Sigma, complex(Q), b0, P0, Z},             'EMLRT:runTime:InvalidArgument', 'Argument ''Q'''
    {Y, X, sparse(Sigma(:, :, 1)), Q, b0, P0, Z},     'EMLRT:runTime:InvalidArgument', 'Argument ''Sigma'''
    {Y, int32(X), Sigma, Q, b0, P0, Z},               'EMLRT:runTime:InvalidArgument', 'Argument ''X'''
    {Y, X, Sigma, Q, b0', P0, Z},                     'EMLRT:runTime:InvalidArgument', 'Argument ''b0'''
    {[Y(:, 1:3), [Inf; 0]], X, Sigma, Q, b0, P0, Z},  'tvp:NonFiniteInput', 'Y holds Inf'
    {Y, X, Sigma, Q, b0, P0, [Z(:, 1:3), NaN(3, 1)]}, 'tvp:NonFiniteInput', 'Z holds Inf or NaN'
    {Y, X, Sigma, Q, b0, P0 - 2 * eye(3), Z},         'tvp:NotPositiveDefinite', 'P0 is not positive definite'
    {Y, X, Sigma, Q + triu(ones(3), 1), b0, P0, Z},   'tvp:NotSymmetric', 'Q is not symmetric'
    {Y, X(:, :, 1:3), Sigma, Q, b0, P0, Z},           'EMLRT:runTime:SizeMismatch', 'X is 2-by-3-by-3, not 2-by-3-by-4'
    {Y, X, Sigma, Q, b0, P0, Z, -1},                  'tvp:InvalidLagOrder', 'p = -1'
  };
  for c = 1:rows(bad)
    expect_error(@() tvp_draw_path_mex(bad{c, 1}{:}), bad{c, 2}, bad{c, 3}, sprintf('bad call %d', c));
  end
  S = Sigma;
  S(:, :, 3) = -S(:, :, 3);
  expect_error(@() tvp_draw_path_mex(Y, X, S, Q, b0, P0, Z), 'tvp:NotPositiveDefinite', ...
               'Sigma(:, :, 3), the covariance of date 3', 'a per-date Sigma names its date');
end

function [Y, X, Sigma, Q, b0, P0, Z] = random_model(n, k, T)
  Y = randn(n, T);
  X = randn(n, k, T);
  Sigma = zeros(n, n, T);
  for t = 1:T
    C = randn(n);
    Sigma(:, :, t) = 0.5 * (C * C' / n + eye(n));
  end
  C = randn(k);
  Q = 0.05 * (C * C' / k + eye(k));
  C = randn(k);
  P0 = C * C' / k + eye(k);
  b0 = randn(k, 1);
  Z = randn(k, T);
end

% The draw as the formula reads, with inverses, and the log-likelihood as
% the dense Gaussian density of every observed element at once.
function [B, loglik] = reference_draw(Y, X, Sigma, Q, b0, P0, Z)
  [n, T] = size(Y);
  k = numel(b0);
  sigma = @(t) Sigma(:, :, min(t, size(Sigma, 3)));
  m = zeros(k, T); P = zeros(k, k, T);
  a = b0; V = P0;
  for t = 1:T
    R = V + Q;
    o = ~isnan(Y(:, t));
    if any(o)
      Xo = X(o, :, t); S = sigma(t);
      K = R * Xo' / (Xo * R * Xo' + S(o, o));
      a = a + K * (Y(o, t) - Xo * a);
      R = R - K * Xo * R;
    end
    V = R;
    m(:, t) = a; P(:, :, t) = V;
  end
  B = zeros(k, T);
  B(:, T) = m(:, T) + chol(P(:, :, T), 'lower') * Z(:, T);
  for t = T - 1:-1:1
    G = P(:, :, t) * inv(P(:, :, t) + Q);
    C = P(:, :, t) - G * P(:, :, t);
    B(:, t) = m(:, t) + G * (B(:, t + 1) - m(:, t)) + chol((C + C') / 2, 'lower') * Z(:, t);
  end
  % Stacked: Cov(beta_s, beta_t) = P0 + min(s, t) Q.
  H = []; y = []; noise = []; prior = zeros(k * T);
  for s = 1:T
    for t = 1:T
      prior((s - 1) * k + (1:k), (t - 1) * k + (1:k)) = P0 + min(s, t) * Q;
    end
    o = find(~isnan(Y(:, s)));
    rowsH = zeros(numel(o), k * T);
    rowsH(:, (s - 1) * k + (1:k)) = X(o, :, s);
    H = [H; rowsH]; y = [y; Y(o, s)];
    S = sigma(s);
    noise = blkdiag(noise, S(o, o));
  end
  Sy = H * prior * H' + noise;
  e = y - H * repmat(b0, T, 1);
  loglik = -0.5 * (numel(y) * log(2 * pi) + 2 * sum(log(diag(chol(Sy)))) + e' * (Sy \ e));
end
