function q = tvlag_quantiles(x, p)
% TVLAG_QUANTILES  Quantiles of draws, one row of x per quantity.
%
%   q = tvlag_quantiles(x, p) sorts each row of x (quantities by draws) and
%   returns in q(i, j) the draw of row j at position round(p(i) * draws),
%   at least the first: numel(p) rows, one column per quantity.
sorted = sort(x, 2);
n = size(x, 2);
q = sorted(:, max(1, round(p(:)' * n)))';
end
