function test_orvane_mex()
  % Values, argument checks and every failure of the two root-modulus
  % modules, with the locations their messages name.
  stable = [0.5; 0; 0.3; 0.18];   % z^2 - 0.5 z and z^2 - 0.3 z - 0.18
  expect_true(abs(orvane_mex(stable, 2) - 0.6) < 1e-15, 'orvane_mex of two periods');
  expect_equal(orvanen_mex(stable, 2), 1, 'orvanen_mex of two stable periods');
  expect_equal(orvane_mex([0.5; 0; 0; 1], 2), 1, 'orvane_mex with the roots -1 and 1');
  expect_equal(orvane_mex(zeros(6, 1), 3), 0, 'orvane_mex of zero coefficients');
  b = [0.3; -0.7; 0.25; 1e-100; -2^400; 2^-450];
  expect_equal(orvane_mex(b, 1), max(abs(b)), 'orvane_mex of order 1 is max(abs(parvec))');
  expect_equal(orvanen_mex([0.5; 1.0; NaN], 1), 0, 'orvanen_mex stops at the unit root');
  expect_equal(orvanen_mex([0.5; -0.2; 0.9; -0.999999], 1), 1, 'orvanen_mex inside');
  expect_equal(orvanen_mex([0.5; 0.1; 0; 1; 0.3], 2), 0, 'orvanen_mex verdict before the end');

  for word = {'orvane', 'orvanen'}
    f = str2func([word{1} '_mex']);
    expect_error(@() f(1), 'EMLRT:runTime:WrongNumberOfInputs', ...
                 sprintf('%s_mex takes exactly 2 inputs', word{1}), 'one input');
    expect_error(@() two_outputs(f), 'EMLRT:runTime:TooManyOutputArguments', word{1}, ...
                 'two outputs');
    expect_error(@() f(complex([1; 2], 1), 1), 'EMLRT:runTime:InvalidArgument', ...
                 'Argument ''parvec''', 'complex parvec');
    expect_error(@() f(single([1; 2]), 1), 'EMLRT:runTime:InvalidArgument', ...
                 'Argument ''parvec''', 'single parvec');
    expect_error(@() f([1 2], 1), 'EMLRT:runTime:InvalidArgument', 'Argument ''parvec''', ...
                 'row parvec');
    expect_error(@() f([1; 2], [1 2]), 'EMLRT:runTime:InvalidArgument', 'Argument ''p''', ...
                 'vector p');
  end

  % The failures of orvane, in the order of its checks.
  periods = sprintf('at orvane (line 4, column 17)');
  expect_error(@() orvane_mex([1; 2], -1), 'EMLRT:runTime:NegativeValue', periods, 'p < 0');
  expect_error(@() orvane_mex(zeros(0, 1), 0), 'EMLRT:runTime:NegativeValue', periods, ...
               'p = 0 and no data');
  expect_error(@() orvane_mex([1; 2], NaN), 'EMLRT:runTime:NegativeValue', periods, 'p = NaN');
  expect_error(@() orvane_mex((1:5)', 2), 'EMLRT:runTime:NonIntegerValue', periods, ...
               'a partial period');
  expect_error(@() orvane_mex([1; 2], 0), 'EMLRT:runTime:NonIntegerValue', periods, 'p = 0');
  expect_error(@() orvane_mex((1:5)' / 10, 2.5), 'EMLRT:runTime:NonIntegerValue', ...
               'at orvane (line 7, column 11)', 'a fractional index');
  empty_max = @(line) sprintf(['at eml_min_or_max (line 81, column 19)\n' ...
                               '  at eml_min_or_max (line 18)\n  at max (line 16)\n' ...
                               '  at orvane (line %d)'], line);
  expect_error(@() orvane_mex(zeros(0, 1), 2), 'Coder:toolbox:eml_min_or_max_varDimZero', ...
               empty_max(11), 'no periods');
  expect_error(@() orvane_mex([0.1; 0.2], 0.5), 'Coder:toolbox:eml_min_or_max_varDimZero', ...
               empty_max(8), 'p < 1');
  non_finite = @(word, line) sprintf(['at eml_error (line 20, column 5)\n' ...
                                      '  at roots (line 28)\n  at %s (line %d)'], word, line);
  expect_error(@() orvane_mex([0.5; NaN], 2), 'MATLAB:roots:NonFiniteInput', ...
               non_finite('orvane', 8), 'NaN coefficient');
  expect_error(@() orvane_mex([0.5; 0; Inf; 0], 2), 'MATLAB:roots:NonFiniteInput', ...
               non_finite('orvane', 8), 'Inf coefficient');

  % orvanen walks on until a verdict or past the data.
  bounds = 'at orvanen (line 10, column 11)';
  expect_error(@() orvanen_mex(zeros(0, 1), 2), 'EMLRT:runTime:IndexOutOfBounds', ...
               ['Index 1 is out of bounds for array ''parvec'''], 'orvanen of no data');
  expect_error(@() orvanen_mex((1:5)' / 10, 2), 'EMLRT:runTime:IndexOutOfBounds', ...
               ['Index 6 is out of bounds for array ''parvec'''], 'orvanen past a partial period');
  expect_error(@() orvanen_mex((1:5)' / 10, 2), 'EMLRT:runTime:IndexOutOfBounds', bounds, ...
               'orvanen past the data: the site');
  expect_error(@() orvanen_mex((1:5)' / 10, 2.5), 'EMLRT:runTime:NonIntegerValue', bounds, ...
               'orvanen with a fractional index');
  expect_error(@() orvanen_mex(0.5, 2), 'EMLRT:runTime:SizeMismatch', bounds, ...
               'orvanen of one element and p = 2');
  expect_error(@() orvanen_mex([0.1; 0.2], 0.5), 'Coder:toolbox:eml_min_or_max_varDimZero', ...
               'at orvanen (line 11)', 'orvanen with p < 1');
  expect_error(@() orvanen_mex([0.1; 0.2], NaN), 'Coder:toolbox:eml_min_or_max_varDimZero', ...
               'at orvanen (line 11)', 'orvanen with p = NaN');
  expect_error(@() orvanen_mex([0.5; 0.1; -Inf; 0], 2), 'MATLAB:roots:NonFiniteInput', ...
               non_finite('orvanen', 11), 'orvanen with an Inf coefficient');
end

function two_outputs(f)
  [a, b] = f([0.5; 0.2], 2); %#ok<ASGLU>
end

function expect_true(condition, what)
  tally(condition);
  if ~condition
    printf('FAIL %s\n', what);
  end
end
