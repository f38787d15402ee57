function [A, c] = tvvar_coefficients(theta, n)
% TVVAR_COEFFICIENTS  A VAR's coefficients from its state vectors.
%
%   [A, c] = tvvar_coefficients(theta, n) turns the columns of theta, one
%   period each, into the layout of the tvvar modules. Column t holds the
%   coefficients equation by equation, equation i's [c_i, row i of A_1,
%   ..., row i of A_p]; A(:, :, t) is period t's n x (n p) block
%   [A_1 ... A_p] and c(:, t) its intercepts.
B = permute(reshape(theta, [], n, size(theta, 2)), [2, 1, 3]);
A = B(:, 2:end, :);
c = reshape(B(:, 1, :), n, []);
end
