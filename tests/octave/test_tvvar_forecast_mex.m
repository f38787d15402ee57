function test_tvvar_forecast_mex()
  % tvvar_forecast_mex: the path against the obvious Octave recursion (the
  % benchmarks' interpreted one, to rounding), zero shocks, the shapes of the
  % empty cases and the failure rows.
  rand('state', 20261227);
  n = 3; p = 2; H = 8;
  A = 0.4 * (rand(n, n * p, H) - 0.5);
  c = rand(n, H); Ylast = rand(n, p); U = rand(n, H) - 0.5;
  Y = tvvar_forecast_mex(A, p, c, Ylast, U);
  expected = tvvar_forecast_interpreted(A, p, c, Ylast, U);
  ok = isequal(size(Y), [n H]) && max(abs(Y(:) - expected(:))) <= 1e-13;
  tally_comparison(ok, Y, expected, 'tvvar_forecast_mex values');
  expect_equal(tvvar_forecast_mex(A, p, [], Ylast, U), ...
               tvvar_forecast_mex(A, p, zeros(n, H), Ylast, U), 'c = [] is no intercept');
  expect_equal(tvvar_forecast_mex(reshape(A, n, []), p, c, Ylast, U), Y, ...
               'the periods side by side read the same');
  expect_equal(tvvar_forecast_mex(repmat([0.5 0.2], [1 1 2]), 2, [1 1], [1 2], [0.25 -0.5]), ...
               [2.45 2.125], 'the help example');
  expect_equal(size(tvvar_forecast_mex(zeros(2, 4, 0), 2, [], ones(2, 2), zeros(2, 0))), ...
               [2 0], 'H = 0');

  % Inf and NaN in any argument propagate as in the interpreted recursion.
  args = {A, c, Ylast, U};
  bad = {{1, [2 3 4], NaN}, {1, [1 2 1], -Inf}, {2, [3 2], NaN}, {2, [1 5], Inf}, ...
         {3, [2 1], NaN}, {3, [1 2], Inf}, {4, [2 3], NaN}, {4, [3 6], -Inf}};
  for k = 1:numel(bad)
    changed = args;
    where = num2cell(bad{k}{2});
    changed{bad{k}{1}}(where{:}) = bad{k}{3};
    got = tvvar_forecast_mex(changed{1}, p, changed{2}, changed{3}, changed{4});
    want = tvvar_forecast_interpreted(changed{1}, p, changed{2}, changed{3}, changed{4});
    what = sprintf('forecast with a non-finite value, case %d', k);
    expect_equal(isnan(got), isnan(want), [what ': NaN where the recursion has them']);
    expect_equal(isinf(got), isinf(want), [what ': Inf where the recursion has them']);
    expect_true(~all(isfinite(got(:))), [what ': the value reaches the path']);
    finite = isfinite(want);
    expect_true(all(abs(got(finite) - want(finite)) <= 1e-13), [what ': the finite values']);
  end

  size_mismatch = 'EMLRT:runTime:SizeMismatch';
  failures = {
    @() tvvar_forecast_mex(A, p, c, Ylast), 'EMLRT:runTime:WrongNumberOfInputs', 'exactly 5'
    @() tvvar_forecast_mex(A, 1.5, c, Ylast, U), 'tvvar:InvalidLagOrder', 'p = 1.5'
    @() tvvar_forecast_mex(A, p, c(:, 1:3), Ylast, U), size_mismatch, 'c is 3-by-3, not 3-by-8'
    @() tvvar_forecast_mex(A, p, c, Ylast', U), size_mismatch, 'Ylast is 2-by-3, not 3-by-2'
    @() tvvar_forecast_mex(A, p, c, Ylast, U(:, 1:7)), size_mismatch, 'U is 3-by-7, not 3-by-8'
    @() tvvar_forecast_mex(A, p, c, Ylast, sparse(U)), 'EMLRT:runTime:InvalidArgument', ...
        'Argument ''U'''
    @() tvvar_forecast_mex(A, p, c, Ylast, complex(U)), 'EMLRT:runTime:InvalidArgument', ...
        'Argument ''U'''
  };
  for k = 1:size(failures, 1)
    expect_error(failures{k, 1}, failures{k, 2}, failures{k, 3}, sprintf('forecast failure row %d', k));
  end
end
