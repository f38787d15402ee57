function [h, s] = sv_draw_interpreted(E, h, W, h0, V0, U, Z, offset, components)
  % The draw of sv_draw_mex, interpreted: the indicators vectorised over
  % every element (each component's probability relative to the largest,
  % normalised, summed cumulatively in the table's order), then forward
  % filtering and backward sampling date by date with lower Cholesky
  % factors.
  if nargin < 8 || isempty(offset)
    offset = 0.001;
  end
  if nargin < 9 || isempty(components)
    components = 10;
  end
  [q, m, v2] = mixture(components);
  [n, T] = size(E);
  ystar = log(E .^ 2 + offset);
  d = (ystar(:) - h(:)) - m;
  a = log(q ./ sqrt(v2)) - 0.5 * d .^ 2 ./ v2;
  w = exp(a - max(a, [], 2));
  c = cumsum(w, 2) ./ sum(w, 2);
  s = reshape(min(sum(c < U(:), 2) + 1, components), n, T);
  observations = ystar - reshape(m(s), n, T);
  variances = reshape(v2(s), n, T);

  means = zeros(n, T);
  covariances = zeros(n, n, T);
  mean = h0;
  P = V0;
  for t = 1:T
    R = P + W;
    K = R / (R + diag(variances(:, t)));
    mean = mean + K * (observations(:, t) - mean);
    P = R - K * R;
    P = (P + P') / 2;
    means(:, t) = mean;
    covariances(:, :, t) = P;
  end
  h = zeros(n, T);
  h(:, T) = means(:, T) + chol(covariances(:, :, T), 'lower') * Z(:, T);
  for t = T - 1:-1:1
    P = covariances(:, :, t);
    G = P / (P + W);
    C = P - G * P;
    h(:, t) = means(:, t) + G * (h(:, t + 1) - means(:, t)) + chol((C + C') / 2, 'lower') * Z(:, t);
  end
end

function [q, m, v2] = mixture(components)
  % The mixture tables as rows, the 7-component means shifted to those of
  % log chi-square(1).
  if components == 10
    q = [0.00609 0.04775 0.13057 0.20674 0.22715 0.18842 0.12047 0.05591 0.01575 0.00115];
    m = [1.92677 1.34744 0.73504 0.02266 -0.85173 -1.97278 -3.46788 -5.55246 -8.68384 -14.65];
    v2 = [0.11265 0.17788 0.26768 0.40611 0.62699 0.98583 1.57469 2.54498 4.16591 7.33342];
  else
    q = [0.00730 0.10556 0.00002 0.04395 0.34001 0.24566 0.25750];
    m = [-10.12999 -3.97281 -8.56686 2.77786 0.61942 1.79518 -1.08819] - 1.2704;
    v2 = [5.79596 2.61369 5.17950 0.16735 0.64009 0.34023 1.26261];
  end
end
