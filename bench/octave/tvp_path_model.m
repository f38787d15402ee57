function m = tvp_path_model(n, p, T)
  % A time-varying VAR(p) in n variables simulated from its own model, as
  % tvp_draw_path_mex takes it (fields Y, X, Sigma, Q, b0, P0 and k): date
  % t's X_t = kron(I_n, [1, y_t-1', ..., y_t-p']) as the demos build it,
  % well conditioned covariances (eigenvalues in [1, 3] times a scale), a
  % slow drift from a stable start, one Sigma for every date.
  % Draws from rand and randn: seed them first.
  k = n * (1 + n * p);
  m.k = k;
  m.Q = 1e-5 * spd(k);
  m.P0 = 1e-3 * spd(k);
  m.b0 = zeros(k, 1);
  m.b0(1:1 + n * p:end) = 0.5;  % the intercepts
  if p > 0
    m.b0((0:n - 1) * (1 + n * p) + 2 + (0:n - 1)) = 0.5;  % each variable's own first lag
  end
  m.Sigma = spd(n);
  beta = m.b0 + chol(m.P0, 'lower') * randn(k, 1);
  y = zeros(n, T + p);
  m.X = zeros(n, k, T);
  for t = 1:T
    beta = beta + chol(m.Q, 'lower') * randn(k, 1);
    x = [1; reshape(y(:, t + p - 1:-1:t), [], 1)];
    m.X(:, :, t) = kron(eye(n), x');
    y(:, t + p) = m.X(:, :, t) * beta + chol(m.Sigma, 'lower') * randn(n, 1);
  end
  m.Y = y(:, p + 1:end);
end

function S = spd(k)
  % A random symmetric positive definite matrix with eigenvalues in [1, 3].
  [U, ~] = qr(randn(k));
  S = U * diag(1 + 2 * rand(k, 1)) * U';
  S = (S + S') / 2;
end
