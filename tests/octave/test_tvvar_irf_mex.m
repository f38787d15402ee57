function test_tvvar_irf_mex()
  % tvvar_irf_mex and tvvar_irf_evolving_mex: values against the obvious
  % Octave code (the benchmarks' interpreted recursion: matrix products, so
  % to rounding), the evolving form's companion products, the shapes of the
  % empty cases and the failure rows.
  rand('state', 20261226);
  n = 3; p = 2; T = 4; H = 6;
  A = 0.4 * (rand(n, n * p, T + H) - 0.5);
  S = rand(n, n, T);
  Phi = tvvar_irf_mex(A(:, :, 1:T), p, H, S);
  expect_equal(size(Phi), [n n H+1 T], 'tvvar_irf_mex shape');
  expect_near(Phi, tvvar_irf_interpreted(A(:, :, 1:T), p, H, S), 'tvvar_irf_mex values');
  expect_near(tvvar_irf_mex(A(:, :, 1:T), p, H), tvvar_irf_interpreted(A(:, :, 1:T), p, H, ...
              repmat(eye(n), [1 1 T])), 'tvvar_irf_mex without S');
  expect_equal(tvvar_irf_mex(A(:, :, 1:T), p, H, []), tvvar_irf_mex(A(:, :, 1:T), p, H), ...
               'S = [] is no S');
  expect_equal(tvvar_irf_mex(reshape(A(:, :, 1:T), n, []), p, H, S), Phi, ...
               'the periods side by side read the same');
  one = tvvar_irf_mex(A(:, :, 1:T), p, H, S(:, :, 2));
  expect_equal(one, tvvar_irf_mex(A(:, :, 1:T), p, H, repmat(S(:, :, 2), [1 1 T])), ...
               'one S for every date');
  expect_equal(tvvar_irf_mex(A(:, :, 1:T), p, H, eye(n)), ...
               tvvar_irf_mex(A(:, :, 1:T), p, H, full(eye(n))), 'S = eye(n), a diagonal matrix');

  E = tvvar_irf_evolving_mex(A, p, H, S);
  expect_equal(size(E), [n n H+1 T], 'tvvar_irf_evolving_mex shape');
  expect_near(E, tvvar_irf_evolving_interpreted(A, p, H, S), 'tvvar_irf_evolving_mex values');
  constant = repmat(A(:, :, 1), [1 1 T + H]);
  expect_equal(tvvar_irf_evolving_mex(constant, p, H, S), ...
               tvvar_irf_mex(constant(:, :, 1:T), p, H, S), 'constant coefficients');

  expect_equal(size(tvvar_irf_mex(zeros(2, 2, 0), 1, 3)), [2 2 4 0], 'T = 0');
  expect_equal(tvvar_irf_mex(A(:, :, 1:2), p, 0, S(:, :, 1:2)), ...
               reshape(S(:, :, 1:2), [n n 1 2]), 'H = 0: the impact alone');
  expect_equal(size(tvvar_irf_evolving_mex(A(:, :, 1:3), p, 3, [])), [n n 4 0], ...
               'every period after the sample');
  expect_equal(squeeze(tvvar_irf_mex(0.5, 1, 3)), [1; 0.5; 0.25; 0.125], 'n = 1');
  big = tvvar_irf_mex(2^40, 1, 30);
  expect_equal(big(end), Inf, 'an explosive root overflows to Inf');
  expect_equal(size(tvvar_irf_mex(zeros(2^16, 0), 1, 1)), [2^16 2^16 2 0], ...
               'T = 0 with n*n beyond 32 bits: an empty result');
  % Inf and NaN propagate: column k of every response of date t is
  % S(:, :, t) times the responses to the identity's column k, so a NaN in
  % S(2, 3, 2) makes column 3 of date 2 NaN from horizon 1 on (Phi_0 is S
  % itself), and an Inf in date 3's A_2 makes date 3 non-finite from
  % horizon 2 on; every other response keeps its bits.
  clean = tvvar_irf_mex(A(:, :, 1:T), p, H, S);
  bad_S = S; bad_S(2, 3, 2) = NaN;
  got = tvvar_irf_mex(A(:, :, 1:T), p, H, bad_S);
  mask = false(size(got)); mask(:, 3, 2:end, 2) = true; mask(2, 3, 1, 2) = true;
  expect_equal(isnan(got), mask, 'a NaN in S reaches its column of its date');
  expect_equal(got(~mask), clean(~mask), 'the other responses keep their bits');
  bad_A = A(:, :, 1:T); bad_A(1, 4, 3) = Inf;
  got = tvvar_irf_mex(bad_A, p, H, S);
  mask = false(size(got)); mask(1, :, 3, 3) = true; mask(:, :, 4:end, 3) = true;
  expect_equal(~isfinite(got), mask, 'an Inf in A_2 of date 3 reaches date 3 from horizon 2');
  expect_equal(got(~mask), clean(~mask), 'the other dates keep their bits');

  size_mismatch = 'EMLRT:runTime:SizeMismatch';
  failures = {
    @() tvvar_irf_mex(A, p), 'EMLRT:runTime:WrongNumberOfInputs', 'takes 3 to 4 inputs'
    @() tvvar_irf_evolving_mex(A, p, H), 'EMLRT:runTime:WrongNumberOfInputs', 'exactly 4'
    @() tvvar_irf_mex(A, 0, H), 'tvvar:InvalidLagOrder', 'p = 0'
    @() tvvar_irf_mex(A(:, 1:5, :), p, H), 'tvvar:InvalidLayout', 'A is 3-by-5-by-10'
    @() tvvar_irf_mex(A, p, -1), 'EMLRT:runTime:NegativeValue', 'H = -1 must be'
    @() tvvar_irf_mex(A, p, 1.5), 'EMLRT:runTime:NonIntegerValue', 'H = 1.5 must be'
    @() tvvar_irf_mex(A, p, NaN), 'EMLRT:runTime:NonIntegerValue', 'H = NaN must be a whole number.'
    @() tvvar_irf_evolving_mex(A, p, NaN, []), 'EMLRT:runTime:NonIntegerValue', 'H = NaN must be'
    @() tvvar_irf_mex(A, 2^31, H), 'tvvar:InvalidLagOrder', 'p = 2147483648 is too large'
    @() tvvar_irf_mex(A, p, H, eye(2)), size_mismatch, 'S is 2-by-2, not 3-by-3'
    @() tvvar_irf_mex(A, p, H, S), size_mismatch, 'S is 3-by-3-by-4, not 3-by-3-by-10'
    @() tvvar_irf_evolving_mex(A, p, 11, []), 'EMLRT:runTime:NegativeValue', 'fewer than H = 11'
    @() tvvar_irf_mex(complex(A), p, H), 'EMLRT:runTime:InvalidArgument', 'Argument ''A'''
    @() tvvar_irf_mex(A, p, [H H]), 'EMLRT:runTime:InvalidArgument', 'Argument ''H'''
    @() tvvar_irf_mex(A, p, H, single(S)), 'EMLRT:runTime:InvalidArgument', 'Argument ''S'''
    @() tvvar_irf_mex(zeros(1000), 1, 3000), 'EMLRT:runTime:SizeOverflow', ...
        'Phi would hold n*n*(H+1)*T = 1000*1000*(3000+1)*1 elements'
  };
  for k = 1:size(failures, 1)
    expect_error(failures{k, 1}, failures{k, 2}, failures{k, 3}, sprintf('failure row %d', k));
  end
end

function expect_near(actual, expected, what)
  ok = isequal(size(actual), size(expected)) && ...
       max(abs(actual(:) - expected(:))) <= 1e-13 * max(1, max(abs(expected(:))));
  tally_comparison(ok, actual, expected, what);
end
