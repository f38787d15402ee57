function tvvar_sweep_bench(markdown_path)
  % Times the TVP-VAR demo's sweep with stochastic volatility against the
  % same sampler's sweep with one constant covariance, both with the
  % compiled path draw, on the demo's data and settings: seconds per sweep
  % over rounds of 100 sweeps from a state past the burn-in, five rounds
  % of each interleaved, the median kept. Prints the ratio and writes it
  % as a Markdown table to markdown_path when given.
  here = fileparts(mfilename('fullpath'));
  y = tvvar_read_macro(fullfile(here, '..', '..', 'data', 'us_macro.csv'));
  samplers = {'stochastic', 'constant'};
  for s = 1:2
    settings = tvvar_settings(samplers{s});
    tvlag_seed(settings.seed);
    [models{s}, states{s}] = tvvar_model(y, settings);
    states{s} = sweeps(models{s}, states{s}, 200);
  end
  rounds = zeros(5, 2);
  for r = 1:5
    for s = 1:2
      tic;
      states{s} = sweeps(models{s}, states{s}, 100);
      rounds(r, s) = toc / 100;
    end
  end
  seconds = median(rounds, 1);
  ratio = seconds(1) / seconds(2);
  target = 1.5;
  outcome = {'NOT met', 'met'};
  verdict = sprintf('<= %.2f: %s', target, outcome{1 + (ratio <= target)});
  inputs = sprintf('n = 3, p = 2, k = 21, T = %d, %d slices', size(models{1}.Y, 2), models{1}.max_tries);
  anchor = 'the constant-covariance sweep';
  section = 'The TVP-VAR sampler''s sweep with stochastic volatility against the constant-covariance sweep';
  printf('\n%s\n  %-44s %8.2f   vs %-30s %9.2f ms   target %s\n', section, inputs, ratio, anchor, ...
         1e3 * seconds(2), verdict);
  if nargin > 0
    f = fopen(markdown_path, 'w');
    fprintf(f, '\n**%s**\n\n| inputs | ratio | anchor | anchor figure | target |\n|---|---|---|---|---|\n', section);
    fprintf(f, '| %s | %.2f | %s | %.2f ms | %s |\n', inputs, ratio, anchor, 1e3 * seconds(2), verdict);
    fclose(f);
  end
end

function state = sweeps(model, state, count)
  for sweep = 1:count
    for step = model.steps
      state = step{1}(state, model);
    end
  end
end
