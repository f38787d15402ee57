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

  % The ends of the range of doubles, against eig of a copy scaled by a
  % power of two (exact, so its eigenvalues are the original's scaled).
  randn('state', 35);
  R = randn(3);
  R = 0.25 * R / max(abs(R(:)));  % a radius of at most 0.75
  ends = {[1 1 0; 0 1 1; 1 0 1] * 2^1022, [1 -1 1; 1 1 -1; -1 1 1] * 2^1022, R * 2^1023, ...
          [1e308 1e308; -1e308 1e308], [0.5 0.1; 0.2 0.3] * 1e-300, R * 2^-1000};
  for k = 1:numel(ends)
    X = ends{k};
    e = floor(log2(max(abs(X(:)))));
    radius = pow2(max(abs(eig(pow2(X, -e)))), e);
    [m, mt] = tvvar_maxmod_mex(X, 1);
    expect_true(abs(m - radius) <= 1e-14 * radius && mt == m, ...
                sprintf('radius at the ends of the range, case %d: %.17g for %.17g', k, m, radius));
    [ok, first] = tvvar_stable_mex(X, 1, radius * (1 - 1e-12));
    expect_equal([ok, first], [0, 1], sprintf('not below a bound just under it, case %d', k));
    [ok, first] = tvvar_stable_mex(X, 1, min(realmax, radius * (1 + 1e-12)));
    expect_equal([ok, first], [1, 0], sprintf('below a bound just over it, case %d', k));
  end
  beyond = {[1e308 1e308; 1e308 1e308], [1e308 -1e308 1e308; 1e308 1e308 -1e308; -1e308 1e308 1e308]};
  for k = 1:numel(beyond)
    expect_equal(tvvar_maxmod_mex(beyond{k}, 1), Inf, sprintf('a radius beyond realmax is Inf, case %d', k));
    expect_equal(tvvar_stable_mex(beyond{k}, 1, realmax), 0, sprintf('and not stable, case %d', k));
  end

  % A period whose eigenvalue iteration does not converge is NaN in mt and
  % in m, and never stable, with a warning (printed: a warning turned off
  % does not reach lastwarn).
  C = [5e307 0 -1e308 5e307; 1e300 0 0 0; 1 0 0 0; 0 1 0 0] * 2^-100;
  A = cat(3, 0.5 * eye(4), C, 0.6 * eye(4));
  lastwarn('');
  [m, mt] = tvvar_maxmod_mex(A, 1);
  [~, id] = lastwarn();
  [ok, first] = tvvar_stable_mex(A, 1, 1e300);
  expect_equal(id, 'tvvar:NoConvergence', 'the warning of a period that does not converge');
  expect_true(isnan(m) && isequaln(mt, [0.5 NaN 0.6]), 'its modulus and the maximum are NaN');
  expect_equal([ok, first], [0, 2], 'it is not stable, whatever the bound');

  % Inf and NaN in any lag of a period end the call; p beyond 32 bits is
  % too large.
  for position = 1:8
    for bad = [NaN Inf -Inf]
      X = cat(3, 0.5 * eye(2, 4), zeros(2, 4));
      X(position + 8) = bad;
      expect_error(@() tvvar_maxmod_mex(X, 2), 'tvvar:NonFiniteInput', 'Period 2 of A', ...
                   sprintf('maxmod with %g at position %d of period 2', bad, position));
      expect_error(@() tvvar_stable_mex(X, 2), 'tvvar:NonFiniteInput', 'Period 2 of A', ...
                   sprintf('stable with %g at position %d of period 2', bad, position));
    end
  end
  expect_error(@() tvvar_maxmod_mex([0.5 NaN], 2), 'tvvar:NonFiniteInput', 'Period 1 of A', ...
               'a NaN in the second lag');
  for p = [2^31 2^53 1e300]
    expect_error(@() tvvar_maxmod_mex(zeros(1, 2), p), 'tvvar:InvalidLagOrder', ...
                 'is too large: the number of lags of each period may be at most 2147483647', ...
                 sprintf('p = %g', p));
  end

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
