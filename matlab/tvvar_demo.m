% TVVAR_DEMO  A time-varying VAR of US inflation, unemployment and interest rates.
%
% Draws, by Gibbs sampling (see TVVAR_GIBBS), the VAR(2) with stochastic
% volatility of Primiceri (2005) for US quarterly inflation, unemployment
% and the 3-month Treasury bill rate
%
%   y(t) = c(t) + A_1(t) y(t-1) + A_2(t) y(t-2) + e(t),   e(t) ~ N(0, Sigma(t))
%   Sigma(t) = A(t)^-1 diag(exp(h(t))) A(t)^-1'
%
% with random-walk coefficients, contemporaneous relations A(t) and
% log-volatilities h(t): the coefficient path through tvp_draw_path_mex,
% a path with an explosive period rejected, A(t) equation by equation
% through tvp_draw_path_mex, the volatilities through sv_draw_mex, the
% drifts' covariances from their inverse-Wishart conditionals. From the
% kept draws it reports the standard deviation of each equation's shock
% over time and how the shocks of 1979-1983 compare with those after 1984,
% each quarter's spectral radius (tvvar_maxmod_mex), the responses of
% inflation and unemployment to an interest-rate shock (the rate ordered
% last) at three dates, each with that date's coefficients and impact
% matrix (tvvar_irf_mex) and along the drawn path (tvvar_irf_evolving_mex),
% forecast fans (tvvar_forecast_mex), each with its posterior band, and
% the inefficiency factors of the draws. It prints a summary, shows the
% figure when there is a display and saves it to tvvar_demo.png; set
% TVVAR_DEMO_OUTPUT to write it elsewhere. The modules must be on the path
% (addpath('build/octave')).
here = fileparts(mfilename('fullpath'));
addpath(here, '-end');
data_file = fullfile(here, 'us_macro.csv');
if ~exist(data_file, 'file')
  data_file = fullfile(here, '..', 'data', 'us_macro.csv');
end
[y, when, names] = tvvar_read_macro(data_file);

settings = tvvar_settings();
started = tic;
chain = tvvar_gibbs(y, settings);
seconds = toc(started);

n = size(y, 2);
p = settings.lags;
sample = when(settings.training + 1:end);
T = numel(sample);
dates = settings.irf_dates;
H = settings.irf_horizon;
steps = settings.forecast_steps;
keep = settings.keep;
sweeps = settings.burn + keep;
quarter = @(t) sprintf('%dQ%d', floor(t), round(4 * (t - floor(t))) + 1);
band = @(x) tvlag_quantiles(x, [0.05, 0.5, 0.95]);
median_band = @(x) tvlag_quantiles(x, [0.5, 0.05, 0.95]);

radius_band = band(chain.radius);
irf_band = zeros(3, H + 1, n, numel(dates));
evolving_median = zeros(H + 1, n, numel(dates));
for d = 1:numel(dates)
  for i = 1:n
    irf_band(:, :, i, d) = band(squeeze(chain.irf(i, :, d, :)));
    evolving_median(:, i, d) = median(squeeze(chain.evolving(i, :, d, :)), 2);
  end
end
forecast_band = zeros(5, steps, n);
for i = 1:n
  forecast_band(:, :, i) = tvlag_quantiles(squeeze(chain.forecast(i, :, :)), [0.05, 0.25, 0.5, 0.75, 0.95]);
end
ahead = when(end) + (1:steps) / 4;
rejected = chain.tries - sweeps + chain.kept_previous;
% Each equation's shock standard deviation, exp(h / 2), by quarter; and
% per draw its mean over 1979-1983 and over the years after 1984.
shock_sd = exp(chain.h / 2);
volatility_band = zeros(3, T, n);
for i = 1:n
  volatility_band(:, :, i) = band(squeeze(shock_sd(i, :, :)));
