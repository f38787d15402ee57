function test_tilmarn_mex()
  % Lag order 1: every product is the plain loop's F * A + 0.
  step = @(F, A) F * A + 0;
  phi = [0.5; 0.4; 0.3; 0.2; 0.1; 0.05];
  beta = zeros(4, 4);
  for p = 1:4
    f1 = step(phi(p), phi(p + 1));
    beta(p, :) = [1, phi(p), f1, step(f1, phi(p + 2))];
  end
  [X, B, betamat] = tilmarn_mex(phi(1:3), phi(4:6), 2, 1);
  expect_equal(X, [beta(1, 4) 0 0; beta(2, 3:4) 0; beta(3, 2:4)], 'tilmarn_mex Xbeta, order 1');
  expect_equal(B, [1 beta(1, 2:3); 0 1 beta(2, 2); 0 0 1], 'tilmarn_mex B, order 1');
  expect_equal(betamat, beta(4, 1:3), 'tilmarn_mex betamat, order 1');
  expect_close(betamat, [1 0.2 0.02], 2, 'tilmarn_mex betamat, the worked example');
  expect_equal(tilmarn_mex(phi(1:3), phi(4:6), 2, 1), X, 'tilmarn_mex with one output');

  % Equal rows: the weights of the stacked-block kernel, through the BLAS.
  rows = repmat([0.5 0.2], 3, 1);
  [X, B, betamat] = tilmarn_mex(rows, rows, 2, 1);
  [Xt, Bt] = tilmar_mex(repmat([0.5; 0.2], 3, 1), 2);
  expect_close(X, Xt, 4, 'tilmarn_mex Xbeta, equal rows');
  expect_close(B, Bt, 4, 'tilmarn_mex B, equal rows');
  expect_close(betamat, [1 0.5 0.45], 4, 'tilmarn_mex betamat, equal rows');
  % Octave's diagonal and permutation matrices and ranges read as the same matrices in full.
  lazy = {eye(3), 0.5 * eye(3), 2, 1; eye(3)(:, [2 3 1]), eye(3), 1, 2; ...
          0:0.25:0.5, 0.1:0.1:0.3, 0, 1};
  for k = 1:size(lazy, 1)
    results = cell(1, 3);
    [results{:}] = tilmarn_mex(lazy{k, :});
    full_results = cell(1, 3);
    [full_results{:}] = tilmarn_mex(cellfun(@full, lazy(k, :), 'UniformOutput', false){:});
    expect_equal(results, full_results, sprintf('tilmarn_mex of %s', typeinfo(lazy{k, 1})));
  end

  [X, B, betamat] = tilmarn_mex([0.5; 0.4], [0.3; 0.2], -1, 2);
  expect_equal(X, [0 0; 0.4 0], 'tilmarn_mex Xbeta, M = -1');
  expect_equal(B, [1 0.5; 0 1], 'tilmarn_mex B, M = -1');
  expect_equal(betamat, zeros(2, 0), 'tilmarn_mex betamat, M = -1');
  [~, ~, betamat] = tilmarn_mex([0.5; 0.4], [0.3; 0.2], 0, 2);
  expect_equal(betamat, [1; 1], 'tilmarn_mex betamat, M = 0');
  [X, B, betamat] = tilmarn_mex(zeros(0, 2), zeros(0, 2), 2, 0);
  expect_equal(X, zeros(0, 0), 'tilmarn_mex Xbeta of no periods');
  expect_equal(B, zeros(0, 0), 'tilmarn_mex B of no periods');
  expect_equal(betamat, zeros(0, 3), 'tilmarn_mex betamat of no periods');

  expect_error(@() tilmarn_mex(1, 1, 0), 'EMLRT:runTime:WrongNumberOfInputs', ...
               'tilmarn_mex takes exactly 4 inputs', 'three inputs');
  expect_error(@() four_outputs(), 'EMLRT:runTime:TooManyOutputArguments', 'tilmarn', ...
               'four outputs');
  expect_error(@() tilmarn_mex(complex(1, 1), 1, 0, 0), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''phimat''', 'complex phimat');
  expect_error(@() tilmarn_mex(1, single(1), 0, 0), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''ephimat''', 'single ephimat');
  expect_error(@() tilmarn_mex(1, 1, [0 0], 0), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''M''', 'vector M');
  expect_error(@() tilmarn_mex(1, 1, 0, 'a'), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''horizon''', 'char horizon');

  % The failures inputs can raise, in the order they are tested.
  at = @(line, column) sprintf('at tilmarn (line %d, column %d)', line, column);
  p2 = [0.5; 0.4];
  pmaxsize = sprintf(['at eml_assert_valid_size_arg (line 56, column 15)\n' ...
                      '  at eye (line 39)\n  at tilmarn (line 6)']);
  failures = {
    {zeros(46341, 0), [], 0, 0}, 'Coder:MATLAB:pmaxsize', pmaxsize, 'T = 46341'
    {p2, p2, 0, -1}, 'EMLRT:runTime:NegativeValue', at(8, 17), 'horizon = -1'
    {p2, p2, 0, NaN}, 'EMLRT:runTime:NegativeValue', at(8, 17), 'horizon = NaN'
    {p2, p2, 0, 2.5}, 'EMLRT:runTime:NonIntegerValue', at(8, 17), 'horizon = 2.5'
    {p2, p2, -2, 0}, 'EMLRT:runTime:NegativeValue', at(8, 25), 'M = -2'
    {p2, p2, 1.5, 0}, 'EMLRT:runTime:NonIntegerValue', at(8, 25), 'M = 1.5'
    {rows, [], 0, 0}, 'EMLRT:runTime:SizeMismatch', at(9, 11), 'ephimat = []'
    {zeros(2, 0), zeros(0, 0), 0, 0}, 'EMLRT:runTime:NegativeValue', at(15, 43), 's = 0'
    {zeros(1, 46342), zeros(0, 46342), 0, 0}, 'EMLRT:runTime:SizeOverflow', ...
      sprintf('at eye (line 1, column 14)\n  at tilmarn (line 15)'), 's = 46342'
    {phi(1:3), zeros(0, 1), 0, 1}, 'EMLRT:runTime:IndexOutOfBounds', at(13, 13), 'order 1, no row'
    {p2, 0.3, 1, 1}, 'EMLRT:runTime:IndexOutOfBounds', at(20, 18), 'order 1, no row for a step'
    {rows, zeros(0, 2), 0, 1}, 'EMLRT:runTime:IndexOutOfBounds', at(15, 22), 'order 2, no row'
    {rows, rows(1:2, :), 2, 1}, 'EMLRT:runTime:IndexOutOfBounds', at(22, 27), 'order 2, row 6 of 5'
    {zeros(0, 1), 0.5, 0, 1}, 'EMLRT:runTime:IndexOutOfBounds', at(17, 39), 'T = 0, horizon = 1'
    {p2, p2, 2, 0}, 'EMLRT:runTime:IndexOutOfBounds', at(25, 9), 'M = T'
    {zeros(46341, 0), [], 0, -1}, 'Coder:MATLAB:pmaxsize', pmaxsize, 'T = 46341, horizon = -1'
    {p2, p2, 1.5, -1}, 'EMLRT:runTime:NegativeValue', at(8, 17), 'horizon = -1, M = 1.5'
    {p2, [1 2], 1.5, 0}, 'EMLRT:runTime:NonIntegerValue', at(8, 25), 'M = 1.5, mismatch'
    {zeros(2, 0), 1, 0, 0}, 'EMLRT:runTime:SizeMismatch', at(9, 11), 'mismatch, s = 0'
    {zeros(2, 0), zeros(0, 0), 0, 1}, 'EMLRT:runTime:NegativeValue', at(15, 43), 's = 0, no row'
    {zeros(0, 1), zeros(0, 1), 0, 1}, 'EMLRT:runTime:IndexOutOfBounds', at(13, 13), 'no row, T = 0'
    {0.5, zeros(0, 1), 1, 0}, 'EMLRT:runTime:IndexOutOfBounds', at(20, 18), 'no row, M = T'
    {p2, p2, 0, 2^31}, 'EMLRT:runTime:SizeOverflow', at(8, 17), 'horizon = 2^31'
    {p2, p2, 2^31 - 1, 0}, 'EMLRT:runTime:SizeOverflow', at(8, 25), 'M + 1 = 2^31'
  };
  for k = 1:size(failures, 1)
    args = failures{k, 1};
    expect_error(@() tilmarn_mex(args{:}), failures{k, 2}, failures{k, 3}, failures{k, 4});
  end
end

function expect_close(actual, expected, ulps, what)
  % Passes when the sizes agree and every element is within ulps units in
  % the last place of the expected one (zeros exactly).
  ok = isequal(size(actual), size(expected)) && ...
       all(abs(actual(:) - expected(:)) <= ulps * eps(expected(:)));
  tally_comparison(ok, actual, expected, what);
end

function four_outputs()
  [a, b, c, d] = tilmarn_mex(1, 1, 0, 0); %#ok<ASGLU>
end
