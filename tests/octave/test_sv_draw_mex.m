function test_sv_draw_mex()
  % sv_draw_mex: the draw against the benchmarks' interpreted one
  % (indicators exactly, h to 1e-10) for both mixtures, the defaults left
  % out or given as [], and the failure rows.
  rand('state', 20270103);
  randn('state', 20270103);
  n = 3; T = 162;
  h = cumsum(0.2 * randn(n, T), 2);
  E = exp(h / 2) .* randn(n, T);
  current = h + 0.5 * randn(n, T);
  W = 0.05 * [1 0.3 0; 0.3 1 0.2; 0 0.2 1];
  h0 = [0; -1; 0.5];
  V0 = eye(n);
  U = rand(n, T);
  Z = randn(n, T);
  for components = [10 7]
    [hd, s] = sv_draw_mex(E, current, W, h0, V0, U, Z, 0.001, components);
    [he, se] = sv_draw_interpreted(E, current, W, h0, V0, U, Z, 0.001, components);
    expect_equal(s, se, sprintf('sv_draw_mex indicators, %d components', components));
    ok = isequal(size(hd), [n T]) && max(abs(hd(:) - he(:)) ./ max(1, abs(he(:)))) <= 1e-10;
    tally_comparison(ok, hd, he, sprintf('sv_draw_mex path, %d components', components));
  end
  [hd, s] = sv_draw_mex(E, current, W, h0, V0, U, Z);
  [hg, sg] = sv_draw_mex(E, current, W, h0, V0, U, Z, [], []);
  [hv, sv] = sv_draw_mex(E, current, W, h0, V0, U, Z, 0.001, 10);
  expect_equal({hd, s}, {hv, sv}, 'left-out options are 0.001 and 10');
  expect_equal({hg, sg}, {hv, sv}, 'empty options are 0.001 and 10');
  one = sv_draw_mex(E(1, :), current(1, :), W(1, 1), 0, 1, U(1, :), Z(1, :));
  expected = sv_draw_interpreted(E(1, :), current(1, :), W(1, 1), 0, 1, U(1, :), Z(1, :));
  tally_comparison(max(abs(one - expected)) <= 1e-10, one, expected, 'sv_draw_mex, one series');

  size_mismatch = 'EMLRT:runTime:SizeMismatch';
  call = {E, current, W, h0, V0, U, Z};
  with = @(k, value) [call(1:k - 1), {value}, call(k + 1:end)];
  failures = {
    call(1:6), 'EMLRT:runTime:WrongNumberOfInputs', '7 to 9 inputs'
    with(2, current(:, 1:T - 1)), size_mismatch, 'h is 3-by-161, not 3-by-162'
    with(4, h0'), size_mismatch, 'h0 is 1-by-3, not 3-by-1'
    with(6, U + 1), 'sv:InvalidUniform', 'U(1, 1) = '
    with(3, -W), 'sv:NotPositiveDefinite', 'W is not symmetric positive definite'
    with(5, [1 0 0; 0.5 1 0; 0 0 1]), 'sv:NotPositiveDefinite', 'V0 is not symmetric'
    with(7, Z * Inf), 'sv:NonFiniteInput', 'Z(1, 1) is'
    [call, {-0.5}], 'sv:InvalidOffset', 'offset = -0.5'
    [call, {[], 9}], 'sv:InvalidMixture', 'components = 9'
    with(1, single(E)), 'EMLRT:runTime:InvalidArgument', 'Argument ''E'''
    with(6, sparse(U)), 'EMLRT:runTime:InvalidArgument', 'Argument ''U'''
  };
  for k = 1:size(failures, 1)
    args = failures{k, 1};
    expect_error(@() sv_draw_mex(args{:}), failures{k, 2}, failures{k, 3}, ...
                 sprintf('sv_draw failure row %d', k));
  end
end
