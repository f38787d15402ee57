function folder_chains_check()
  % From the MATLAB folder as the current folder, with nothing else on the
  % path: chains.m is the folder's, finds the sampler and the data beside
  % itself, and each chain is the sampler's run with the chain's seed.
  tally('reset');
  expect_true(strcmp(fileparts(which('chains')), pwd), 'chains is the folder''s chains.m');
  settings = tvlag_settings();
  settings.burn = 10;
  settings.keep = 10;
  seeds = [2, 5];
  results = chains(seeds, 0, settings);
  expect_equal(size(results), [1, numel(seeds)], 'one chain per seed');
  infl = tvlag_read_inflation(fullfile(pwd, 'us_inflation.csv'));
  for k = 1:min(numel(results), numel(seeds))
    settings.seed = seeds(k);
    expect_true(isequal(results{k}, tvlag_gibbs(infl, settings)), ...
                sprintf('the chain of seed %d is the sampler run with that seed', seeds(k)));
  end
  report_tally();
end
