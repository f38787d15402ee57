function chain = tvvar_gibbs_interpreted(y, settings)
% TVVAR_GIBBS_INTERPRETED  Gibbs sampler of a time-varying VAR with random-walk coefficients.
%
%   The interpreted anchor of the demo's sampler: the same sweeps with the
%   Kalman filter and the backward draws written in Octave, where
%   matlab/tvvar_gibbs.m calls tvp_draw_path_mex. The benchmarks time the
%   two at the same settings.
%
%   chain = tvvar_gibbs_interpreted(y, settings) draws from the posterior of the VAR(p)
%
%     y(t) = c(t) + A_1(t) y(t-1) + ... + A_p(t) y(t-p) + e(t),   e(t) ~ N(0, Sigma)
%     theta(t) = theta(t-1) + u(t),                              u(t) ~ N(0, Q)
%
%   for the series in the columns of y (one row per period, oldest first),
%   theta(t) holding the coefficients equation by equation: equation i's
%   [c_i(t), row i of A_1(t), ..., row i of A_p(t)]. The first
%   settings.training rows are a training sample: least squares on them
%   gives the prior theta(0) ~ N(theta_OLS, 4 V_OLS), the scale of Q's
%   inverse-Wishart prior, kq^2 * training * V_OLS with training degrees
%   of freedom, and Sigma's, (n + 1) * Sigma_OLS with n + 1.
%
%   Each sweep runs the Kalman filter forward and draws the whole path
%   theta(1..T) backward (Carter and Kohn); a path with an explosive period
%   (tvvar_stable_mex) is drawn again, up to settings.max_tries times, and
%   the previous path kept when every try fails. Then Q and Sigma come from
%   their inverse-Wishart conditionals.
%
%   Each kept sweep also yields, through the modules:
%     theta, Sigma  the draw itself (k x T, n x n)
%     radius      each period's spectral radius, the largest eigenvalue
%                 modulus of its companion matrix (T x 1, tvvar_maxmod_mex)
%     largest     the largest over the whole path (tvvar_maxmod_mex)
%     irf         the responses of every series at lags 0..irf_horizon to
%                 a one-standard-deviation shock in the last equation
%                 (Cholesky factor of Sigma, the last series ordered last)
%                 at the periods irf_dates, with each period's coefficients
%                 held fixed (n x (H+1) x dates, tvvar_irf_mex)
%     evolving    the same responses along the coefficient path, the
%                 periods after the sample taken from walk
%                 (tvvar_irf_evolving_mex)
%     walk        the coefficients walking on from the last period with the
%                 drawn Q, one column per period after the sample
%                 (k x max(irf_horizon, forecast_steps)); a walk with an
%                 explosive period is drawn again, and after max_tries
%                 failures the coefficients stay at the last period's
%     shocks      the forecast's shocks, drawn with the drawn Sigma
%     forecast    one path of forecast_steps values of every series with
%                 the walk's coefficients and the shocks (tvvar_forecast_mex)
%   and the counts of the truncation: tries (paths drawn), kept_previous
%   (sweeps that kept the previous path), walk_tries (walks drawn) and
%   walk_held (kept sweeps whose walk stayed at the last period's).
%
%   settings: lags, training, burn, keep, seed, max_tries, kq, irf_dates
%   (indices into the estimation sample), irf_horizon, forecast_steps. The
%   generator is seeded from settings.seed, so a chain is a function of its
%   settings alone.
%
%   See also TVVAR_DEMO, TVVAR_COEFFICIENTS, TVVAR_STABLE_MEX.
tvlag_seed(settings.seed);

p = settings.lags;
n0 = settings.training;
n = size(y, 2);
[theta_ols, V_ols, Sigma_ols] = least_squares(y(1:n0, :), p);
k = numel(theta_ols);

[Z, Y] = observation(y, n0, p);
T = size(Y, 2);

tau = n0;
Qbar = settings.kq^2 * tau * V_ols;
nu0 = n + 1;
Sbar = nu0 * Sigma_ols;
P0 = 4 * V_ols;

Q = settings.kq^2 * V_ols;
Sigma = Sigma_ols;
theta = repmat(theta_ols, 1, T);

H = settings.irf_horizon;
steps = settings.forecast_steps;
ahead = max(H, steps);
dates = settings.irf_dates;
keep = settings.keep;
chain.theta = zeros(k, T, keep);
chain.Sigma = zeros(n, n, keep);
chain.radius = zeros(T, keep);
chain.largest = zeros(keep, 1);
chain.irf = zeros(n, H + 1, numel(dates), keep);
chain.evolving = zeros(n, H + 1, numel(dates), keep);
chain.walk = zeros(k, ahead, keep);
chain.shocks = zeros(n, steps, keep);
chain.forecast = zeros(n, steps, keep);
chain.tries = 0;
chain.kept_previous = 0;
chain.walk_tries = 0;
chain.walk_held = 0;
stable = @(path) tvvar_stable_mex(tvvar_coefficients(path, n), p);

for sweep = 1:(settings.burn + keep)
  [M, G, L] = forward_filter(Y, Z, theta_ols, P0, Q, Sigma);
  [theta, tries, accepted] = tvlag_draw_stable(@() backward_sample(M, G, L), stable, settings.max_tries, theta);
  chain.tries = chain.tries + tries;
  chain.kept_previous = chain.kept_previous + ~accepted;

  D = diff(theta, 1, 2);
  Q = tvlag_inverse_wishart(Qbar + D * D', tau + T - 1);
  E = Y - page_times(Z, theta);
  Sigma = tvlag_inverse_wishart(Sbar + E * E', nu0 + T);

  if sweep > settings.burn
    j = sweep - settings.burn;
    chain.theta(:, :, j) = theta;
    chain.Sigma(:, :, j) = Sigma;
    A = tvvar_coefficients(theta, n);
    [chain.largest(j), radius] = tvvar_maxmod_mex(A, p);
    chain.radius(:, j) = radius';
    S = chol(Sigma, 'lower');
    Phi = tvvar_irf_mex(A(:, :, dates), p, H, S);
    chain.irf(:, :, :, j) = reshape(Phi(:, n, :, :), n, H + 1, numel(dates));

    % The coefficients after the sample: a walk on from the last period's
    % with the drawn Q; after max_tries explosive walks they stay put.
    C = chol(Q, 'lower');
    [walk, tries, accepted] = tvlag_draw_stable(@() cumsum(C * randn(k, ahead), 2) + theta(:, T), ...
                                                stable, settings.max_tries, repmat(theta(:, T), 1, ahead));
    chain.walk_tries = chain.walk_tries + tries;
    chain.walk_held = chain.walk_held + ~accepted;
    [Af, cf] = tvvar_coefficients(walk, n);
    Phi = tvvar_irf_evolving_mex(cat(3, A, Af(:, :, 1:H)), p, H, S);
    chain.evolving(:, :, :, j) = reshape(Phi(:, n, :, dates), n, H + 1, numel(dates));
    chain.walk(:, :, j) = walk;
    chain.shocks(:, :, j) = S * randn(n, steps);
    chain.forecast(:, :, j) = tvvar_forecast_mex(Af(:, :, 1:steps), p, cf(:, 1:steps), ...
                                                 Y(:, T - p + 1:T), chain.shocks(:, :, j));
  end
end
end

function [theta, V, Sigma] = least_squares(y, p)
% Least squares of the VAR with constants: the coefficients equation by
% equation, their covariance and the residuals' covariance.
[T0, n] = size(y);
X = ones(T0 - p, 1 + n * p);
for l = 1:p
  X(:, 1 + (l - 1) * n + (1:n)) = y(p + 1 - l:T0 - l, :);
end
B = X \ y(p + 1:T0, :);
E = y(p + 1:T0, :) - X * B;
Sigma = E' * E / (T0 - p - size(X, 2));
theta = B(:);
V = kron(Sigma, inv(X' * X));
end

function [Z, Y] = observation(y, n0, p)
% The observation matrices of the periods after the training sample,
% y(t) = Z(:, :, t) * theta(t) + e(t) with Z(:, :, t) = kron(I, x(t)') and
% x(t) = [1; y(t-1); ...; y(t-p)], and those periods' values (n x T).
[T_all, n] = size(y);
Y = y(n0 + 1:T_all, :)';
T = size(Y, 2);
X = ones(1 + n * p, T);
for l = 1:p
  X(1 + (l - 1) * n + (1:n), :) = y(n0 + 1 - l:T_all - l, :)';
end
Z = zeros(n, n * (1 + n * p), T);
for t = 1:T
  Z(:, :, t) = kron(eye(n), X(:, t)');
end
end

function [M, G, L] = forward_filter(Y, Z, m, P, Q, Sigma)
% Kalman filter of the random-walk coefficients: the filtered means M and,
% for the backward draw, each period's smoothing gain G(t) = P(t) (P(t) +
% Q)^-1 and a lower factor L(t) of the variance P(t) - G(t) P(t) = G(t) Q
% of theta(t) given theta(t+1); the last period has no gain and L(T)
% factors P(T) itself.
[n, k, T] = size(Z);
M = zeros(k, T);
G = zeros(k, k, T);
L = zeros(k, k, T);
for t = 1:T
  P = P + Q;
  Zt = Z(:, :, t);
  PZ = P * Zt';
  gain = PZ / (Zt * PZ + Sigma);
  m = m + gain * (Y(:, t) - Zt * m);
  P = P - gain * PZ';
  P = (P + P') / 2;
  M(:, t) = m;
  G(:, :, t) = P / (P + Q);
  L(:, :, t) = lower_factor(G(:, :, t) * Q);
end
G(:, :, T) = 0;
L(:, :, T) = lower_factor(P);
end

function theta = backward_sample(M, G, L)
% One draw of the whole coefficient path, from the last period back to the
% first: theta(t) = M(t) + G(t) (theta(t+1) - M(t)) + L(t) z(t). The terms
% without theta(t+1) are formed for all periods at once.
[k, T] = size(M);
offset = M - page_times(G, M) + page_times(L, randn(k, T));
theta = zeros(k, T);
theta(:, T) = offset(:, T);
for t = T - 1:-1:1
  theta(:, t) = offset(:, t) + G(:, :, t) * theta(:, t + 1);
end
end

function B = page_times(A, X)
% B(:, t) = A(:, :, t) * X(:, t) for every t.
B = reshape(sum(A .* reshape(X, 1, size(X, 1), []), 2), size(A, 1), []);
end

function L = lower_factor(V)
% The Cholesky factor of V, which reads only V's upper triangle; a V that
% rounding has left barely indefinite takes the fallback, symmetrised.
[R, failed] = chol(V);
if failed
  L = tvlag_lower_factor((V + V') / 2);
else
  L = R';
end
end
