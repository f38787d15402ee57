function settings = tvlag_settings()
% TVLAG_SETTINGS  The settings of the demo's sampler (see TVLAG_GIBBS).
%
%   settings = tvlag_settings() returns a training sample of ten years
%   (1959Q2-1969Q1), 1000 sweeps of burn-in and 1000 kept, seed 1, at most
%   100 tries for a stable path, responses over 20 quarters at 1975Q1,
%   1990Q1 and 2009Q3 (the last quarter), and forecasts 12 quarters ahead.
settings.training = 40;
settings.burn = 1000;
settings.keep = 1000;
settings.seed = 1;
settings.max_tries = 100;
settings.kq = 0.1;
settings.irf_dates = [24, 84, 162];
settings.irf_horizon = 20;
settings.forecast_steps = 12;
end
