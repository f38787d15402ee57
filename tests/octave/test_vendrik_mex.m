function test_vendrik_mex()
  % vendrik_mex and vendrikn_mex: values, agreement and every failure row.
  phi = [0.5; 0.5]; fhi = [0.5; 0.5]; ystar = [1; 2; 3];
  psi24 = 1;
  for i = 1:24
    psi24 = 0.1 * psi24;
  end
  words = {'vendrik', 'vendrikn'};
  for w = 1:2
    word = words{w};
    f = str2func([word '_mex']);
    expect_equal(f(phi, fhi, [1; 1; 1], 2, ystar), [3.25 3.125], [word ' worked example']);
    expect_equal(f(phi, fhi, [1; 1; 1], 0, ystar), zeros(1, 0), [word ' horizon 0']);
    expect_equal(f(phi, zeros(2, 0), [1; 1; 1], 2, ystar), [1.75 1.5], [word ' without history']);
    % The shock sum runs backwards in time, as the help says: at step s,
    % eplus(s + k) has the weight psi_k, so the last element moves the first
    % forecast by psi_2 = 0.25 and the second by psi_1, the first element
    % only the first forecast.
    expect_equal(f(phi, zeros(2, 0), [0; 0; 1], 2, ystar), [0.25 0.5], [word ' shock in the last element']);
    expect_equal(f(phi, zeros(2, 0), [1; 0; 0], 2, ystar), [1 0], [word ' shock in the first element']);
    % The tail mean first drops below 1e-10 at psi_24: psi_25 on is exactly 0.
    shocks = zeros(30, 1); shocks(25) = 1e30;
    expect_equal(f(0.1, 0, shocks, 1, zeros(30, 1)), psi24 * 1e30, [word ' shock at 25']);
    shocks = zeros(30, 1); shocks(26) = 1e30;
    expect_equal(f(0.1, 0, shocks, 1, zeros(30, 1)), 0, [word ' shock at 26']);

    expect_error(@() f(phi, fhi, [1; 1; 1], 2), 'EMLRT:runTime:WrongNumberOfInputs', ...
                 sprintf('%s_mex takes exactly 5 inputs', word), [word ' four inputs']);
    expect_error(@() two_outputs(f), 'EMLRT:runTime:TooManyOutputArguments', word, ...
                 [word ' two outputs']);
    expect_error(@() f(complex(phi, 1), fhi, [1; 1; 1], 2, ystar), ...
                 'EMLRT:runTime:InvalidArgument', 'Argument ''postphi''', ...
                 [word ' complex postphi']);
    expect_error(@() f(phi, single(fhi), [1; 1; 1], 2, ystar), ...
                 'EMLRT:runTime:InvalidArgument', 'Argument ''postfhi''', [word ' single postfhi']);
    expect_error(@() f(phi, fhi, [1 1 1], 2, ystar), 'EMLRT:runTime:InvalidArgument', ...
                 'Argument ''eplus''', [word ' row eplus']);
    expect_error(@() f(phi, fhi, [1; 1; 1], [2 2], ystar), 'EMLRT:runTime:InvalidArgument', ...
                 'Argument ''horizon''', [word ' vector horizon']);
    expect_error(@() f(phi, fhi, [1; 1; 1], 2, sparse(ystar)), ...
                 'EMLRT:runTime:InvalidArgument', 'Argument ''ystar''', [word ' sparse ystar']);
  end
  expect_equal(vendrik_mex(phi, fhi, [1; 1], 2, ystar), [3 2.5], 'vendrik with two shocks');

  % With as many shocks as observations the two modules agree bit for bit.
  rand('state', 20150301);
  for trial = 1:40
    T = 2 + floor(30 * rand()); na = 1 + floor(3 * rand()); nf = floor(4 * rand());
    h = floor(6 * rand()); scale = 0.05 + 0.95 * (rand() < 0.5);
    args = {scale * (rand(h, na) - 0.5) / na, rand(h, nf) - 0.5, 4 * rand(T, 1) - 2, h, ...
            4 * rand(T, 1) - 2};
    expect_equal(vendrikn_mex(args{:}), vendrik_mex(args{:}), ...
                 sprintf('agreement, trial %d', trial));
  end

  shared_failures(phi, fhi, ystar);

  bounds = 'EMLRT:runTime:IndexOutOfBounds';
  twenty = ones(20, 1);
  vendrik_rows = {
    'ne > T', {phi, fhi, [1; 1; 1; 1], 2, ystar}, bounds, 19, 9, ...
      'Index 5 is out of bounds for array ''beta'' (valid range 1..4).'
    'ne > T, NaN weights never stop', {[0 Inf], zeros(1, 0), ones(21, 1), 1, twenty}, bounds, ...
      19, 9, 'Index 23 is out of bounds for array ''beta'' (valid range 1..22).'
    'ne > T, weights converged', {0, zeros(1, 0), ones(21, 1), 1, twenty}, bounds, 27, 12, ...
      'Index 22 is out of bounds for array ''beta'' (valid range 1..21).'
    'ne = 0', {phi, fhi, zeros(0, 1), 2, ystar}, bounds, 19, 9, ...
      'Index 5 is out of bounds for array ''beta'' (valid range 1..4).'
  };
  expect_rows('vendrik', vendrik_rows);

  size_mismatch = 'EMLRT:runTime:SizeMismatch';
  vendrikn_rows = {
    'ne < T', {phi, fhi, [1; 1], 2, ystar}, size_mismatch, 28, 62, ...
      'Sizes do not agree: [1 3] and [1 2].'
    'ne > T', {phi, fhi, [1; 1; 1; 1], 2, ystar}, size_mismatch, 28, 62, ...
      'Sizes do not agree: [1 3] and [1 4].'
    'T = 0, nf = 0', {[0.5 0.5], zeros(1, 0), zeros(0, 1), 1, zeros(0, 1)}, bounds, 18, 9, ...
      'Index 3 is out of bounds for array ''beta'' (valid range 1..2).'
  };
  expect_rows('vendrikn', vendrikn_rows);
