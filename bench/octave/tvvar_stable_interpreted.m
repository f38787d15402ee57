function [ok, first] = tvvar_stable_interpreted(A, p, bound)
  % 1 when every period's companion matrix has spectral radius below bound,
  % interpreted; stops at the first period that fails.
  if nargin < 3
    bound = 1;
  end
  [n, ~, T] = size(A);
  below = [eye(n * (p - 1)), zeros(n * (p - 1), n)];
  ok = 1;
  first = 0;
  for t = 1:T
    if ~(max(abs(eig([A(:, :, t); below]))) < bound)
      ok = 0;
      first = t;
      return;
    end
  end
end
