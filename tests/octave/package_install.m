function package_install(tarball, other_version_tarball, module_words)
  % As a new user would, in an Octave home of its own (HOME, emptied
  % first): pkg install -local, pkg load, pkg describe and pkg list; every
  % module's help example and lookfor from the installed package; the
  % modules stripped; test and demo of every module and demo tvlag; pkg
  % uninstall -local; and a package recorded for another Octave version
  % warns when it is loaded. module_words: the build's modules, separated
  % by commas. Prints "N passed, N failed".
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
  expected = sort(strcat(strsplit(module_words, ','), '_mex.mex'));
  expect_true(isequal(sort({modules.name}), expected), ...
              sprintf('every module of the build installed: %s', strjoin({modules.name}, ', ')));
  for k = 1:numel(modules)
    [~, sections] = system(['readelf -S ', fullfile(place, modules(k).name)]);
    expect_true(isempty(strfind(sections, '.debug_info')) && isempty(strfind(sections, '.symtab')), ...
                [modules(k).name, ' is stripped']);
  end

  test_help_examples();
  test_help_format();
  installed_tests_and_demos(place, modules, description, described);

  pkg('unload', 'tvlag');
  pkg('uninstall', '-local', 'tvlag');
  left = pkg('list');
  expect_true(~any(cellfun(@(p) strcmp(p.name, 'tvlag'), left)) && ~exist(place, 'dir'), ...
              'pkg uninstall -local removes the package and its entry');
  pkg('install', '-local', other_version_tarball);
  lastwarn('');
  evalc('pkg(''load'', ''tvlag'')');
  [message, id] = lastwarn();
  expect_true(strcmp(id, 'tvlag:octaveVersion') && ~isempty(strfind(message, OCTAVE_VERSION())), ...
              'a package built for another Octave version warns on load');
  report_tally();
end

% What an Octave user looks for in an installed package: test <module> and
% demo <module> for every module, help tvlag and demo tvlag over all of
% them, the INDEX's category in pkg describe, and where to find the project.
function installed_tests_and_demos(place, modules, description, described)
  expect_true(~isempty(regexp(description, 'Url: https?://\S+', 'once')) ...
              && ~isempty(regexp(description, 'Maintainer: .*<\S+@\S+>', 'once')), ...
              'the description has a Url and a maintainer with an address');
  expect_true(~isempty(strfind(described, 'Modules')), 'pkg describe shows the INDEX''s category');
  overview = evalc('help tvlag');
  for k = 1:numel(modules)
    [~, name] = fileparts(modules(k).name);
    expect_true(strncmp(which([name, '.m']), place, numel(place)), [name, '.m comes from the package']);
    [passed, total] = test(name, 'quiet', stdout);
    expect_true(total > 0 && passed == total, sprintf('test %s: %d of %d passed', name, passed, total));
    shown = evalc(sprintf('demo(''%s'')', name));
    expect_true(~isempty(strfind(shown, [name, ' example 1'])) && isempty(strfind(shown, 'failed')), ...
                sprintf('demo %s runs:\n%s', name, shown));
    expect_true(~isempty(strfind(overview, name)), ['help tvlag lists ', name]);
  end
  [~, blocks] = test('tvlag', 'grabdemo');
  expect_true(numel(blocks) - 1 >= numel(modules), 'demo tvlag holds a demo of every module');
  for k = 1:(numel(blocks) - 1)
    shown = evalc(sprintf('demo(''tvlag'', %d)', k));
    expect_true(isempty(strfind(shown, 'failed')), sprintf('demo tvlag %d runs:\n%s', k, shown));
  end
end
