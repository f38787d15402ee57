function [model, state] = tvvar_model(y, settings)
% TVVAR_MODEL  The TVP-VAR's data, priors and Gibbs steps, and a first state.
%
%   [model, state] = tvvar_model(y, settings) sets up the time-varying
%   VAR(p) of TVVAR_GIBBS for the series in the columns of y (one row per
%   period, oldest first). The first settings.training rows are a training
%   sample: least squares on them gives the prior theta(0) ~ N(theta_OLS,
%   4 V_OLS), the scale of Q's inverse-Wishart prior, kq^2 * training *
%   V_OLS with training degrees of freedom, and Sigma's, (n + 1) *
%   Sigma_OLS with n + 1.
%
%   model holds the observations as the path draw takes them (Y n x T, X
%   n x k x T with X(:, :, t) = kron(I_n, x(t)'), x(t) = [1; y(t-1); ...;
%   y(t-p)]), the priors, lags, max_tries, the stability bound (1) and
%   steps, the Gibbs steps of one sweep in their order (each state =
%   step(state, model)). state starts from the least-squares values.
p = settings.lags;
n0 = settings.training;
n = size(y, 2);
[theta_ols, V_ols, Sigma_ols] = least_squares(y(1:n0, :), p);
[model.X, model.Y] = observation(y, n0, p);
T = size(model.Y, 2);

model.lags = p;
model.max_tries = settings.max_tries;
model.bound = 1;
model.theta0 = theta_ols;
model.P0 = 4 * V_ols;
model.Qbar = settings.kq^2 * n0 * V_ols;
model.Qdf = n0;
model.Sbar = (n + 1) * Sigma_ols;
model.Sdf = n + 1;
model.steps = {@tvvar_draw_coefficients, @tvvar_draw_covariance};

state.theta = repmat(theta_ols, 1, T);
state.Q = settings.kq^2 * V_ols;
state.Sigma = Sigma_ols;
state.tries = 0;
state.kept_previous = 0;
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
% y(t) = Z(:, :, t) * theta(t) + e(t), and those periods' values (n x T).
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
