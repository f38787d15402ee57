%TVVAR_MAXMOD_MEX  VAR stability: the spectral radius of every companion matrix.
%
%   [m, mt] = TVVAR_MAXMOD_MEX(A, p) takes the lag matrices of a vector
%   autoregression whose coefficients change from period to period,
%       y_t = A_1(t) y_{t-1} + ... + A_p(t) y_{t-p} + e_t,
%   with A(:, :, t) = [A_1(t) ... A_p(t)] (n-by-n*p for n variables), and
%   returns mt, the 1-by-T row of the spectral radius (largest eigenvalue
%   modulus) of each period's companion matrix
%       [A_1(t) A_2(t) ... A_p(t)]
%       [  I      0    ...   0   ]
%       [  0      I    ...   0   ]   (n*p-by-n*p),
%       [  0     ...    I    0   ]
%   and m = max(mt), the largest over all periods. The VAR is stable in
%   every period when m is below 1; TVVAR_STABLE_MEX gives that verdict
%   directly and stops at the first period that fails.
%
%   Time runs along the third dimension of A: A(:, :, 1) is the first
%   period. An n-by-(n*p*T) matrix holds the same storage and is read the
%   same way, the periods side by side. With n = 1 the companion matrices
%   are those of ORVANE_MEX's period polynomials.
%
%   From the state vectors samplers store (K-by-T, one column per period):
%     equation by equation, the intercept first ([c_i A_1(i,:) ... A_p(i,:)]
%     for each equation i, K = n*(1+n*p)):
%       B = permute(reshape(Theta, 1+n*p, n, T), [2 1 3]); A = B(:, 2:end, :);
%     vec([c A_1 ... A_p]) for each period:
%       B = reshape(Theta, n, 1+n*p, T); A = B(:, 2:end, :);
%     (without an intercept drop the 1+ and the column selection; a T-by-K
%     matrix of rows is Theta.').
%
%   The eigenvalues are found by the project's own balancing, Hessenberg
%   reduction and double-shift QR iteration for real matrices, in a fixed
%   order of operations, so the results are the same bit for bit on every
%   machine. Against 100-digit eigenvalues the largest modulus was within
%   about 1e-14 relative wherever it is well conditioned (repeated and
%   defective eigenvalues are as ill-conditioned here as for any solver),
%   for coefficients from 1e-150 to 1e150.
%
%   At the ends of the range of doubles: a period whose largest coefficient
%   magnitude lies outside [2^-800, 2^960] (about 1.5e-241 to 9.7e288) has
%   its companion matrix scaled by an exact power of two before the
%   eigenvalues are computed, and its spectral radius scaled back by the
%   same power, rounded once. Every spectral radius that is a normal double
%   therefore comes out as accurately as in the middle of the range; one
%   beyond the largest double (realmax) is Inf, and so is m, never a
%   smaller number; one below realmin keeps only the digits a subnormal
%   number holds. With p = 1, A times a power of two outside that range
%   gives mt times the same power, bit for bit. Inside the range nothing is
%   scaled: the results are the bits they always were.
%
%   Should the eigenvalue iteration of a period not converge, the warning
%   tvvar:NoConvergence is issued once per call, mt(t) is NaN and so is m:
%   m < bound then holds exactly when TVVAR_STABLE_MEX would say 1. With no
%   period (T = 0) mt is 1-by-0 and m is 0.
%
%   Arguments
%     A       real double array, n-by-(n*p)-by-T, or n-by-(n*p*T)
%     p       real double scalar, the lag order (a positive whole number)
%
%   Outputs
%     m       real double scalar, max(mt) (NaN when a period's mt is NaN)
%     mt      real double row, 1-by-T, the spectral radius of each period
%
%   Errors: the identifier, then the first line of the message, in which N,
%   K and the like (letters that name no argument) stand for the values of
%   the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     tvvar:InvalidLagOrder
%       p = P must be a positive whole number: the number of lags of each
%       period.
%       p = P is too large: the number of lags of each period may be at
%       most 2147483647.
%     tvvar:InvalidLayout
%       A has no rows: it must hold one row per variable, A(:, :, t) =
%       [A_1 ... A_p] for period t.
%       A is N-by-C-by-T: with n = N variables and p = P lags each period
%       A(:, :, t) must have n*p columns.
%       A has N rows and C columns, not a whole number of periods of n*p
%       columns (n = N variables, p = P lags).
%     tvvar:NonFiniteInput
%       Period T of A, A(:, :, T), holds Inf or NaN: every coefficient must
%       be finite for its eigenvalues to be defined.
%     EMLRT:runTime:SizeOverflow
%       A has N rows and p = P: the companion matrices of order n*p would be
%       larger than the largest extent 2147483647.
%       The work length of one period = L exceeds the largest extent
%       2147483647. (A period's work, (n*p)^2 + 4*n*p elements, is one
%       array: n*p may be at most 46338.)
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with an array grown to N elements (storage for C),
%       the call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves R MB.
%       (The array is a period's work. Under MATLAB, which keeps no copy,
%       without "and the host's copy of its results". Or: need up to M MB
%       of memory, but the process can write only R MB more, and what
%       bounds it.)
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%     EMLRT:runTime:WrongNumberOfInputs
%       tvvar_maxmod_mex takes exactly 2 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tvvar_maxmod_mex returns fewer outputs
%       than were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'A' must be a real double array of at most 3 dimensions; it
%       is a 2-by-2 complex double array.
%       Argument 'p' must be a real double scalar; it is a 1-by-2 double array.
%
%   Example
%     A = cat(3, [0.5 0; 0.2 0.3], [0.9 0.4; 0 -1.2]);  % n = 2, p = 1, T = 2
%     [m, mt] = tvvar_maxmod_mex(A, 1)
%     % period 1 has eigenvalues 0.5 and 0.3, period 2 0.9 and -1.2:
%     % mt = [0.5 1.2] and m = 1.2 up to rounding
%
%   See also TVVAR_STABLE_MEX, TVVAR_IRF_MEX, TVVAR_IRF_EVOLVING_MEX,
%   TVVAR_FORECAST_MEX, ORVANE_MEX, EIG.

%!demo
%! A = cat(3, [0.5 0; 0.2 0.3], [0.9 0.4; 0 -1.2]);
%! [m, mt] = tvvar_maxmod_mex(A, 1)

%!test
%! A = cat(3, [0.5 0; 0.2 0.3], [0.9 0.4; 0 -1.2]);
%! [m, mt] = tvvar_maxmod_mex(A, 1);
%! assert (size (mt), [1 2]);
%! assert (mt, [0.5 1.2], 1e-14);
%! assert (m, 1.2, 1e-14);
%! assert (tvvar_maxmod_mex (reshape (A, 2, 4), 1), m);

%!error id=tvvar:InvalidLayout tvvar_maxmod_mex (zeros (2, 3), 2)
