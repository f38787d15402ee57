function chain = tvlag_gibbs(y, settings)
% TVLAG_GIBBS  Gibbs sampler of a time-varying AR(2) with random-walk coefficients.
%
%   chain = tvlag_gibbs(y, settings) draws from the posterior of
%
%     y(t) = c(t) + phi1(t) y(t-1) + phi2(t) y(t-2) + e(t),   e(t) ~ N(0, r)
%     theta(t) = [c(t); phi1(t); phi2(t)] = theta(t-1) + u(t), u(t) ~ N(0, Q)
%
%   for the series y (a column, oldest first). The first settings.training
%   values are a training sample: least squares on them gives the prior of
%   theta(0) and the scale of the prior of Q. Each sweep draws the whole
%   coefficient path by forward filtering and backward sampling
%   (tvp_draw_path_mex, with n = 1 observation per date), redrawing a path
%   with an explosive period (orvanen_mex) up to settings.max_tries times
%   and keeping the previous path when every try fails; then Q from its
%   inverse-Wishart and r from its inverse-gamma conditional.
%
%   Each kept sweep also yields, through the modules:
%     modulus   the largest root modulus of every period (orvane_mex)
%     largest   the largest over the whole path (orvane_mex on all periods)
%     irf       responses at lags 0..settings.irf_horizon to a unit shock at
%               the periods settings.irf_dates, with the coefficients of
%               that period (tilmar_mex on the path, extended past its end
%               with the last period's coefficients)
%     forecast  a path of settings.forecast_steps values (vendrik_mex),
%               the coefficients walking on from the last period with the
%               drawn Q, and shocks drawn with the drawn r; future holds
%               the lag coefficients of its steps and eplus the shocks
%               handed to vendrik_mex (the constant included)
%
%   settings: training, burn, keep, seed, max_tries, kq (scale of Q's
%   prior), irf_dates (indices into the estimation sample), irf_horizon,
%   forecast_steps. The generator is seeded from settings.seed, so a chain
%   is a function of its settings alone.
%
%   See also TVLAG_DEMO, TVP_DRAW_PATH_MEX, ORVANEN_MEX, TILMAR_MEX, VENDRIK_MEX.
tvlag_seed(settings.seed);

lags = 2;
k = lags + 1;
n0 = settings.training;
[theta_ols, V_ols, r_ols] = least_squares(y(1:n0), lags);

Y = y(n0 + 1:end);
T = numel(Y);
X = [ones(T, 1), y(n0:end - 1), y(n0 - 1:end - 2)];

tau = n0 - lags;                       % prior degrees of freedom of Q
Qbar = settings.kq^2 * tau * V_ols;
nu0 = 2;
delta0 = nu0 * r_ols;
P0 = 4 * V_ols;

Q = settings.kq^2 * V_ols;
r = r_ols;
theta = repmat(theta_ols, 1, T);

H = settings.irf_horizon;
steps = settings.forecast_steps;
dates = settings.irf_dates;
keep = settings.keep;
chain.theta = zeros(k, T, keep);
chain.r = zeros(keep, 1);
chain.Q = zeros(k, k, keep);
chain.modulus = zeros(T, keep);
chain.largest = zeros(keep, 1);
chain.irf = zeros(H + 1, numel(dates), keep);
chain.forecast = zeros(keep, steps);
chain.future = zeros(lags, steps, keep);
chain.eplus = zeros(steps, keep);
chain.tries = 0;
chain.kept_previous = 0;
stable = @(path) orvanen_mex(reshape(path(2:3, :), [], 1), lags);
% The observations as tvp_draw_path_mex takes them: y is 1 x T, date t's
% regressors the 1 x k page X(:, :, t).
y_dates = Y';
x_dates = reshape(X', 1, k, T);

for sweep = 1:(settings.burn + keep)
  % Each try's normals are drawn for the last date first, the order the
  % backward draw uses them in, so that a seeded chain is that of the
  % interpreted filter and draw to rounding.
  draw = @() tvp_draw_path_mex(y_dates, x_dates, r, Q, theta_ols, P0, fliplr(randn(k, T)));
  [theta, tries, accepted] = tvlag_draw_stable(draw, stable, settings.max_tries, theta);
  chain.tries = chain.tries + tries;
  chain.kept_previous = chain.kept_previous + ~accepted;

  D = diff(theta, 1, 2);
  Q = tvlag_inverse_wishart(Qbar + D * D', tau + T - 1);
  resid = Y - sum(X .* theta', 2);
  r = (delta0 + resid' * resid) / sum(randn(nu0 + T, 1).^2);

  if sweep > settings.burn
    j = sweep - settings.burn;
    phivec = reshape(theta(2:3, :), [], 1);
    chain.theta(:, :, j) = theta;
    chain.r(j) = r;
    chain.Q(:, :, j) = Q;
    for t = 1:T
      chain.modulus(t, j) = orvane_mex(theta(2:3, t), lags);
    end
    chain.largest(j) = orvane_mex(phivec, lags);
    [~, B] = tilmar_mex([phivec; repmat(theta(2:3, T), H, 1)], lags);
    for d = 1:numel(dates)
      chain.irf(:, d, j) = B(dates(d), dates(d):dates(d) + H)';
    end
    [chain.forecast(j, :), chain.future(:, :, j), chain.eplus(:, j)] = ...
        forecast_path(theta(:, T), Q, r, Y(end - steps + 1:end), steps, stable, settings.max_tries);
  end
end
end

function [b, V, r] = least_squares(y, lags)
% Least squares of the AR with a constant on y: coefficients, their
% covariance and the residual variance.
n = numel(y);
X = ones(n - lags, lags + 1);
for l = 1:lags
  X(:, l + 1) = y(lags + 1 - l:n - l);
end
Y = y(lags + 1:n);
b = X \ Y;
e = Y - X * b;
r = e' * e / (n - lags - (lags + 1));
V = r * inv(X' * X);
end

function [path, phi, eplus] = forecast_path(theta_last, Q, r, ystar, steps, stable, max_tries)
% One forecast path: the coefficients walk on from the last period (a walk
% with an explosive step is drawn again; after max_tries failures they stay
% at the last period's), the constant and a drawn shock enter as the step's
% shock, and vendrik_mex adds the lagged path values.
k = numel(theta_last);
L = tvlag_lower_factor(Q);
future = tvlag_draw_stable(@() cumsum(L * randn(k, steps), 2) + repmat(theta_last, 1, steps), ...
                           stable, max_tries, repmat(theta_last, 1, steps));
eplus = future(1, :)' + sqrt(r) * randn(steps, 1);
phi = future(2:3, :);
path = vendrik_mex(zeros(steps, 1), phi', eplus, steps, ystar);
end
