function Q = tvvar_draw_walk_covariance(path, b0, P0, Q, Qbar, Qdf)
% TVVAR_DRAW_WALK_COVARIANCE  A random walk's covariance from its conditional.
%
%   Q = tvvar_draw_walk_covariance(path, b0, P0, Q, Qbar, Qdf) draws the
%   covariance of the steps of the walk x_t = x_(t-1) + u_t, u_t ~ N(0, Q),
%   x_0 ~ N(b0, P0), given its path x_1 .. x_T (columns of path), when Q
%   has the prior inverse-Wishart(Qbar, Qdf): first x_0 from its
%   conditional given x_1 and the current Q, then Q ~ inverse-Wishart(Qbar
%   + the sum of the T steps' outer products, Qdf + T). Drawing x_0 keeps
%   the step exact: with x_0 integrated out, x_1 ~ N(b0, P0 + Q) would
%   enter Q's conditional outside the inverse-Wishart family.
G = P0 / (P0 + Q);
V = P0 - G * P0;
start = b0 + G * (path(:, 1) - b0) + tvlag_lower_factor((V + V') / 2) * randn(numel(b0), 1);
D = diff([start, path], 1, 2);
Q = tvlag_inverse_wishart(Qbar + D * D', Qdf + size(path, 2));
end
