function s = sv_indicators_interpreted(E, h, U, offset, components)
  % The first half of sv_draw_mex's step, interpreted: the mixture
  % indicators given the current log-volatilities h. y* = log(E.^2 +
  % offset) is h plus a log chi-square(1) error, the mixture of
  % sv_mixture(components); s(i, t) is the first component whose
  % cumulative normalised probability, q_j N(y* - h; m_j, v2_j) summed in
  % the table's order, reaches U(i, t).
  [q, m, v2] = sv_mixture(components);
  J = numel(q);
  gap = log(E .^ 2 + offset) - h - reshape(m, 1, 1, J);
  density = reshape(q ./ sqrt(2 * pi * v2), 1, 1, J) .* exp(-gap .^ 2 ./ reshape(2 * v2, 1, 1, J));
  cumulative = cumsum(density, 3) ./ sum(density, 3);
  % The last component takes a U that rounding leaves above the last sum.
  s = min(1 + sum(cumulative < U, 3), J);
end
