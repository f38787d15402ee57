function settings = tvvar_settings()
% TVVAR_SETTINGS  The settings of the time-varying VAR demo (see TVVAR_GIBBS).
%
%   settings = tvvar_settings() returns a VAR(2), a training sample of ten
%   years (1959Q2-1969Q1), 400 sweeps of burn-in and 800 kept, seed 1, at
%   most 20 tries for a stable path, a prior scale of 0.01 for the
%   coefficients' drift, responses over 20 quarters at 1975Q1, 1990Q1 and
%   2009Q3 (the last quarter), and forecasts 12 quarters ahead.
settings.lags = 2;
settings.training = 40;
settings.burn = 400;
settings.keep = 800;
settings.seed = 1;
settings.max_tries = 20;
settings.kq = 0.01;
settings.irf_dates = [24, 84, 162];
settings.irf_horizon = 20;
settings.forecast_steps = 12;
end
