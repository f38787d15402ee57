function test_tvvar_inefficiency()
  % The inefficiency factors the TVP-VAR demo prints and its joint-
  % distribution test takes its standard errors from: an AR(1) chain of
  % coefficient phi has the factor (1 + phi) / (1 - phi), independent draws
  % 1, a row that does not move 1. One chain's estimate varies by some 20 %
  % with a bandwidth of 4 % of the draws, so the mean of 40 chains' is
  % compared.
  root = fullfile(fileparts(mfilename('fullpath')), '..', '..');
  addpath(fullfile(root, 'matlab'), '-end');
  cleanup = onCleanup(@() rmpath(fullfile(root, 'matlab')));
  randn('state', 2005);
  N = 5000;
  chains = 40;
  phi = [0, 0.5, 0.8];
  x = zeros(3 * chains, N);
  for i = 1:3
    x((i - 1) * chains + (1:chains), :) = filter(1, [1, -phi(i)], randn(chains, N), [], 2);
  end
  factor = [mean(reshape(tvvar_inefficiency(x), chains, 3), 1)'; tvvar_inefficiency(ones(1, N))];
  expected = [(1 + phi') ./ (1 - phi'); 1];
  expect_true(all(abs(factor - expected) <= 0.1 * expected), ...
              sprintf('inefficiency factors %s of AR(1) chains and a constant row near %s', ...
                      mat2str(factor', 3), mat2str(expected', 3)));
end
