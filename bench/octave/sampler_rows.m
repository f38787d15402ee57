function rows = sampler_rows()
  % The speed a user of the demos' samplers feels: each whole sampler,
  % matlab/tvvar_gibbs.m and matlab/tvlag_gibbs.m, against its interpreted
  % anchor in bench/octave at the demo's own settings on the demo's data.
  % The two run in turn, three rounds, and the median of each is kept.
  % Rows as whole_calls writes them: section, inputs, anchor, anchor
  % figure, ratio, target, a speed-up target.
  data = fullfile(fileparts(mfilename('fullpath')), '..', '..', 'data');
  y = tvvar_read_macro(fullfile(data, 'us_macro.csv'));
  infl = tvlag_read_inflation(fullfile(data, 'us_inflation.csv'));
  % The interpreted anchor samples the constant-covariance model: the
  % TVP-VAR sampler is timed with that setting, at the sweeps the demo
  % made with it.
  v = tvvar_settings('constant');
  v.burn = 400;
  v.keep = 800;
  a = tvlag_settings();
  samplers = {
    sprintf('TVP-VAR demo: n = 3, p = 2, k = 21, T = %d, %d sweeps', size(y, 1) - v.training, v.burn + v.keep), ...
        @() tvvar_gibbs(y, v), @() tvvar_gibbs_interpreted(y, v), 3.5
    sprintf('TVP-AR demo: p = 2, k = 3, T = %d, %d sweeps', numel(infl) - a.training, a.burn + a.keep), ...
        @() tvlag_gibbs(infl, a), @() tvlag_gibbs_interpreted(infl, a), 5
  };
  section = 'Whole samplers in Octave: the demos'' samplers against their interpreted anchors';
  rows = cell(0, 7);
  for s = 1:size(samplers, 1)
    [inputs, compiled, interpreted, target] = samplers{s, :};
    ours = zeros(1, 3);
    theirs = zeros(1, 3);
    for r = 1:3
      ours(r) = seconds_of(compiled);
      theirs(r) = seconds_of(interpreted);
    end
    rows(end + 1, :) = {section, inputs, 'the sampler with the interpreted filter and draw', ...
                        sprintf('%.2f s; the demo''s sampler %.2f s', median(theirs), median(ours)), ...
                        median(theirs) / median(ours), target, true};
  end
end

function t = seconds_of(f)
  tic;
  f();
  t = toc;
end
