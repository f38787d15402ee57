function test_tvvar_stability()
  % The two stability modules of time-varying VARs against eig of each
  % period's companion matrix, n = 1 against orvane_mex, the verdict and the
  % early stop, both storage forms, no period, and the argument checks.
  rand('seed', 25);
  randn('seed', 25);
  worst = 0;
  for n = 1:4
    for p = 1:3
      T = 6;
      A = 0.4 * randn(n, n * p, T) / sqrt(n * p);
      A(:, :, 4) = A(:, :, 4) * 3;  % some periods explosive
      [m, mt] = tvvar_maxmod_mex(A, p);
      truth = zeros(1, T);
      for t = 1:T
        truth(t) = max(abs(eig(companion(A(:, :, t), n, p))));
      end
      worst = max(worst, max(abs(mt - truth) ./ truth));
      expect_true(isequal(size(mt), [1 T]) && m == max(mt), ...
                  sprintf('n = %d, p = %d: mt is 1-by-T and m its largest', n, p));
      [m2, mt2] = tvvar_maxmod_mex(reshape(A, n, n * p * T), p);
      expect_equal([m2, mt2], [m, mt], sprintf('n = %d, p = %d: the 2-D form reads alike', n, p));
      for bound = [0.5, 1, max(mt) * 1.01]
        [ok, first] = tvvar_stable_mex(A, p, bound);
        failing = find(~(mt < bound), 1);
        if isempty(failing), failing = 0; end
        expect_equal([ok, first], [double(failing == 0), failing], ...
                     sprintf('n = %d, p = %d, bound %g: the first period with mt >= bound', ...
                             n, p, bound));
      end
    end
  end
  expect_true(worst < 1e-12, sprintf('mt within 1e-12 relative of eig (worst %.2g)', worst));

  % n = 1: the companion matrices of orvane_mex's period polynomials.
  b = [0.5 0.3 -0.2; 1.1 -0.3 0.1; 0.2 0.2 0.2];  % rows: periods of p = 3 lags
  [m, mt] = tvvar_maxmod_mex(reshape(b', 1, 3, 3), 3);
  expect_true(abs(m - orvane_mex(reshape(b', [], 1), 3)) < 1e-13 * m, 'n = 1 agrees with orvane_mex');
  expect_equal(tvvar_stable_mex(reshape(b', 1, 3, 3), 3), orvanen_mex(reshape(b', [], 1), 3), ...
               'n = 1 verdict agrees with orvanen_mex');
  expect_true(abs(mt(1) - max(abs(roots([1 -b(1, :)])))) < 1e-13, 'n = 1 period against roots');

  % The walk stops at the first failing period: a NaN after it is never read.
  A = cat(3, 0.5 * eye(2), 1.5 * eye(2), NaN(2));
  [ok, first] = tvvar_stable_mex(A, 1);
  expect_equal([ok, first], [0, 2], 'stops at period 2 before the NaN of period 3');
  expect_error(@() tvvar_maxmod_mex(A, 1), 'tvvar:NonFiniteInput', 'at checkPeriodFinite', ...
               'maxmod reads every period');
  expect_equal(tvvar_stable_mex(A(:, :, 1:2), 1), 0, 'the default bound is 1');
  expect_equal(tvvar_stable_mex(A(:, :, 1:2), 1, 2), 1, 'a bound above every modulus');
  expect_equal(tvvar_stable_mex(cat(3, 0.5 * eye(2), eye(2)), 1), 0, 'modulus 1 is not below 1');

  % No period.
  [m, mt] = tvvar_maxmod_mex(zeros(3, 6, 0), 2);
  expect_equal({m, mt}, {0, zeros(1, 0)}, 'no period: m = 0, mt 1-by-0');
  [ok, first] = tvvar_stable_mex(zeros(3, 0), 2);
  expect_equal([ok, first], [1, 0], 'no period: stable, no first');

  % Argument checks.
  expect_error(@() tvvar_stable_mex(A), 'EMLRT:runTime:WrongNumberOfInputs', ...
               'tvvar_stable_mex takes 2 to 3 inputs', 'one input');
  expect_error(@() tvvar_maxmod_mex(A, 1, 1), 'EMLRT:runTime:WrongNumberOfInputs', ...
               'tvvar_maxmod_mex takes exactly 2 inputs', 'three inputs');
  expect_error(@() tvvar_maxmod_mex(zeros(2, 2, 2, 2), 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''A''', '4-D A');
  expect_error(@() tvvar_maxmod_mex(sparse(eye(2)), 1), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''A''', 'sparse A');
  expect_error(@() tvvar_stable_mex(eye(2), 1, [1 1]), 'EMLRT:runTime:InvalidArgument', ...
               'Argument ''bound''', 'vector bound');
  expect_error(@() tvvar_stable_mex(eye(2), 1, Inf), 'tvvar:InvalidBound', 'bound = Inf', ...
               'infinite bound');
  expect_error(@() tvvar_maxmod_mex(zeros(2, 6, 2), 2), 'tvvar:InvalidLayout', ...
               'A is 2-by-6-by-2', 'a 3-D A with the wrong period width');
  expect_error(@() tvvar_maxmod_mex(eye(2), 0.5), 'tvvar:InvalidLagOrder', 'p = 0.5', ...
               'fractional p');
end

function C = companion(lags, n, p)
  C = [lags; eye(n * (p - 1)), zeros(n * (p - 1), n)];
end
