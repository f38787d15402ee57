function chains_check(root, where)
  % Runs four short chains of the demo's sampler one after another and
  % then on two local workers (where = 'local') or on the loopback cluster
  % that loopback_cluster.sh has started (where = 'cluster'), and checks
  % that both runs give the same chains bit for bit.
  tally('reset');
  addpath(fullfile(root, 'examples'));
  addpath(fullfile(root, 'matlab'), '-end');
  pkg('load', 'parallel');
  settings = tvlag_settings();
  settings.burn = 40;
  settings.keep = 40;
  seeds = [3, 1, 4, 2];
  serial = chains(seeds, 0, settings);
  if strcmp(where, 'local')
    at_once = chains(seeds, 2, settings);
  else
    connections = pconnect({'127.0.0.1'}, struct('use_tls', false));
    network_set(connections, 'nlocaljobs', 2);
    at_once = chains(seeds, connections, settings);
    sclose(connections);
  end
  expect_equal(size(at_once), [1, numel(seeds)], [where, ': one chain per seed']);
  for k = 1:numel(seeds)
    expect_true(isequal(at_once{k}, serial{k}), ...
                sprintf('%s: chain of seed %d is the serial chain bit for bit', where, seeds(k)));
  end
  infl = tvlag_read_inflation(fullfile(root, 'data', 'us_inflation.csv'));
  settings.seed = seeds(1);
  expect_true(isequal(serial{1}, tvlag_gibbs(infl, settings)), 'a chain is the sampler run with its seed');
  expect_true(~isequal(serial{1}.theta, serial{2}.theta), 'chains of different seeds differ');
  if strcmp(where, 'local')
    % chains() as a user types it, without a semicolon: a summary of a few
    % lines, not the chains themselves.
    printed = evalc('chains()');
    expect_true(numel(strsplit(strtrim(printed), "\n")) <= 3 ...
                && ~isempty(strfind(printed, 'the same bit for bit: 1')), ...
                sprintf('chains() prints only its summary:\n%s', printed));
  end
  report_tally();
end
