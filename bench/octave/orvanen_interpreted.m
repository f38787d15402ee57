function ok = orvanen_interpreted(parvec, p)
  % 1 when every period's roots lie inside the unit circle, interpreted;
  % stops at the first period that has one on or outside it.
  ok = 1;
  for i = 1:numel(parvec) / p
    if max(abs(roots([1, -parvec((i - 1) * p + (1:p))']))) >= 1
      ok = 0;
      return;
    end
  end
end
