function Phi = tvvar_irf_evolving_interpreted(A, p, H, S)
  % The responses of tvvar_irf_evolving_mex, interpreted as their
  % definition reads: the top-left block of C_(t+h) ... C_(t+1), times
  % S(:, :, t).
  [n, ~, periods] = size(A);
  T = periods - H;
  Phi = zeros(n, n, H + 1, T);
  lower = [eye(n * (p - 1)), zeros(n * (p - 1), n)];
  for t = 1:T
    P = eye(n * p);
    Phi(:, :, 1, t) = S(:, :, t);
    for h = 1:H
      P = [A(:, :, t + h); lower] * P;
      Phi(:, :, h + 1, t) = P(1:n, 1:n) * S(:, :, t);
    end
  end
end