end
during = reshape(mean(shock_sd(:, sample >= 1979 & sample < 1984, :), 2), n, keep);
later = reshape(mean(shock_sd(:, sample >= 1984, :), 2), n, keep);
inefficiency = {'log-volatilities h(t)', tvvar_inefficiency(reshape(chain.h, [], keep)); ...
                'coefficients theta(t)', tvvar_inefficiency(reshape(chain.theta, [], keep)); ...
                'contemporaneous A(t)', tvvar_inefficiency(cell2mat(cellfun(@(a) reshape(a, [], keep), ...
                                                                          chain.alpha(2:end)', ...
                                                                          'UniformOutput', false)))};

fprintf('US inflation, unemployment and 3-month T-bill rate %s-%s (%d quarters),\n', ...
        quarter(sample(1)), quarter(sample(end)), T);
fprintf('time-varying VAR(%d) with random-walk coefficients and stochastic volatility (Primiceri 2005)\n', p);
fprintf('  Gibbs sampler, seed %d: %d sweeps, %d kept after %d of burn-in, %.1f s\n', ...
        settings.seed, sweeps, keep, settings.burn, seconds);
fprintf('  explosive paths rejected through tvvar_stable_mex: %d of %d drawn (%.1f%%); previous path kept %d times\n', ...
        rejected, chain.tries, 100 * rejected / chain.tries, chain.kept_previous);
fprintf('  explosive walks after the sample redrawn: %d of %d; held at the last quarter %d times\n', ...
        chain.walk_tries - keep + chain.walk_held, chain.walk_tries, chain.walk_held);
fprintf('  largest spectral radius over the whole path (tvvar_maxmod_mex), posterior median: %.4f\n', ...
        median(chain.largest));
