function Y = tvvar_forecast_interpreted(A, p, c, Ylast, U)
  % The path of tvvar_forecast_mex, interpreted: each step's lagged values
  % stacked newest first, times the step's [A_1 ... A_p].
  [n, ~, H] = size(A);
  path = [Ylast, zeros(n, H)];
  for h = 1:H
    lagged = reshape(path(:, p + h - (1:p)), [], 1);
    path(:, p + h) = c(:, h) + A(:, :, h) * lagged + U(:, h);
  end
  Y = path(:, p + 1:end);
end
