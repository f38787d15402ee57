function test_tilmar_mex()
  expect_true(~isempty(strfind(evalc('help tilmar_mex'), 'Impulse response (moving average) weights')), ...
              'help tilmar_mex prints the help text');
  [X, B] = tilmar_mex([0.5; 0.5], 1);
  expect_equal(X, [0.25 0; 0.5 0.25], 'tilmar_mex Xbeta, two periods');
  expect_equal(B, [1 0.5; 0 1], 'tilmar_mex B, two periods');
  expect_equal(tilmar_mex([0.5; 0.5], 1), [0.25 0; 0.5 0.25], 'tilmar_mex with one output');

  psi1 = 0.5; psi2 = psi1 * 0.5 + 0.2; psi3 = psi2 * 0.5 + psi1 * 0.2;
  [X, B] = tilmar_mex(repmat([0.5; 0.2], 3, 1), 2);
  expect_equal(X, [psi3 0 0; psi2 psi3 0; psi1 psi2 psi3], 'tilmar_mex Xbeta, order 2');
  expect_equal(B, [1 psi1 psi2; 0 1 psi1; 0 0 1], 'tilmar_mex B, order 2');

  [X, B] = tilmar_mex(zeros(0, 1), 2);
  expect_equal(X, zeros(0, 0), 'tilmar_mex of no periods');
  expect_equal(B, zeros(0, 0), 'tilmar_mex of no periods');

  [X, B] = tilmar_mex(repmat(0.01, 40, 1), 1);
  expect_equal(B(1, 22:40), zeros(1, 19), 'tilmar_mex early stop leaves exact zeros');
  expect_equal(X(40, 21:40), zeros(1, 20), 'tilmar_mex early stop in Xbeta');

  expect_error(@() tilmar_mex(1), 'EMLRT:runTime:WrongNumberOfInputs', ...
               'tilmar_mex takes exactly 2 inputs', 'one input');
  expect_error(@() three_outputs(), 'EMLRT:runTime:TooManyOutputArguments', 'tilmar', ...
               'three outputs');
  expect_error(@() tilmar_mex(complex([1; 2], 1), 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''phivec''', 'complex phivec');
  expect_error(@() tilmar_mex(single([1; 2]), 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''phivec''', 'single phivec');
  expect_error(@() tilmar_mex(int32([1; 2]), 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''phivec''', 'int32 phivec');
  expect_error(@() tilmar_mex([1 2], 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''phivec''', 'row phivec');
  expect_error(@() tilmar_mex(sparse([1; 2]), 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''phivec''', 'sparse phivec');
  expect_error(@() tilmar_mex([1; 2], [1 2]), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''s''', 'vector s');

  nonInteger = sprintf('at eml_assert_valid_size_arg (line 50, column 23)\n  at eye (line 39)\n  at tilmar (line 5)');
  expect_error(@() tilmar_mex([1; 2], 0), 'Coder:MATLAB:NonIntegerInput', nonInteger, 's = 0');
  expect_error(@() tilmar_mex([1; 2], NaN), 'Coder:MATLAB:NonIntegerInput', nonInteger, 's = NaN');
  expect_error(@() tilmar_mex((1:5)', 2), 'Coder:MATLAB:NonIntegerInput', nonInteger, ...
               'partial block');
  expect_error(@() tilmar_mex(zeros(46341, 1), 1), 'Coder:MATLAB:pmaxsize', ...
               'at eml_assert_valid_size_arg (line 56, column 15)', 'T = 46341');
  expect_error(@() tilmar_mex([1; 2; 3], -1), 'EMLRT:runTime:NegativeValue', ...
               sprintf('at eye (line 88, column 11)\n  at tilmar (line 5)'), 's = -1');
  expect_error(@() tilmar_mex([1; 2; 3], 1.5), 'EMLRT:runTime:NonIntegerValue', ...
               'at tilmar (line 12, column 20)', 's = 1.5');
end

function three_outputs()
  [a, b, c] = tilmar_mex([1; 2], 1); %#ok<ASGLU>
end