fprintf('  inefficiency factors (Parzen window, bandwidth 4%% of %d draws): median, 90th percentile, largest\n', keep);
for q = 1:size(inefficiency, 1)
  factors = tvlag_quantiles(inefficiency{q, 2}', [0.5, 0.9, 1]);
  fprintf('          %-24s %6.1f %6.1f %6.1f   (effective sample sizes from %.0f)\n', inefficiency{q, 1}, ...
          factors, keep / factors(3));
end
fprintf('  shock standard deviations, mean over 1979Q1-1983Q4 against 1984Q1-%s, posterior median and 90%% band:\n', ...
        quarter(sample(end)));
for i = 1:n
  fprintf('          %-18s %.3f [%.3f, %.3f] against %.3f [%.3f, %.3f]: ratio %.2f [%.2f, %.2f], above 1 in %.1f%% of draws\n', ...
          [names{i}, ' shock'], median_band(during(i, :)), median_band(later(i, :)), ...
          median_band(during(i, :) ./ later(i, :)), 100 * mean(during(i, :) > later(i, :)));
end
fprintf('  one-standard-deviation rate shock (rate ordered last) on impact: %s\n', ...
        strjoin(arrayfun(@(d) sprintf('%s %.4f', quarter(sample(dates(d))), median(squeeze(chain.irf(n, 1, d, :)))), ...
                         1:numel(dates), 'UniformOutput', false), ', '));
for d = 1:numel(dates)
  t = dates(d);
  fprintf('  %s: spectral radius %.4f [%.4f, %.4f]\n', quarter(sample(t)), radius_band(2, t), ...
          radius_band(1, t), radius_band(3, t));
  for i = 1:n - 1
    [~, at] = max(abs(irf_band(2, :, i, d)));
    [~, along] = max(abs(evolving_median(:, i, d)));
    fprintf('          peak response of %s (tvvar_irf_mex) %.4f [%.4f, %.4f] at horizon %d; along the path %.4f at horizon %d\n', ...
            names{i}, irf_band(2, at, i, d), irf_band(1, at, i, d), irf_band(3, at, i, d), at - 1, ...
            evolving_median(along, i, d), along - 1);
  end
end
fprintf('  forecast for %s (tvvar_forecast_mex), median and 90%% band:\n', quarter(ahead(end)));
for i = 1:n
  fprintf('          %s %.4f [%.4f, %.4f]\n', names{i}, forecast_band(3, end, i), forecast_band(1, end, i), ...
          forecast_band(5, end, i));
end

% The figure: on screen where there is a display, always into the file.
[figure_handle, output, on_screen] = tvlag_open_figure('TVVAR_DEMO_OUTPUT', 'tvvar_demo.png', 1500, 1300);
shade = @(x, low, high, colour) fill([x(:); flipud(x(:))], [low(:); flipud(high(:))], colour, ...
                                     'EdgeColor', 'none');
% The responses' bands overlap, so they are drawn see-through.
clear_shade = @(x, low, high, colour) fill([x(:); flipud(x(:))], [low(:); flipud(high(:))], colour, ...
                                           'EdgeColor', 'none', 'FaceAlpha', 0.4);
light = {[0.75, 0.8, 0.95], [0.95, 0.8, 0.75], [0.75, 0.92, 0.75]};
dark = {'b', 'r', [0, 0.6, 0]};

subplot(3, 3, 1);
hold on;
shade(sample, radius_band(1, :), radius_band(3, :), light{1});
h_median = plot(sample, radius_band(2, :), 'b-', 'LineWidth', 2);
h_unit = plot(sample, ones(T, 1), 'k--');
hold off;
legend([h_median, h_unit], {'median, 90% band', 'unit circle'}, 'Location', 'southwest');
title('Spectral radius by quarter (tvvar_maxmod_mex)', 'Interpreter', 'none');
xlabel('year');

lags = 0:H;
for i = 1:n - 1
  subplot(3, 3, 1 + i);
  hold on;
  for d = 1:numel(dates)
    clear_shade(lags, irf_band(1, :, i, d), irf_band(3, :, i, d), light{d});
  end
  handles = [];
  labels = cell(1, numel(dates));
  for d = 1:numel(dates)
    handles = [handles, plot(lags, irf_band(2, :, i, d), '-', 'Color', dark{d}, 'LineWidth', 2)];
    plot(lags, evolving_median(:, i, d), '--', 'Color', dark{d}, 'LineWidth', 1);
    labels{d} = sprintf('%s, median and 90%% band', quarter(sample(dates(d))));
  end
  plot(lags, zeros(size(lags)), 'k:');
  hold off;
  legend(handles, labels, 'Location', 'northeast');
  title(sprintf('Response of %s to a rate shock (tvvar_irf_mex)', names{i}), 'Interpreter', 'none');
  xlabel('quarters after the shock (dashed: along the path)');
  ylabel('percentage points');
end

history = (numel(when) - 19):numel(when);
corners = {'southwest', 'southwest', 'northwest'};   % where the last five years leave room
for i = 1:n
  subplot(3, 3, 3 + i);
  hold on;
  last = y(end, i);
  shade([when(end), ahead], [last, forecast_band(1, :, i)], [last, forecast_band(5, :, i)], [0.8, 0.85, 0.95]);
  shade([when(end), ahead], [last, forecast_band(2, :, i)], [last, forecast_band(4, :, i)], [0.6, 0.7, 0.92]);
  h_data = plot(when(history), y(history, i), 'k-', 'LineWidth', 2);
  h_fore = plot([when(end), ahead], [last, forecast_band(3, :, i)], 'b-', 'LineWidth', 2);
  hold off;
  legend([h_data, h_fore], {names{i}, 'forecast median; 50% and 90% bands'}, 'Location', corners{i});
  title(sprintf('Forecast fan of %s (tvvar_forecast_mex)', names{i}), 'Interpreter', 'none');
  xlabel('year');
  ylabel('percent');
end

for i = 1:n
  subplot(3, 3, 6 + i);
  hold on;
  shade(sample, volatility_band(1, :, i), volatility_band(3, :, i), light{i});
  h_median = plot(sample, volatility_band(2, :, i), '-', 'Color', dark{i}, 'LineWidth', 2);
  hold off;
  legend(h_median, {'median, 90% band'}, 'Location', 'northeast');
  title(sprintf('Standard deviation of the %s shock (sv_draw_mex)', names{i}), 'Interpreter', 'none');
  xlabel('year');
  ylabel('percentage points');
end

tvlag_save_figure(figure_handle, output, on_screen);
