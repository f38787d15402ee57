%TILMARN_MEX  Impulse response (moving average) weights from companion products.
%
%   [Xbeta, B, betamat] = TILMARN_MEX(phimat, ephimat, M, horizon) takes the
%   lag coefficients of an autoregression whose coefficients change from
%   period to period, one row per period: phimat holds the T sample periods
%   (row t = phi_1(t) ... phi_s(t)), ephimat the E periods after the sample.
%
%   For every period i = 1 .. T+horizon the companion matrix of row i,
%     F_0 = [phi_1(i) phi_2(i) ... phi_s(i); eye(s-1) zeros(s-1,1)],
%   is multiplied on the left by the companion matrices of the next M
%   periods, F_j = Phi(i+j) * F_(j-1), and the weights of period i are
%     beta = [1, F_0(1,1), F_1(1,1), ..., F_M(1,1), 0, ..., 0]
%   (T+1 entries): the response after m periods of a shock in period i,
%   with the coefficients the economy has in the periods that follow.
%   With equal rows beta(m+1) is the weight psi_m of 1/(1 - phi_1 L - ...
%   - phi_s L^s). There is no early stop: every period forms all M
%   products. Products of order 2 and more are computed by the BLAS dgemm.
%
%   Time runs down phimat and ephimat (row 1 is the first period; ephimat's
%   row 1 is period T+1, the first after the sample), along the rows and
%   columns of Xbeta and B (1 is the first period), down betamat (row k is
%   period T+k) and along each beta: entry m+1 is the response m periods
%   after the shock, computed with the coefficients of periods i+1 .. i+m.
%
%   Arguments
%     phimat   real double matrix, T-by-s (s >= 1 lags)
%     ephimat  real double matrix, E-by-s, the periods after the sample;
%              E >= horizon + max(M, 0)
%     M        real double scalar, products per period, a whole number
%              from -1 to T-1
%     horizon  real double scalar, periods after the sample, a whole
%              number >= 0 (T >= 1 when horizon >= 1)
%
%   Outputs
%     Xbeta    T-by-T, row i: Xbeta(i,c) = beta(T+1-i+c) of period i for
%              c <= i, zero to the right of the diagonal
%     B        T-by-T, unit upper triangular, row i: B(i,c) = beta(c-i+1)
%              of period i for c > i, zero to the left of the diagonal
%     betamat  horizon-by-(M+1), row k: beta(1 .. M+1) of period T+k
%   All three are computed whatever the number of outputs requested.
%
%   Errors (identifier: when)
%     Coder:MATLAB:pmaxsize            T > 46340 (T*T elements do not fit)
%     EMLRT:runTime:NegativeValue      horizon or M+1 negative or NaN; s = 0
%     EMLRT:runTime:NonIntegerValue    horizon or M not a whole number
%     EMLRT:runTime:SizeMismatch       phimat and ephimat have different
%                                      column counts (also ephimat = [])
%     EMLRT:runTime:IndexOutOfBounds   a row beyond T+E is needed ('phimatl':
%                                      E < horizon + max(M,0)), T = 0 with
%                                      horizon >= 1, or M >= T >= 1 ('beta')
%     EMLRT:runTime:SizeOverflow       horizon, M+1, T+E or T+horizon above
%                                      2147483647, or s >= 46342; T > 32768
%                                      or horizon*(M+1) > 2^30: an output's
%                                      storage grows by doubling and would
%                                      need more than 2147483647 elements,
%                                      so T <= 32768 in practice
%     EMLRT:runTime:OutOfMemory        the outputs need more memory than
%                                      the process can get
%     EMLRT:runTime:InvalidArgument    an argument is not real double of the
%                                      right shape
%     EMLRT:runTime:WrongNumberOfInputs, EMLRT:runTime:TooManyOutputArguments
%
%   Example
%     [Xbeta, B, betamat] = tilmarn_mex([0.5; 0.4; 0.3], [0.2; 0.1; 0.05], 2, 1)
%     % Xbeta = [0.06 0 0; 0.12 0.024 0; 0.3 0.06 0.006]
%     % B = [1 0.5 0.2; 0 1 0.4; 0 0 1],  betamat = [1 0.2 0.02]
%
%   See also TILMAR_MEX, ORVANE_MEX, ORVANEN_MEX, VENDRIK_MEX.
