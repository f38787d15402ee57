function warning_check()
  % The warning reaches Octave as a real warning: lastwarn gives its
  % identifier, warning('off', id) silences it, and the call returns.
  tally('reset');
  lastwarn('');
  result = warning_probe();
  [~, identifier] = lastwarn();
  expect_equal(identifier, 'MATLAB:eig:NoConvergence', 'lastwarn gives the identifier');
  expect_equal(result, 42, 'the call goes on after the warning');
  warning('off', 'MATLAB:eig:NoConvergence');
  lastwarn('');
  result = warning_probe();
  [~, identifier] = lastwarn();
  expect_equal(identifier, '', 'warning(''off'', id) silences it');
  expect_equal(result, 42, 'and the call still returns');
  report_tally();
end
