function [impact, Sigma] = tvvar_impact(alpha, h)
% TVVAR_IMPACT  Each date's impact matrix and covariance from A_t and the volatilities.
%
%   [impact, Sigma] = tvvar_impact(alpha, h) returns, for every date t,
%   impact(:, :, t) = A_t^-1 diag(exp(h(:, t) / 2)) and Sigma(:, :, t) =
%   impact_t impact_t' = A_t^-1 H_t A_t^-1', where A_t is lower triangular
%   with ones on its diagonal and row i's free elements alpha{i}(:, t)
%   ((i - 1) x T; alpha{1} is empty). impact_t is the lower Cholesky factor
%   of Sigma_t: column j is the response on impact to a one-standard-
%   deviation shock in equation j.
[n, T] = size(h);
inverse = zeros(n, n, T) + full(eye(n));
for i = 2:n
  for j = 1:i - 1
    total = zeros(1, 1, T);
    for m = j:i - 1
      total = total + reshape(alpha{i}(m, :), 1, 1, T) .* inverse(m, j, :);
    end
    inverse(i, j, :) = -total;
  end
end
impact = inverse .* reshape(exp(h / 2), 1, n, T);
Sigma = zeros(n, n, T);
for i = 1:n
  for j = 1:i
    Sigma(i, j, :) = sum(impact(i, :, :) .* impact(j, :, :), 2);
    Sigma(j, i, :) = Sigma(i, j, :);
  end
end
end
