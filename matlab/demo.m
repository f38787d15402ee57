% Demo: time-varying AR(2) dynamics of US quarterly inflation.
%
% Estimates AR(2) coefficients by least squares over rolling windows of
% ten years, then turns every window's coefficients into moving-average
% weights with tilmar_mex and prints how persistent inflation was.
here = fileparts(mfilename('fullpath'));
lines = strsplit(fileread(fullfile(here, '..', 'data', 'us_inflation.csv')), "\n");
lines = lines(~cellfun(@isempty, lines) & ~strncmp(lines, '#', 1));
table = cell2mat(cellfun(@(l) sscanf(l, '%f,%f,%f,%f')', lines(2:end), 'UniformOutput', false)');
year = table(:, 1); quarter = table(:, 2); infl = table(2:end, 4);  % drop the undefined first rate
when = year(2:end) + (quarter(2:end) - 1) / 4;

window = 40;                       % quarters per regression
lags = 2;
last = (window + lags):numel(infl);
T = numel(last);
phi = zeros(lags, T);
for k = 1:T
  t = (last(k) - window + 1):last(k);
  X = [ones(window, 1), infl(t - 1), infl(t - 2)];
  b = X \ infl(t);
  phi(:, k) = b(2:end);
end
phivec = phi(:);                   % period after period, lag 1 first

[Xbeta, B] = tilmar_mex(phivec, lags);

printf('US inflation, %d rolling AR(%d) windows of %d quarters, %.2f to %.2f\n', ...
       T, lags, window, when(last(1)), when(last(end)));
printf('  first window: phi = [%.3f %.3f]   last window: phi = [%.3f %.3f]\n', ...
       phi(:, 1), phi(:, end));
horizon = 8;
printf('  moving-average weights psi_1..psi_%d of the first window: %s\n', horizon, ...
       mat2str(B(1, 2:horizon + 1), 3));
printf('  moving-average weights psi_1..psi_%d of the window ending %.2f: %s\n', horizon, ...
       when(last(T - horizon)), mat2str(B(T - horizon, T - horizon + (1:horizon)), 3));
persistence = arrayfun(@(k) sum(abs(B(k, k + (1:horizon)))), 1:(T - horizon));
[~, peak] = max(persistence);
printf('  most persistent window (largest |psi_1| + ... + |psi_%d|): ending %.2f\n', ...
       horizon, when(last(peak)));
printf('  Xbeta and B are %d-by-%d\n', size(Xbeta, 1), size(Xbeta, 2));
