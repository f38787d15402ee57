function h = sv_path_interpreted(E, s, W, h0, V0, Z, offset, components)
  % The second half of sv_draw_mex's step, interpreted: the log-volatility
  % path given the mixture indicators s, the path draw with X_t = I,
  % Sigma_t = diag(v2(s(:, t))), observations log(E(:, t).^2 + offset) -
  % m(s(:, t)), Q = W, b0 = h0, P0 = V0 and the normals Z.
  [n, T] = size(E);
  [~, m, v2] = sv_mixture(components);
  Sigma = zeros(n, n, T);
  diagonal = sub2ind([n, n, T], repmat((1:n)', 1, T), repmat((1:n)', 1, T), repmat(1:T, n, 1));
  Sigma(diagonal) = v2(s);
  h = tvp_draw_path_interpreted(log(E .^ 2 + offset) - m(s), repmat(eye(n), [1, 1, T]), Sigma, W, h0, V0, Z);
end
