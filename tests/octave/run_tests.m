function run_tests()
  % Runs every test_*.m beside this file and prints "N passed, N failed";
  % finding no test file is a failure.
  tally('reset');
  here = fileparts(mfilename('fullpath'));
  files = dir(fullfile(here, 'test_*.m'));
  if isempty(files)
    tally(false);
    printf('FAIL no test file test_*.m in %s\n', here);
  end
  for k = 1:numel(files)
    [~, name] = fileparts(files(k).name);
    try
      feval(name);
    catch err
      tally(false);
      printf('FAIL %s stopped: %s\n', name, err.message);
    end
  end
  report_tally();
end
