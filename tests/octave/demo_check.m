function demo_check(folder, output)
  % Runs the demo that lies in `folder` (the tree's matlab/, or a copy of
  % the folder for MATLAB users), then checks that it wrote its figure,
  % that its draws are the modules' own results, that the figures it prints
  % are those of its draws, and that they match the values of a reference
  % run.
  tally('reset');
  setenv('DEMO_OUTPUT', output);
  if exist(output, 'file')
    delete(output);
  end
  summary = evalc('source(fullfile(folder, ''tvlag_demo.m''))');
  fprintf('%s', summary);
  expect_true(exist(output, 'file') == 2, 'the demo writes its figure');

  stable = arrayfun(@(j) orvanen_mex(reshape(chain.theta(2:3, :, j), [], 1), 2), 1:keep);
  expect_true(all(stable == 1), 'every kept coefficient path is stable by orvanen_mex');
  expect_true(chain.tries > sweeps, 'some drawn paths were rejected as explosive');

  H = settings.irf_horizon;
  ystar = infl(end - steps + 1:end);
  for j = [1, 250, keep]
    theta = chain.theta(:, :, j);
    phivec = reshape(theta(2:3, :), [], 1);
    moduli = arrayfun(@(t) orvane_mex(theta(2:3, t), 2), (1:T)');
    expect_equal(chain.modulus(:, j), moduli, sprintf('draw %d: moduli are orvane_mex''s per period', j));
    expect_equal(chain.largest(j), orvane_mex(phivec, 2), ...
                 sprintf('draw %d: the largest modulus is orvane_mex''s over all periods', j));
    expect_equal(chain.largest(j), max(moduli), sprintf('draw %d: and the largest per period', j));
    [~, B] = tilmar_mex([phivec; repmat(theta(2:3, T), H, 1)], 2);
    for d = 1:numel(dates)
      expect_equal(chain.irf(:, d, j), B(dates(d), dates(d):dates(d) + H)', ...
                   sprintf('draw %d: responses at date %d are tilmar_mex''s', j, d));
    end
    expect_equal(chain.irf(1, :, j), ones(1, numel(dates)), sprintf('draw %d: the impact response is 1', j));
    path = vendrik_mex(zeros(steps, 1), chain.future(:, :, j)', chain.eplus(:, j), steps, ystar);
    expect_equal(chain.forecast(j, :), path, sprintf('draw %d: the forecast is vendrik_mex''s', j));
    expect_equal(vendrikn_mex(zeros(steps, 1), chain.future(:, :, j)', chain.eplus(:, j), steps, ystar), ...
                 path, sprintf('draw %d: vendrikn_mex gives the same path', j));
  end

  % The printed figures are those of the draws.
  moduli = tvlag_quantiles(chain.modulus, [0.05, 0.5, 0.95]);
  responses = tvlag_quantiles(squeeze(chain.irf(5, 1, :))', [0.05, 0.5, 0.95]);
  paths = tvlag_quantiles(chain.forecast(:, end)', [0.05, 0.5, 0.95]);
  printed = {sprintf('orvane_mex) %.4f [%.4f, %.4f]', moduli(2, 24), moduli(1, 24), moduli(3, 24)), ...
             sprintf('(tilmar_mex) %.4f [%.4f, %.4f]', responses(2), responses(1), responses(3)), ...
             sprintf('posterior median: %.4f', median(chain.largest)), ...
             sprintf('median %.4f, 90%% band %.4f to %.4f', paths(2), paths(1), paths(3))};
  for k = 1:numel(printed)
    expect_true(~isempty(strfind(summary, printed{k})), ['the summary prints ', printed{k}]);
  end

  % Values of a reference run (Octave's generator, seed 1); a small
  % tolerance allows for another BLAS rounding the filter differently.
  known = {'1975Q1: phi1 + phi2 %f; largest root modulus (orvane_mex) %f [%f, %f]', [0.8055, 0.8653, 0.7762, 0.9413]; ...
           '2009Q3: phi1 + phi2 %f; largest root modulus (orvane_mex) %f [%f, %f]', [0.2546, 0.3631, 0.1615, 0.6438]; ...
           '1990Q1: phi1 + phi2 %f; largest root modulus (orvane_mex) %f', [0.5385, 0.6511]; ...
           'whole path, posterior median: %f', 0.9252; ...
           'median %f, 90%% band %f to %f', [2.7672, -1.4495, 7.1483]; ...
           'innovation standard deviation, posterior median: %f', 2.3742; ...
           'rejected through orvanen_mex: %f of %f drawn', [303, 2303]};
  for k = 1:size(known, 1)
    format = known{k, 1};
    at = strfind(summary, strtok(format, '%'));
    found = [];
    if ~isempty(at)
      found = sscanf(summary(at(1):end), format)';
    end
    expected = known{k, 2};
    expect_true(numel(found) == numel(expected) && all(abs(found - expected) <= 2e-3 * max(1, abs(expected))), ...
                sprintf('printed %s: %s, reference %s', strtok(format, '%'), mat2str(found), mat2str(expected)));
  end
  report_tally();
end
