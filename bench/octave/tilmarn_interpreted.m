function [Xbeta, B, betamat] = tilmarn_interpreted(phimat, ephimat, M, horizon)
  % The weight matrices of tilmarn_mex, interpreted: each period's
  % companion matrix multiplied by the following periods' ones.
  [T, s] = size(phimat);
  phimatl = [phimat; ephimat];
  Xbeta = zeros(T);
  B = eye(T);
  betamat = zeros(horizon, M + 1);
  lower = [eye(s - 1), zeros(s - 1, 1)];
  for i = 1:T + horizon
    F = [phimatl(i, :); lower];
    beta = zeros(1, T + 1);
    beta(1) = 1;
    beta(2) = F(1, 1);
    for j = 1:M
      F = [phimatl(i + j, :); lower] * F;
      beta(j + 2) = F(1, 1);
    end
    if i > T
      betamat(i - T, :) = beta(1:M + 1);
    else
      Xbeta(i, 1:i) = beta(T + 2 - i:T + 1);
      B(i, i + 1:T) = beta(2:T + 1 - i);
    end
  end
end
