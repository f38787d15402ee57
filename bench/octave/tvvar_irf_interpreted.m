function Phi = tvvar_irf_interpreted(A, p, H, S)
  % The dated responses of tvvar_irf_mex, interpreted: each date's
  % recursion Phi_h = sum_j A_j Phi_(h-j), each horizon times S(:, :, t).
  [n, ~, T] = size(A);
  Phi = zeros(n, n, H + 1, T);
  for t = 1:T
    R = zeros(n, n, H + 1);
    R(:, :, 1) = eye(n);
    for h = 1:H
      for j = 1:min(h, p)
        R(:, :, h + 1) += A(:, (j - 1) * n + (1:n), t) * R(:, :, h + 1 - j);
      end
    end
    for h = 0:H
      Phi(:, :, h + 1, t) = R(:, :, h + 1) * S(:, :, t);
    end
  end
end
