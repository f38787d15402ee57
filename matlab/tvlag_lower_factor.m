function L = tvlag_lower_factor(V)
% TVLAG_LOWER_FACTOR  A lower factor of a covariance matrix.
%
%   L = tvlag_lower_factor(V) returns L with L * L' = V, from the Cholesky
%   factorisation; a covariance that rounding has left barely indefinite
%   falls back on its eigenvalues, floored at zero.
[R, failed] = chol(V);
if failed
  [E, lambda] = eig(V);
  R = diag(sqrt(max(diag(lambda), 0))) * E';
end
L = R';
end
