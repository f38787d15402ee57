% TVLAG_DEMO  A time-varying AR(2) of US inflation, sampled by Gibbs.
%
% Draws the coefficient paths of
%
%   y(t) = c(t) + phi1(t) y(t-1) + phi2(t) y(t-2) + e(t)
%
% with random-walk coefficients on US quarterly inflation (see TVLAG_GIBBS):
% forward filtering and backward sampling of the paths (tvp_draw_path_mex),
% a path with an explosive period rejected through orvanen_mex, the
% variances from their inverse-Wishart and inverse-gamma conditionals.
% From the kept draws it reports the root moduli by period (orvane_mex),
% impulse responses at three dates (tilmar_mex) and a forecast fan with
% parameter uncertainty (vendrik_mex), each with its posterior band. It
% prints a summary, shows the figure where there is a display and saves it
% to tvlag_demo.png in any case; set DEMO_OUTPUT to write it elsewhere.
% The modules must be on the path (addpath('build/octave')).
here = fileparts(mfilename('fullpath'));
addpath(here, '-end');
data_file = fullfile(here, 'us_inflation.csv');
if ~exist(data_file, 'file')
  data_file = fullfile(here, '..', 'data', 'us_inflation.csv');
end
[infl, when] = tvlag_read_inflation(data_file);

settings = tvlag_settings();
started = tic;
chain = tvlag_gibbs(infl, settings);
seconds = toc(started);

sample = when(settings.training + 1:end);
T = numel(sample);
dates = settings.irf_dates;
steps = settings.forecast_steps;
keep = settings.keep;
sweeps = settings.burn + keep;
quarter = @(t) sprintf('%dQ%d', floor(t), round(4 * (t - floor(t))) + 1);
band = @(x) tvlag_quantiles(x, [0.05, 0.5, 0.95]);

persistence = squeeze(chain.theta(2, :, :) + chain.theta(3, :, :));
modulus_band = band(chain.modulus);
irf_band = zeros(3, settings.irf_horizon + 1, numel(dates));
for d = 1:numel(dates)
  irf_band(:, :, d) = band(squeeze(chain.irf(:, d, :)));
end
forecast_band = band(chain.forecast');
fan_band = tvlag_quantiles(chain.forecast', [0.25, 0.75]);
coefficient_band = zeros(3, T, 3);
for c = 1:3
  coefficient_band(:, :, c) = band(squeeze(chain.theta(c, :, :)));
end
ahead = when(end) + (1:steps) / 4;

fprintf('US inflation %s-%s (%d quarters), time-varying AR(2) with random-walk coefficients\n', ...
        quarter(sample(1)), quarter(sample(end)), T);
fprintf('  Gibbs sampler, seed %d: %d sweeps, %d kept after %d of burn-in, %.1f s\n', ...
        settings.seed, sweeps, keep, settings.burn, seconds);
fprintf('  explosive paths rejected through orvanen_mex: %d of %d drawn; previous path kept %d times\n', ...
        chain.tries - sweeps + chain.kept_previous, chain.tries, chain.kept_previous);
fprintf('  innovation standard deviation, posterior median: %.4f\n', median(sqrt(chain.r)));
for d = 1:numel(dates)
  t = dates(d);
  fprintf('  %s: phi1 + phi2 %.4f; largest root modulus (orvane_mex) %.4f [%.4f, %.4f]\n', ...
          quarter(sample(t)), median(persistence(t, :)), modulus_band(2, t), ...
          modulus_band(1, t), modulus_band(3, t));
  fprintf('          response to a unit shock after 4 quarters (tilmar_mex) %.4f [%.4f, %.4f]\n', ...
          irf_band(2, 5, d), irf_band(1, 5, d), irf_band(3, 5, d));
end
fprintf('  largest root modulus over the whole path, posterior median: %.4f\n', median(chain.largest));
fprintf('  forecast for %s (vendrik_mex), median %.4f, 90%% band %.4f to %.4f\n', ...
        quarter(ahead(end)), forecast_band(2, end), forecast_band(1, end), forecast_band(3, end));

% The figure: on the screen where there is one, and saved as a PNG in any case.
[figure_handle, output, on_screen] = tvlag_open_figure('DEMO_OUTPUT', 'tvlag_demo.png', 1200);
shade = @(x, low, high, colour) fill([x(:); flipud(x(:))], [low(:); flipud(high(:))], colour, ...
                                     'EdgeColor', 'none');

subplot(2, 2, 1);
hold on;
colours = {[0.75, 0.8, 0.95], [0.95, 0.8, 0.75]};
line_styles = {'b-', 'r-'};
for c = 2:3
  shade(sample, coefficient_band(1, :, c), coefficient_band(3, :, c), colours{c - 1});
end
handles = [];
for c = 2:3
  handles = [handles, plot(sample, coefficient_band(2, :, c), line_styles{c - 1}, 'LineWidth', 2)];
end
hold off;
legend(handles, {'phi_1(t), median and 90% band', 'phi_2(t), median and 90% band'}, 'Location', 'northeast');
title('Lag coefficients');
xlabel('year');

subplot(2, 2, 2);
hold on;
shade(sample, modulus_band(1, :), modulus_band(3, :), [0.75, 0.8, 0.95]);
h_median = plot(sample, modulus_band(2, :), 'b-', 'LineWidth', 2);
h_unit = plot(sample, ones(T, 1), 'k--');
hold off;
legend([h_median, h_unit], {'median, 90% band', 'unit circle'}, 'Location', 'southwest');
title('Largest root modulus by quarter (orvane_mex)', 'Interpreter', 'none');
xlabel('year');

subplot(2, 2, 3);
hold on;
lags = 0:settings.irf_horizon;
date_colours = {[0.75, 0.8, 0.95], [0.95, 0.8, 0.75], [0.75, 0.92, 0.75]};
date_lines = {'b-', 'r-', 'g-'};
for d = 1:numel(dates)
  shade(lags, irf_band(1, :, d), irf_band(3, :, d), date_colours{d});
end
handles = [];
names = cell(1, numel(dates));
for d = 1:numel(dates)
  handles = [handles, plot(lags, irf_band(2, :, d), date_lines{d}, 'LineWidth', 2)];
  names{d} = sprintf('%s, median and 90%% band', quarter(sample(dates(d))));
end
hold off;
legend(handles, names, 'Location', 'northeast');
title('Response to a unit shock (tilmar_mex)', 'Interpreter', 'none');
xlabel('quarters after the shock');

subplot(2, 2, 4);
hold on;
history = (numel(when) - 19):numel(when);
shade([when(end), ahead], [infl(end), forecast_band(1, :)], [infl(end), forecast_band(3, :)], [0.8, 0.85, 0.95]);
shade([when(end), ahead], [infl(end), fan_band(1, :)], [infl(end), fan_band(2, :)], [0.6, 0.7, 0.92]);
h_data = plot(when(history), infl(history), 'k-', 'LineWidth', 2);
h_fore = plot([when(end), ahead], [infl(end), forecast_band(2, :)], 'b-', 'LineWidth', 2);
hold off;
legend([h_data, h_fore], {'inflation', 'forecast median; 50% and 90% bands'}, 'Location', 'southwest');
title('Forecast fan with parameter uncertainty (vendrik_mex)', 'Interpreter', 'none');
xlabel('year');
ylabel('percent, annualised');

tvlag_save_figure(figure_handle, output, on_screen);
