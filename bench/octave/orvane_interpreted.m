function m = orvane_interpreted(parvec, p)
  % The largest root modulus over the periods of parvec, interpreted:
  % Octave's roots of every period's polynomial.
  m = -Inf;
  for i = 1:numel(parvec) / p
    m = max(m, max(abs(roots([1, -parvec((i - 1) * p + (1:p))']))));
  end
end
