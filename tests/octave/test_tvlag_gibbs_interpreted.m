function test_tvlag_gibbs_interpreted()
  % The TVP-AR demo's sampler, which draws its paths with
  % tvp_draw_path_mex, against the same sampler with the interpreted filter
  % and draw (bench/octave) on a short chain of the demo's data: the same
  % seed gives the same chain to rounding, every explosive path rejected
  % at the same sweep.
  root = fullfile(fileparts(mfilename('fullpath')), '..', '..');
  addpath(fullfile(root, 'matlab'), '-end');
  cleanup = onCleanup(@() rmpath(fullfile(root, 'matlab')));
  infl = tvlag_read_inflation(fullfile(root, 'data', 'us_inflation.csv'));
  settings = tvlag_settings();
  settings.burn = 30;
  settings.keep = 30;
  compiled = tvlag_gibbs(infl, settings);
  interpreted = tvlag_gibbs_interpreted(infl, settings);
  expect_equal([compiled.tries, compiled.kept_previous], ...
               [interpreted.tries, interpreted.kept_previous], 'the same paths were rejected');
  for field = {'theta', 'Q', 'r', 'modulus', 'forecast'}
    a = compiled.(field{1});
    b = interpreted.(field{1});
    expect_true(isequal(size(a), size(b)) && max(abs(a(:) - b(:))) <= 1e-9 * max(abs(b(:))), ...
                sprintf('chain.%s agrees to 1e-9 of its largest entry', field{1}));
  end
end
