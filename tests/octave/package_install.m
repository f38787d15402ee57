function package_install(tarball, prefix)
  % Installs the package into an empty prefix, loads it and calls every
  % module from another directory. Prints "N passed, N failed".
  tally('reset');
  if exist(prefix, 'dir')
    confirm_recursive_rmdir(false);
    rmdir(prefix, 's');
  end
  mkdir(prefix);
  pkg('prefix', prefix, prefix);
  pkg('local_list', fullfile(prefix, 'octave_packages'));
  pkg('global_list', fullfile(prefix, 'octave_packages_global'));
  pkg('install', tarball);
  pkg('load', 'tvlag');
  cd(tempdir());
  list = pkg('list');
  expect_true(numel(list) == 1 && strcmp(list{1}.name, 'tvlag'), 'tvlag is installed');
  [X, B] = tilmar_mex([0.5; 0.5], 1);
  expect_equal(X, [0.25 0; 0.5 0.25], 'tilmar_mex from the package');
  expect_true(~isempty(strfind(which('tilmar_mex'), prefix)), 'tilmar_mex comes from the package');
  expect_true(~isempty(strfind(evalc('help tilmar_mex'), 'Impulse response (moving average) weights')), ...
              'help text from the package');
  report_tally();
end
