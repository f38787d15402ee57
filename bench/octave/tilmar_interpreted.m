function [Xbeta, B] = tilmar_interpreted(phivec, s)
  % The weight matrices of tilmar_mex, interpreted: filter gives each
  % period's weights psi_0 .. psi_T (without the early stop).
  T = numel(phivec) / s;
  Xbeta = zeros(T);
  B = eye(T);
  impulse = [1, zeros(1, T)];
  for i = 1:T
    psi = filter(1, [1, -phivec((i - 1) * s + (1:s))'], impulse);
    Xbeta(i, 1:i) = psi(T + 2 - i:T + 1);
    B(i, i + 1:T) = psi(2:T + 1 - i);
  end
end
