% Demo: time-varying dynamics of US quarterly inflation.
%
% Estimates AR(2) coefficients by least squares over rolling ten-year
% windows, then calls every module on them: the largest root modulus per
% window and the stability verdict, the moving-average weight matrices of
% both kinds, and a fan of simulated forecast paths with drawn shocks. It
% prints a short summary and saves demo.png (root modulus over time with the
% unit line, and the forecast fan). Set DEMO_OUTPUT to write the figure
% elsewhere.
here = fileparts(mfilename('fullpath'));
lines = strsplit(fileread(fullfile(here, '..', 'data', 'us_inflation.csv')), "\n");
lines = lines(~cellfun(@isempty, lines) & ~strncmp(lines, '#', 1));
table = cell2mat(cellfun(@(l) sscanf(l, '%f,%f,%f,%f')', lines(2:end), 'UniformOutput', false)');
infl = table(2:end, 4);                                % the first quarter has no rate
when = table(2:end, 1) + (table(2:end, 2) - 1) / 4;

% Rolling-window least squares: y(t) = c + phi1 y(t-1) + phi2 y(t-2) + e(t).
window = 40;
lags = 2;
last = (window + lags):numel(infl);
T = numel(last);
phi = zeros(T, lags);
sigma = zeros(T, 1);
mu = zeros(T, 1);
for k = 1:T
  t = (last(k) - window + 1):last(k);
  X = [ones(window, 1), infl(t - 1), infl(t - 2)];
  b = X \ infl(t);
  phi(k, :) = b(2:end)';
  resid = infl(t) - X * b;
  sigma(k) = sqrt(resid' * resid / (window - 3));
  mu(k) = b(1) / (1 - sum(b(2:end)));                  % the window's mean inflation
end
phivec = reshape(phi', [], 1);                         % period after period, lag 1 first

% Root moduli and stability: per window, and over all windows at once.
modulus = arrayfun(@(k) orvane_mex(phi(k, :)', lags), (1:T)');
stable = arrayfun(@(k) orvanen_mex(phi(k, :)', lags), (1:T)');
largest = orvane_mex(phivec, lags);
all_stable = orvanen_mex(phivec, lags);
[~, peak] = max(modulus);

% Moving-average weights: from the stacked blocks, and from companion
% products with the last window's coefficients carried into the future.
horizon = 8;
[Xbeta, B] = tilmar_mex(phivec, lags);
future = repmat(phi(end, :), horizon + T - 1, 1);
[Xbeta_n, B_n, betamat] = tilmarn_mex(phi, future, T - 1, horizon);

% A fan of forecast paths from the last window, with drawn shocks.
steps = 12;
paths = 200;
ystar = infl(end - window + 1:end) - mu(end);          % last observations, demeaned
postphi = zeros(steps, 1);                              % shocks enter with weight 1
postfhi = repmat(phi(end, :), steps, 1);
rand('seed', 1); randn('seed', 1);
fan = zeros(paths, steps);
for p = 1:paths
  eplus = sigma(end) * randn(numel(ystar), 1);
  fan(p, :) = mu(end) + vendrik_mex(postphi, postfhi, eplus, steps, ystar);
end
check = vendrikn_mex(postphi, postfhi, eplus, steps, ystar) + mu(end);
same_path = isequal(check, fan(end, :));
central = median(fan);
band = sort(fan(:, end));
low = band(round(0.05 * paths));
high = band(round(0.95 * paths));

printf('US inflation, %d rolling AR(%d) windows of %d quarters, %.2f to %.2f\n', ...
       T, lags, window, when(last(1)), when(last(end)));
printf('  largest root modulus over all windows: %.4f (window ending %.2f)\n', ...
       largest, when(last(peak)));
printf('  windows with a root on or outside the unit circle: %d of %d; all stable: %d\n', ...
       sum(stable == 0), T, all_stable);
printf('  root modulus of the last window: %.4f\n', modulus(end));
printf('  response to a shock in the first window, quarters 1..4, coefficients frozen: %s\n', ...
       mat2str(B(1, 2:5), 4));
printf('  the same with the coefficients of the windows that follow:             %s\n', ...
       mat2str(B_n(1, 2:5), 4));
printf('  out-of-sample weights beta(1..4) after the sample: %s\n', mat2str(betamat(1, 1:4), 4));
printf('  forecast %d quarters ahead: median %.2f, 90%% band %.2f to %.2f (%d paths)\n', ...
       steps, central(end), low, high, paths);
printf('  vendrikn_mex reproduces vendrik_mex''s path: %d\n', same_path);

% The figure, headless through gnuplot.
output = getenv('DEMO_OUTPUT');
if isempty(output)
  output = 'demo.png';
end
warning('off', 'Octave:gnuplot-graphics');
graphics_toolkit('gnuplot');
figure_handle = figure('visible', 'off');
subplot(2, 1, 1);
plot(when(last), modulus, 'b-', when(last), ones(T, 1), 'k--');
title('Largest root modulus of the rolling AR(2), by window end');
ylabel('modulus');
subplot(2, 1, 2);
history = when(end - 19:end);
ahead = when(end) + (1:steps) / 4;
plot(history, infl(end - 19:end), 'k-'); hold on;
plot(ahead, fan(1:20, :)', 'Color', [0.7 0.7 0.9]);
plot(ahead, central, 'b-', 'LineWidth', 2); hold off;
title('Inflation and simulated forecast paths');
xlabel('year'); ylabel('percent, annualised');
print(figure_handle, '-dpng', output);
printf('  figure: %s\n', output);
