function [m, mt] = tvvar_maxmod_interpreted(A, p)
  % The spectral radius of each period's companion matrix, interpreted: eig
  % of [A(:, :, t); I 0] period by period.
  [n, ~, T] = size(A);
  below = [eye(n * (p - 1)), zeros(n * (p - 1), n)];
  mt = zeros(1, T);
  for t = 1:T
    mt(t) = max(abs(eig([A(:, :, t); below])));
  end
  m = max([0, mt]);
end
