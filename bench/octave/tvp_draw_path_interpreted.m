function [B, loglik] = tvp_draw_path_interpreted(Y, X, Sigma, Q, b0, P0, Z)
  % The draw of tvp_draw_path_mex, interpreted, as the formula reads:
  % the Kalman filter forward from m_0 = b0, P_0 = P0 with P_t|t-1 =
  % P_t-1 + Q (a NaN in Y is an observation not made, a date with none
  % observed only predicts), the log-likelihood by the prediction-error
  % decomposition, then beta_T = m_T + L_T z_T and, for t = T-1 .. 1,
  % G_t = P_t (P_t + Q)^-1, beta_t = m_t + G_t (beta_t+1 - m_t) + L_t z_t,
  % with L_t the lower Cholesky factor of P_t - G_t P_t. Sigma is n x n or
  % one n x n matrix per date.
  [n, T] = size(Y);
  k = numel(b0);
  M = zeros(k, T);
  P = zeros(k, k, T);
  m = b0;
  Pt = P0;
  loglik = 0;
  for t = 1:T
    Pt = Pt + Q;
    seen = ~isnan(Y(:, t));
    if any(seen)
      Xt = X(seen, :, t);
      St = Sigma(:, :, min(t, size(Sigma, 3)));
      F = Xt * Pt * Xt' + St(seen, seen);
      v = Y(seen, t) - Xt * m;
      K = Pt * Xt' / F;
      m = m + K * v;
      Pt = Pt - K * Xt * Pt;
      Pt = (Pt + Pt') / 2;
      loglik = loglik - (nnz(seen) * log(2 * pi) + 2 * sum(log(diag(chol(F)))) + v' * (F \ v)) / 2;
    end
    M(:, t) = m;
    P(:, :, t) = Pt;
  end

  B = zeros(k, T);
  B(:, T) = M(:, T) + chol(P(:, :, T), 'lower') * Z(:, T);
  for t = T - 1:-1:1
    Pt = P(:, :, t);
    G = Pt / (Pt + Q);
    V = Pt - G * Pt;
    B(:, t) = M(:, t) + G * (B(:, t + 1) - M(:, t)) + chol((V + V') / 2, 'lower') * Z(:, t);
  end
end
