function W = tvlag_inverse_wishart(S, df)
% TVLAG_INVERSE_WISHART  A draw from the inverse-Wishart distribution.
%
%   W = tvlag_inverse_wishart(S, df) draws W ~ inverse-Wishart(S, df): the
%   inverse of a Wishart(inv(S), df) draw, built from df normal vectors
%   (df an integer).
C = tvlag_lower_factor(inv(S));
Z = C * randn(size(S, 1), df);
W = inv(Z * Z');
end
