function state = tvvar_draw_contemporaneous(state, model)
% TVVAR_DRAW_CONTEMPORANEOUS  The Gibbs step of the TVP-VAR's contemporaneous relations.
%
%   state = tvvar_draw_contemporaneous(state, model) draws the free
%   elements of the lower-triangular A_t with ones on its diagonal, with
%   A_t e_t = u_t the shocks, u_it ~ N(0, exp(h_it)), and its
%   inverse-Wishart covariances, equation by equation: given the residuals
%   e_t of the coefficient path, equation i is the time-varying regression
%   e_it = -e_(1..i-1),t' alpha_i,t + u_it with random-walk coefficients
%   of covariance state.S{i}, whose path tvp_draw_path_mex draws given
%   the variances exp(h_it). Then each S{i} from its conditional, with the
%   walk's state before the first date drawn too.
E = tvvar_residuals(model.Y, model.X, state.theta);
[n, T] = size(E);
for i = 2:n
  alpha = tvp_draw_path_mex(E(i, :), reshape(-E(1:i - 1, :), 1, i - 1, T), reshape(exp(state.h(i, :)), 1, 1, T), ...
                            state.S{i}, model.alpha0{i}, model.Palpha0{i}, randn(i - 1, T));
  state.alpha{i} = alpha;
  state.S{i} = tvvar_draw_walk_covariance(alpha, model.alpha0{i}, model.Palpha0{i}, state.S{i}, ...
                                          model.Sbar{i}, model.Sdf(i));
end
end
