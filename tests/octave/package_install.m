function package_install(tarball, other_version_tarball, build_dir)
  % As a new user would, in an Octave home of its own (HOME, emptied
  % first): pkg install -local, pkg load, pkg describe and pkg list; every
  % module's help example and lookfor from the installed package; the
  % modules stripped; and a package recorded for another Octave version
  % warns when it is loaded; every module of build_dir is in the package.
  % Prints "N passed, N failed".
  tally('reset');
  home = getenv('HOME');
  if exist(home, 'dir')
    confirm_recursive_rmdir(false);
    rmdir(home, 's');
  end
  mkdir(home);
  cd(home);

  pkg('install', '-local', tarball);
  lastwarn('');
  pkg('load', 'tvlag');
  [~, id] = lastwarn();
  expect_true(~strcmp(id, 'tvlag:octaveVersion'), 'no version warning when the versions agree');

  list = pkg('list');
  names = cellfun(@(p) p.name, list, 'UniformOutput', false);
  mine = find(strcmp(names, 'tvlag'));
  expect_true(numel(mine) == 1 && list{mine}.loaded, 'pkg list shows tvlag, loaded');
  place = '';
  if numel(mine) == 1
    place = list{mine}.dir;
  end
  expect_true(strncmp(place, home, numel(home)), 'installed under the user''s home (-local)');
  described = evalc('pkg describe -verbose tvlag');
  expect_true(~isempty(strfind(described, 'octave >= 7.0.0')) ...
              && ~isempty(strfind(described, 'vendrikn_mex')), ...
              'pkg describe shows the dependency and the modules');
  description = fileread(fullfile(place, 'packinfo', 'DESCRIPTION'));
  expect_true(~isempty(strfind(description, 'License: BSD-3-Clause')), 'the description names the licence');
  expect_true(exist(fullfile(place, 'packinfo', 'COPYING'), 'file') == 2 ...
              && exist(fullfile(place, 'packinfo', 'NEWS'), 'file') == 2, ...
              'the licence and the NEWS file are installed');
  expect_true(~isempty(strfind(evalc('news tvlag'), 'tvlag 1.0.0')), 'news tvlag shows the NEWS file');
  expect_true(strncmp(which('tilmar_mex'), place, numel(place)), 'tilmar_mex comes from the package');
  expect_true(~isempty(strfind(evalc('help tilmar_mex'), 'Impulse response (moving average) weights')), ...
              'help text from the package');

  modules = dir(fullfile(place, '*_mex.mex'));
  built = dir(fullfile(build_dir, '*_mex.mex'));
  expect_true(numel(modules) >= 6 && isequal(sort({modules.name}), sort({built.name})), ...
              'every module of the build installed');
  for k = 1:numel(modules)
    [~, sections] = system(['readelf -S ', fullfile(place, modules(k).name)]);
    expect_true(isempty(strfind(sections, '.debug_info')) && isempty(strfind(sections, '.symtab')), ...
                [modules(k).name, ' is stripped']);
  end

  test_help_examples();
  test_help_format();

  pkg('unload', 'tvlag');
  pkg('uninstall', '-local', 'tvlag');
  pkg('install', '-local', other_version_tarball);
  lastwarn('');
  evalc('pkg(''load'', ''tvlag'')');
  [message, id] = lastwarn();
  expect_true(strcmp(id, 'tvlag:octaveVersion') && ~isempty(strfind(message, OCTAVE_VERSION())), ...
              'a package built for another Octave version warns on load');
  report_tally();
end
