function settings = tvvar_settings(volatility)
% TVVAR_SETTINGS  The settings of the time-varying VAR demo (see TVVAR_GIBBS).
%
%   settings = tvvar_settings() returns a VAR(2) with stochastic
%   volatility, a training sample of ten years (1959Q2-1969Q1), 1000
%   sweeps of burn-in and 4000 kept, seed 1, at most 20 tries for a stable
%   path, Primiceri's (2005) prior scales of the drifts (0.01 for the
%   coefficients, 0.1 for A(t), 0.01 for the volatilities), the offset
%   0.001 and the 10-component mixture of the volatility draw, responses
%   over 20 quarters at 1975Q1, 1990Q1 and 2009Q3 (the last quarter), and
%   forecasts 12 quarters ahead. settings = tvvar_settings('constant')
%   returns the same with one covariance for all periods.
if nargin < 1
  volatility = 'stochastic';
end
settings.lags = 2;
settings.training = 40;
settings.burn = 1000;
settings.keep = 4000;
settings.seed = 1;
settings.max_tries = 20;
settings.volatility = volatility;
settings.kq = 0.01;
settings.ks = 0.1;
settings.kw = 0.01;
settings.offset = 0.001;
settings.components = 10;
settings.irf_dates = [24, 84, 162];
settings.irf_horizon = 20;
settings.forecast_steps = 12;
end
