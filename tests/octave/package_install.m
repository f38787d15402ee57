function package_install(tarball, module_words)
  % As a new user would, in an Octave home of its own (HOME, emptied
  % first): the package holds sources and no compiled module; pkg install
  % -local compiles them; pkg load, pkg describe, pkg list, news and
  % citation; every module's help example and lookfor from the installed
  % package; the modules stripped; test and demo of every module and demo
  % tvlag; the demos, their data and the chains example installed, and a
  % chain run from the package; pkg uninstall -local; and the package's
  % Makefile names what is missing when mkoctfile or the compiler is.
  % module_words: the build's modules, separated by commas. Prints "N
  % passed, N failed".
  tally('reset');
  home = getenv('HOME');
  if exist(home, 'dir')
    confirm_recursive_rmdir(false);
    rmdir(home, 's');
  end
  mkdir(home);
  cd(home);
  words = strsplit(module_words, ',');

  unpacked = fullfile(home, 'unpacked');
  packed = untar(tarball, unpacked);
  expect_true(~any(cellfun(@(f) ~isempty(regexp(f, '\.(mex|oct|so)$', 'once')), packed)) ...
              && exist(fullfile(unpacked, 'tvlag', 'src', 'Makefile'), 'file') == 2, ...
              'the tarball holds src/Makefile and no compiled module');
  missing_tools(fullfile(unpacked, 'tvlag', 'src'));

  pkg('install', '-local', tarball);
  pkg('load', 'tvlag');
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
  expect_true(~isempty(strfind(description, 'vector autoregressions')), ...
              'the description describes the VAR modules');
  release = regexp(fileread(fullfile(place, 'packinfo', 'NEWS')), 'tvlag [0-9.]+ \(([0-9-]+)\)', 'tokens', 'once');
  expect_true(~isempty(release) && ~isempty(strfind(description, ['Date: ', release{1}])), ...
              'the description''s date is the release''s, from NEWS');
  expect_true(exist(fullfile(place, 'packinfo', 'COPYING'), 'file') == 2, 'the licence is installed');
  news = evalc('news tvlag');
  expect_true(all(cellfun(@(w) ~isempty(strfind(news, [w, '_mex'])), words)), 'news tvlag names every module');
  cited = evalc('citation tvlag');
  expect_true(~isempty(strfind(cited, '@Manual{tvlag')), 'citation tvlag shows the CITATION file');
  expect_true(~isempty(strfind(evalc('help tilmar_mex'), 'Impulse response (moving average) weights')), ...
              'help text from the package');

  installed = cellfun(@(w) which([w, '_mex']), words, 'UniformOutput', false);
  expect_true(all(cellfun(@(f) strncmp(f, home, numel(home)) && ~isempty(regexp(f, '\.mex$', 'once')), installed)), ...
              sprintf('every module of the build compiled and installed: %s', strjoin(installed, ', ')));
  for k = 1:numel(installed)
    [~, sections] = system(['readelf -S ', installed{k}]);
    expect_true(isempty(strfind(sections, '.debug_info')) && isempty(strfind(sections, '.symtab')), ...
                [installed{k}, ' is stripped']);
  end

  test_help_examples();
  test_help_format();
  installed_tests_and_demos(place, strcat(words, '_mex'), description, described);
  demos_data_and_chains(place);

  pkg('unload', 'tvlag');
  pkg('uninstall', '-local', 'tvlag');
  left = pkg('list');
  expect_true(~any(cellfun(@(p) strcmp(p.name, 'tvlag'), left)) && ~exist(place, 'dir'), ...
              'pkg uninstall -local removes the package and its entry');
  report_tally();
end

% The package's Makefile, run as pkg install runs it, stops before
% compiling with a line that names what is missing and how to get it.
function missing_tools(src)
  real_mkoctfile = fullfile(__octave_config_info__('bindir'), 'mkoctfile');
  no_compiler = fullfile(src, 'mkoctfile-without-compiler');
  fid = fopen(no_compiler, 'w');
  fprintf(fid, '#!/bin/sh\nif [ "$1 $2" = "-p CXX" ]; then echo no-such-compiler++; else exec %s "$@"; fi\n', real_mkoctfile);
  fclose(fid);
  system(['chmod +x ', no_compiler]);
  cases = {fullfile(src, 'no-such-mkoctfile'), 'needs Octave''s mkoctfile'
           no_compiler,                        'needs the C++ compiler ''no-such-compiler++'''};
  for k = 1:rows(cases)
    [status, output] = system(sprintf('MKOCTFILE=''%s'' make --directory ''%s'' 2>&1', cases{k, 1}, src));
    expect_true(status ~= 0 && ~isempty(strfind(output, cases{k, 2})) ...
                && ~isempty(strfind(output, 'apt-get install octave-dev g++')) ...
                && ~exist(fullfile(src, 'obj'), 'dir'), ...
                sprintf('make with %s stops at once: %s', cases{k, 1}, output));
  end
end

% Both demos with their samplers and data beside them, and the chains
% example, which finds the sampler and the data in the package: its chain
% is the sampler's run with the same seed.
function demos_data_and_chains(place)
  shipped = {'tvlag_demo.m', 'tvlag_gibbs.m', 'us_inflation.csv', 'tvvar_demo.m', 'tvvar_gibbs.m', ...
             'us_macro.csv', 'chains.m'};
  for k = 1:numel(shipped)
    expect_true(exist(fullfile(place, shipped{k}), 'file') == 2, [shipped{k}, ' is in the package']);
  end
  settings = tvlag_settings();
  settings.burn = 10;
  settings.keep = 10;
  chain = chains(7, 0, settings);
  settings.seed = 7;
  expected = tvlag_gibbs(tvlag_read_inflation(fullfile(place, 'us_inflation.csv')), settings);
  expect_true(numel(chain) == 1 && isequal(chain{1}, expected), ...
              'chains runs from the package: its chain is the sampler run with its seed');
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
    name = modules{k};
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
