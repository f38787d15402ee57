function state = tvvar_draw_coefficients(state, model)
% TVVAR_DRAW_COEFFICIENTS  The Gibbs step of a TVP-VAR's coefficient path.
%
%   state = tvvar_draw_coefficients(state, model) draws the path theta(1..T)
%   given the covariances (state.Sigma, n x n, or with stochastic
%   volatility one per date from state.alpha and state.h) and the
%   drift's covariance state.Q through tvp_draw_path_mex, truncated to
%   paths whose every period has a spectral radius below model.bound: up
%   to model.max_tries backward draws from one filter, the previous path
%   kept when none passes. Then Q from its inverse-Wishart conditional,
%   with the walk's state before the first date drawn too. state.tries
%   and state.kept_previous count the draws and the sweeps that kept the
%   path.
[k, T] = size(state.theta);
if isfield(state, 'h')
  [~, Sigma] = tvvar_impact(state.alpha, state.h);
else
  Sigma = state.Sigma;
end
[theta, ~, accepted, tries] = tvp_draw_path_mex(model.Y, model.X, Sigma, state.Q, model.theta0, ...
                                                model.P0, randn(k, T, model.max_tries), model.lags, model.bound);
if accepted
  state.theta = theta;
end
state.tries = state.tries + tries;
state.kept_previous = state.kept_previous + ~accepted;
state.Q = tvvar_draw_walk_covariance(state.theta, model.theta0, model.P0, state.Q, model.Qbar, model.Qdf);
end
