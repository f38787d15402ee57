function test_orvane_random()
  % orvane_mex and orvanen_mex against Octave's own roots on a few hundred
  % random lag polynomials of degree 1 to 12: stable and explosive ones,
  % and ones with repeated or clustered roots.
  rand('state', 20240611);
  kinds = {'stable', 'explosive', 'repeated', 'clustered'};
  worst = 0;
  compared = 0;
  verdicts_ok = true;
  for trial = 1:400
    kind = kinds{mod(trial - 1, numel(kinds)) + 1};
    p = 1 + mod(trial * 7, 12);
    z = random_roots(kind, p);
    c = real(poly(z));            % z^p + c(2) z^(p-1) + ... + c(p+1)
    b = -c(2:end)';                % lag coefficients: z^p - b(1) z^(p-1) - ...
    reference = max(abs(roots([1; -b])));
    m = orvane_mex(b, p);
    if is_simple_and_separated(z, 1e-2)
      worst = max(worst, abs(m - reference) / reference);
      compared = compared + 1;
    end
    if abs(reference - 1) > 1e-9 && orvanen_mex(b, p) ~= (reference < 1)
      verdicts_ok = false;
      printf('  verdict differs for %s roots of degree %d, max modulus %.17g\n', kind, p, reference);
    end
  end
  ok = worst < 1e-10 && compared >= 150;
  tally(ok);
  if ~ok
    printf('FAIL orvane_mex against roots: relative difference %g over %d polynomials\n', ...
           worst, compared);
  end
  tally(verdicts_ok);
  if ~verdicts_ok
    printf('FAIL orvanen_mex verdicts against roots\n');
  end

  % Many periods in one call: the maximum over periods, and the verdict of
  % the first period on or outside the unit circle.
  p = 4;
  periods = 30;
  parvec = zeros(p * periods, 1);
  moduli = zeros(periods, 1);
  for t = 1:periods
    z = random_roots('stable', p);
    c = real(poly(z));
    parvec((t - 1) * p + (1:p)) = -c(2:end);
    moduli(t) = max(abs(roots(c)));
  end
  expect_near(orvane_mex(parvec, p), max(moduli), 1e-10, 'orvane_mex over 30 periods');
  expect_equal(orvanen_mex(parvec, p), 1, 'orvanen_mex over 30 stable periods');
  c = real(poly([1.25, 0.5, -0.3i, 0.3i]));
  parvec(13:16) = -c(2:end);
  expect_equal(orvanen_mex(parvec, p), 0, 'orvanen_mex with explosive period 4');
end

function z = random_roots(kind, p)
  % p roots, closed under conjugation so that the polynomial is real:
  % moduli below 1 ('stable') or up to 1.5, with one root or pair repeated
  % ('repeated') or a second root within 1e-6 of a first ('clustered').
  if strcmp(kind, 'stable')
    radius = @() 0.05 + 0.9 * rand();
  else
    radius = @() 0.05 + 1.45 * rand();
  end
  z = zeros(0, 1);
  if strcmp(kind, 'explosive')
    z = 1.02 + 0.48 * rand();
  end
  while numel(z) < p
    factor = random_factor(radius(), p - numel(z));
    if strcmp(kind, 'repeated') && numel(z) + 2 * numel(factor) <= p
      factor = [factor; factor];
    elseif strcmp(kind, 'clustered') && numel(factor) == 1 && numel(z) + 2 <= p
      factor = [factor; factor * (1 + 1e-6)];
    end
    z = [z; factor];
  end
end

function factor = random_factor(r, room)
  % A real root or a conjugate pair of modulus r.
  if room >= 2 && rand() < 0.6
    factor = r * exp([1i; -1i] * pi * rand());
  else
    factor = r * sign(rand() - 0.5);
  end
end

function ok = is_simple_and_separated(z, gap)
  ok = true;
  for j = 1:numel(z)
    for k = j + 1:numel(z)
      if abs(z(j) - z(k)) < gap
        ok = false;
        return;
      end
    end
  end
end

function expect_near(actual, expected, tolerance, what)
  ok = abs(actual - expected) <= tolerance * abs(expected);
  tally(ok);
  if ~ok
    printf('FAIL %s\n  expected: %.17g\n  actual:   %.17g\n', what, expected, actual);
  end
end
