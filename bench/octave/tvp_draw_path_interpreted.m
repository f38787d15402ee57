function B = tvp_draw_path_interpreted(Y, X, Sigma, Q, b0, P0, Z)
  % The draw of tvp_draw_path_mex, interpreted as a sampler writes it: the
  % Kalman filter forward, then the backward draw with each date's gain
  % G = P (P + Q)^-1 and the lower factor of P - G P (one Sigma, every
  % element observed).
  [k, T] = size(Z);
  m = zeros(k, T); P = zeros(k, k, T);
  a = b0; V = P0;
  for t = 1:T
    R = V + Q;
    x = X(:, :, t);
    K = R * x' / (x * R * x' + Sigma);
    a = a + K * (Y(:, t) - x * a);
    V = R - K * x * R;
    m(:, t) = a; P(:, :, t) = V;
  end
  B = zeros(k, T);
  B(:, T) = m(:, T) + chol(P(:, :, T), 'lower') * Z(:, T);
  for t = T - 1:-1:1
    G = P(:, :, t) / (P(:, :, t) + Q);
    C = P(:, :, t) - G * P(:, :, t);
    B(:, t) = m(:, t) + G * (B(:, t + 1) - m(:, t)) + chol((C + C') / 2, 'lower') * Z(:, t);
  end
end
