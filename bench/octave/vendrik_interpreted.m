function f = vendrik_interpreted(postphi, postfhi, eplus, horizon, ystar)
  % The forecast path of vendrik_mex (and of vendrikn_mex, with as many
  % shocks as observations), interpreted: filter gives each step's
  % weights, two inner products its value.
  nf = columns(postfhi);
  ne = numel(eplus);
  T = numel(ystar);
  path = [ystar(T - nf + 1:T)', zeros(1, horizon)];
  for s = 1:horizon
    psi = filter(1, [1, -postphi(s, :)], [1, zeros(1, ne)]);
    t = nf + s;
    path(t) = psi(1:ne + 1 - s) * eplus(s:ne) + path(t - 1:-1:t - nf) * postfhi(s, :)';
  end
  f = path(nf + 1:end);
end
