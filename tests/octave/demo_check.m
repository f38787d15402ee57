function demo_check(root, output)
  % Runs the demo, then checks that it wrote its figure and that the
  % numbers of its summary are the modules' own results.
  tally('reset');
  setenv('DEMO_OUTPUT', output);
  if exist(output, 'file')
    delete(output);
  end
  summary = evalc('source(fullfile(root, ''matlab'', ''demo.m''))');
  printf('%s', summary);
  expect_true(exist(output, 'file') == 2, 'the demo writes its figure');
  largest_check = orvane_mex(phivec, 2);
  expect_equal(largest, largest_check, 'largest modulus is orvane_mex over all windows');
  expect_equal(max(modulus), largest_check, 'and the maximum of the per-window moduli');
  expect_true(~isempty(strfind(summary, sprintf('all windows: %.4f', largest_check))), ...
              'the summary prints it');
  expect_true(~isempty(strfind(summary, sprintf('all stable: %d', orvanen_mex(phivec, 2)))), ...
              'the summary prints the verdict of orvanen_mex');
  [~, B_check] = tilmar_mex(phivec, 2);
  expect_true(~isempty(strfind(summary, mat2str(B_check(1, 2:5), 4))), ...
              'the summary prints tilmar_mex''s weights');
  path = vendrik_mex(postphi, postfhi, eplus, steps, ystar) + mu(end);
  expect_equal(fan(end, :), path, 'the last forecast path is vendrik_mex''s');
  expect_true(same_path, 'vendrikn_mex gives the same path');
  report_tally();
end
