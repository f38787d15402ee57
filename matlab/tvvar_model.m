function [model, state] = tvvar_model(y, settings)
% TVVAR_MODEL  The TVP-VAR's data, priors and Gibbs steps, and a first state.
%
%   [model, state] = tvvar_model(y, settings) sets up the time-varying
%   VAR(p) of TVVAR_GIBBS for the series in the columns of y (one row per
%   period, oldest first). The first settings.training rows (tau of them)
%   are a training sample, whose least squares set the priors as Primiceri
%   (2005) does:
%     theta_0 ~ N(theta_OLS, 4 V(theta_OLS)),
%     Q ~ inverse-Wishart(kq^2 tau V(theta_OLS), tau),
%   and with settings.volatility 'stochastic', from the Cholesky
%   decomposition Sigma_OLS = A^-1 D A^-1' of the residuals' covariance
%   (row i of A from the regression of residual i on residuals 1 .. i-1):
%     alpha_i,0 ~ N(alpha_i,OLS, 4 V(alpha_i,OLS)),
%     S_i ~ inverse-Wishart(ks^2 (1 + i - 1) V(alpha_i,OLS), 1 + i - 1),
%     h_0 ~ N(log diag(D), 4 I)    (Primiceri's N(log sigma_OLS, I) for
%                                   the log standard deviations),
%     W ~ inverse-Wishart(4 kw^2 (1 + n) I, 1 + n)   (his kw^2 (1 + n) I
%                                   for the steps of the log standard
%                                   deviations, scaled to log variances);
%   with 'constant', Sigma ~ inverse-Wishart((n + 1) Sigma_OLS, n + 1).
%
%   model holds the observations as the path draw takes them (Y n x T, X
%   n x k x T with X(:, :, t) = kron(I_n, x(t)'), x(t) = [1; y(t-1); ...;
%   y(t-p)]), the priors, lags, max_tries, the stability bound (1), the
%   mixture's offset and components, and steps, the Gibbs steps of one
%   sweep in their order (TVVAR_SWEEP_STEPS). state starts from the
%   least-squares values.
p = settings.lags;
tau = settings.training;
n = size(y, 2);
[theta_ols, V_ols, Sigma_ols, E_ols] = least_squares(y(1:tau, :), p);
[model.X, model.Y] = observation(y, tau, p);
T = size(model.Y, 2);

model.lags = p;
model.max_tries = settings.max_tries;
model.bound = 1;
model.theta0 = theta_ols;
model.P0 = 4 * V_ols;
model.Qbar = settings.kq^2 * tau * V_ols;
model.Qdf = tau;
state.theta = repmat(theta_ols, 1, T);
state.Q = settings.kq^2 * V_ols;
state.tries = 0;
state.kept_previous = 0;

if strcmp(settings.volatility, 'constant')
  model.Sbar = (n + 1) * Sigma_ols;
  model.Sdf = n + 1;
  model.steps = tvvar_sweep_steps('constant');
  state.Sigma = Sigma_ols;
  return
end

dof = size(E_ols, 1) - size(theta_ols, 1) / n;
variances = zeros(n, 1);
variances(1) = E_ols(:, 1)' * E_ols(:, 1) / dof;
model.alpha0 = cell(1, n);
model.Palpha0 = cell(1, n);
model.Sbar = cell(1, n);
model.Sdf = zeros(1, n);
state.alpha = cell(1, n);
state.S = cell(1, n);
for i = 2:n
  regressors = -E_ols(:, 1:i - 1);
  alpha = regressors \ E_ols(:, i);
  left = E_ols(:, i) - regressors * alpha;
  variances(i) = left' * left / dof;
  V_alpha = variances(i) * inv(regressors' * regressors);
  model.alpha0{i} = alpha;
  model.Palpha0{i} = 4 * V_alpha;
  model.Sbar{i} = settings.ks^2 * i * V_alpha;
  model.Sdf(i) = i;
  state.alpha{i} = repmat(alpha, 1, T);
  state.S{i} = settings.ks^2 * V_alpha;
end
model.h0 = log(variances);
model.V0 = 4 * eye(n);
model.Wbar = 4 * settings.kw^2 * (1 + n) * eye(n);
model.Wdf = 1 + n;
model.offset = settings.offset;
model.components = settings.components;
model.steps = tvvar_sweep_steps('stochastic');
state.h = repmat(model.h0, 1, T);
state.W = 4 * settings.kw^2 * eye(n);
state.indicators = zeros(n, T);
end

function [theta, V, Sigma, E] = least_squares(y, p)
% Least squares of the VAR with constants: the coefficients equation by
% equation, their covariance, the residuals' covariance and the residuals.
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

function [Z, Y] = observation(y, tau, p)
% The observation matrices of the periods after the training sample,
% y(t) = Z(:, :, t) * theta(t) + e(t), and those periods' values (n x T).
[T_all, n] = size(y);
Y = y(tau + 1:T_all, :)';
T = size(Y, 2);
X = ones(1 + n * p, T);
for l = 1:p
  X(1 + (l - 1) * n + (1:n), :) = y(tau + 1 - l:T_all - l, :)';
end
Z = zeros(n, n * (1 + n * p), T);
for t = 1:T
  Z(:, :, t) = kron(eye(n), X(:, t)');
end
end
