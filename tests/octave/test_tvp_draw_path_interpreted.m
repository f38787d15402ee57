function test_tvp_draw_path_interpreted()
  % tvp_draw_path_mex against the benchmarks' interpreted filter and draw
  % (the formula as it reads, with inverses and chol) given the same
  % normals, at the sizes of the demos' samplers (the small models, missing
  % observations and per-date Sigma are test_tvp_draw_path_mex's): the path
  % B and the log-likelihood to 1e-10 relative, and the VAR form's accepted
  % path as the reference's draw from the slice it stopped at.
  randn('state', 20270103);
  rand('state', 20270103);
  cases = {
    'TVP-VAR demo shape: n = 3, p = 2, k = 21, T = 162', 3, 2, 162
    'TVP-AR demo shape: n = 1, p = 2, k = 3, T = 162',   1, 2, 162
  };
  for c = 1:size(cases, 1)
    [what, n, p, T] = cases{c, :};
    m = tvp_path_model(n, p, T);
    Z = randn(m.k, T);
    [B, loglik] = tvp_draw_path_mex(m.Y, m.X, m.Sigma, m.Q, m.b0, m.P0, Z);
    [B_ref, loglik_ref] = tvp_draw_path_interpreted(m.Y, m.X, m.Sigma, m.Q, m.b0, m.P0, Z);
    expect_close(B, B_ref, [what, ': B']);
    expect_close(loglik, loglik_ref, [what, ': loglik']);
  end

  % The VAR form filters once and draws from the slices in turn: the path
  % it returns is the reference's draw from slice `tries`.
  m = tvp_path_model(3, 2, 162);
  Z = randn(m.k, 162, 4);
  [B, loglik, accepted, tries] = tvp_draw_path_mex(m.Y, m.X, m.Sigma, m.Q, m.b0, m.P0, Z, 2, 1);
  [B_ref, loglik_ref] = tvp_draw_path_interpreted(m.Y, m.X, m.Sigma, m.Q, m.b0, m.P0, Z(:, :, tries));
  expect_true(accepted == 1 || tries == 4, 'the VAR form stops at the first stable slice or the last');
  expect_close(B, B_ref, 'VAR form: B is the draw from slice tries');
  expect_close(loglik, loglik_ref, 'VAR form: loglik');
end

function expect_close(actual, expected, what)
  % Passes when the sizes agree and the largest difference is within 1e-10
  % of the largest entry of expected.
  ok = isequal(size(actual), size(expected)) && ...
       max(abs(actual(:) - expected(:))) <= 1e-10 * max(abs(expected(:)));
  tally_comparison(ok, actual, expected, what);
end
