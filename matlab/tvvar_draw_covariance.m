function state = tvvar_draw_covariance(state, model)
% TVVAR_DRAW_COVARIANCE  The Gibbs step of a TVP-VAR's constant covariance.
%
%   state = tvvar_draw_covariance(state, model) draws Sigma from its
%   inverse-Wishart conditional given the coefficient path: the prior's
%   scale model.Sbar plus the outer products of the residuals, model.Sdf
%   plus T degrees of freedom.
E = tvvar_residuals(model.Y, model.X, state.theta);
state.Sigma = tvlag_inverse_wishart(model.Sbar + E * E', model.Sdf + size(E, 2));
end
