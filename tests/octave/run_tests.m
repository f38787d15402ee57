function run_tests()
  % Runs every test_*.m beside this file and prints "N passed, N failed".
  tally('reset');
  here = fileparts(mfilename('fullpath'));
  files = dir(fullfile(here, 'test_*.m'));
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
