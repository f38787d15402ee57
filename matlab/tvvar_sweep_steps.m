function steps = tvvar_sweep_steps(volatility)
% TVVAR_SWEEP_STEPS  The Gibbs steps of one TVP-VAR sweep, in their order.
%
%   steps = tvvar_sweep_steps('stochastic') returns the steps of the model
%   with stochastic volatility: the coefficients and Q, then A_t and S,
%   then the mixture indicators, the volatilities and W. The indicators
%   come after every other draw, just before the volatilities that are
%   drawn given them, so that they are drawn from the residuals the
%   volatilities see: the order of Del Negro and Primiceri (2015).
%   steps = tvvar_sweep_steps('constant'): the coefficients and Q, then
%   the one covariance. Each step is called as state = step(state, model).
if strcmp(volatility, 'constant')
  steps = {@tvvar_draw_coefficients, @tvvar_draw_covariance};
else
  steps = {@tvvar_draw_coefficients, @tvvar_draw_contemporaneous, @tvvar_draw_volatilities};
end
end
