function factor = tvvar_inefficiency(x)
% TVVAR_INEFFICIENCY  Inefficiency factors of a chain's draws, one row per quantity.
%
%   factor = tvvar_inefficiency(x) returns for each row of x (quantities
%   by successive draws) 1 + 2 sum_k w(k / L) rho_k, with rho_k the
%   autocorrelation at lag k and w the Parzen window of bandwidth L, 4 %
%   of the draws (at least 2; Primiceri 2005 reports these): the variance
%   of the chain's mean over that of as many independent draws. The
%   effective sample size is the number of draws over the factor. A row
%   that does not move has factor 1.
N = size(x, 2);
L = max(2, round(0.04 * N));
lag = (1:L - 1) / L;
window = (1 - 6 * lag .^ 2 + 6 * lag .^ 3) .* (lag <= 0.5) + 2 * (1 - lag) .^ 3 .* (lag > 0.5);
factor = zeros(size(x, 1), 1);
% The autocovariances from the periodogram, a block of rows at a time so
% that the padded transforms stay small.
for first = 1:256:size(x, 1)
  rows = first:min(first + 255, size(x, 1));
  centred = x(rows, :) - mean(x(rows, :), 2);
  autocovariance = real(ifft(abs(fft(centred, 2 ^ nextpow2(2 * N), 2)) .^ 2, [], 2));
  rho = autocovariance(:, 2:L) ./ max(autocovariance(:, 1), realmin);
  factor(rows) = 1 + 2 * rho * window';
end
end
