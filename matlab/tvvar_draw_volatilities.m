function state = tvvar_draw_volatilities(state, model)
% TVVAR_DRAW_VOLATILITIES  The Gibbs step of the TVP-VAR's stochastic volatilities.
%
%   state = tvvar_draw_volatilities(state, model) draws the mixture
%   indicators and then the log-volatilities h_t of the shocks u_t = A_t
%   e_t, given the current h, through sv_draw_mex, and the covariance W of
%   their random walk from its conditional (state before the first date
%   drawn too). Called after the coefficients and A_t, so that the
%   indicators are drawn from the residuals the volatilities are drawn
%   with (Del Negro and Primiceri 2015).
[n, T] = size(state.h);
[state.h, state.indicators] = sv_draw_mex(tvvar_shocks(state, model), state.h, state.W, model.h0, model.V0, ...
                                          rand(n, T), randn(n, T), model.offset, model.components);
state.W = tvvar_draw_walk_covariance(state.h, model.h0, model.V0, state.W, model.Wbar, model.Wdf);
end