end

% The failure rows both modules share, with vendrik's lines; vendrikn
% reports each one line earlier.
function shared_failures(phi, fhi, ystar)
  bounds = 'EMLRT:runTime:IndexOutOfBounds';
  rows = {
    'nf + h negative', {phi, zeros(2, 0), [1; 1; 1], -1, ystar}, ...
      'EMLRT:runTime:NegativeValue', 8, 21, 'Value -1 must be non-negative.'
    'nf + h NaN', {phi, fhi, [1; 1; 1], NaN, ystar}, ...
      'EMLRT:runTime:NegativeValue', 8, 21, 'Value NaN must be non-negative.'
    'horizon 2.5 before any other check', {zeros(0, 0), ones(1, 5), 1, 2.5, zeros(0, 1)}, ...
      'EMLRT:runTime:NonIntegerValue', 8, 21, 'Value 7.5 is not an integer.'
    'nf + h = 2^31', {0, zeros(1, 0), 1, 2^31, 1}, ...
      'EMLRT:runTime:SizeOverflow', 8, 21, 'Array size exceeds the maximum of 2147483647 elements.'
    'nf > T', {phi, ones(2, 4), [1; 1; 1], 2, ystar}, bounds, 9, 18, ...
      'Index 0 is out of bounds for array ''ystar'' (valid range 1..3).'
    'h < 0 = nf + h', {phi, fhi, [1; 1; 1], -1, ystar}, bounds, 9, 1, ...
      'Index 1 is out of bounds for array ''forecasts'' (the array is empty).'
    'h < 0 < nf + h', {phi, ones(2, 2), [1; 1; 1], -1, ystar}, bounds, 9, 1, ...
      'Index 2 is out of bounds for array ''forecasts'' (valid range 1..1).'
    'postphi too short', {0.5, fhi, [1; 1; 1], 2, ystar}, bounds, 12, 19, ...
      'Index 2 is out of bounds for array ''postphi'' (valid range 1..1).'
    'postfhi too short', {phi, 0.5, [1; 1; 1], 2, ystar}, bounds, 13, 19, ...
      'Index 2 is out of bounds for array ''postfhi'' (valid range 1..1).'
    'na = 0', {zeros(2, 0), fhi, [1; 1; 1], 2, ystar}, bounds, 15, 5, ...
      'Index 0 is out of bounds for array ''beta'' (valid range 1..3).'
    'ne = 1, h = 2', {phi, fhi, 1, 2, 3}, 'EMLRT:runTime:SizeMismatch', 29, 78, ...
      ['Indexing an array of size [1 1] with an index vector of size [1 0] would change ' ...
       'the orientation of the result.']
  };
  expect_rows('vendrik', rows);
  for k = 1:size(rows, 1)
    rows{k, 4} = rows{k, 4} - 1;
  end
  expect_rows('vendrikn', rows);
end

% Each row: what, arguments, identifier, line, column, first message line;
% the message must hold that line followed by the failing site's line.
function expect_rows(word, rows)
  f = str2func([word '_mex']);
  for k = 1:size(rows, 1)
    [what, args, identifier, line, column, first] = rows{k, :};
    fragment = sprintf('%s\n  at %s (line %d, column %d)', first, word, line, column);
    expect_error(@() f(args{:}), identifier, fragment, [word ' ' what]);
  end
end

function two_outputs(f)
  [a, b] = f(0.5, 0.5, 1, 1, 1); %#ok<ASGLU>
end
