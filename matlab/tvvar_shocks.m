function shocks = tvvar_shocks(state, model)
% TVVAR_SHOCKS  The orthogonal shocks u_t = A_t e_t of the TVP-VAR's residuals.
%
%   shocks = tvvar_shocks(state, model) returns the n x T shocks whose
%   variances are exp(h): the residuals e_t of the coefficient path,
%   equation i plus the earlier equations' residuals weighted by row i's
%   free elements of A_t, state.alpha{i}.
E = tvvar_residuals(model.Y, model.X, state.theta);
shocks = E;
for i = 2:size(E, 1)
  shocks(i, :) = E(i, :) + sum(state.alpha{i} .* E(1:i - 1, :), 1);
end
end
