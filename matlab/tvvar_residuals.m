function E = tvvar_residuals(Y, X, theta)
% TVVAR_RESIDUALS  The residuals of a time-varying regression, date by date.
%
%   E = tvvar_residuals(Y, X, theta) returns E(:, t) = Y(:, t) - X(:, :, t)
%   * theta(:, t) for every date t: Y is n x T, X n x k x T, theta k x T.
[n, k, T] = size(X);
E = Y - reshape(sum(X .* reshape(theta, 1, k, T), 2), n, T);
end
