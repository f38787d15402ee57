%TVVAR_STABLE_MEX  VAR stability check: companion spectral radius below a bound.
%
%   [ok, first] = TVVAR_STABLE_MEX(A, p) takes the lag matrices of a vector
%   autoregression whose coefficients change from period to period,
%       y_t = A_1(t) y_{t-1} + ... + A_p(t) y_{t-p} + e_t,
%   with A(:, :, t) = [A_1(t) ... A_p(t)] (n-by-n*p for n variables), and
%   returns ok = 1 when every eigenvalue of every period's companion matrix
%       [A_1(t) A_2(t) ... A_p(t)]
%       [  I      0    ...   0   ]   (n*p-by-n*p)
%       [  0     ...    I    0   ]
%   has modulus below 1, else ok = 0; first is the first period that fails
%   (0 when none). [ok, first] = TVVAR_STABLE_MEX(A, p, bound) uses bound
%   instead of 1 (samplers also use bounds such as 0.999).
%
%   The periods are checked in time order and the call stops at the first
%   that fails: a path whose k-th period is explosive costs about k periods,
%   and nothing after period k is read (an Inf or NaN there goes unseen).
%   This is the check a Gibbs sampler makes on each draw of the coefficient
%   path, rejecting the draw when ok is 0.
%
%   Time runs along the third dimension of A: A(:, :, 1) is the first
%   period. An n-by-(n*p*T) matrix holds the same storage and is read the
%   same way, the periods side by side. With n = 1 the companion matrices
%   are those of ORVANEN_MEX's period polynomials.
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
%   The eigenvalues are those of TVVAR_MAXMOD_MEX, the same bits on every
%   machine: ok is 1 exactly when its m is below bound, and first is the
%   first t with mt(t) >= bound or NaN. The verdict is exact wherever the
%   spectral radius is not within its rounding (about 1e-14 relative when
%   well conditioned) of bound. A period whose eigenvalue iteration does not
%   converge is never called stable: the warning tvvar:NoConvergence is
%   issued and that period is first. A spectral radius beyond the largest
%   double is Inf in TVVAR_MAXMOD_MEX and never below bound: an explosive
%   period is called explosive at every scale of its coefficients (see
%   TVVAR_MAXMOD_MEX for the ends of the range). With no period (T = 0) ok
%   is 1 and first is 0.
%
%   Arguments
%     A       real double array, n-by-(n*p)-by-T, or n-by-(n*p*T)
%     p       real double scalar, the lag order (a positive whole number)
%     bound   real double scalar, finite and positive (optional, 1)
%
%   Outputs
%     ok      real double scalar, 1 or 0
%     first   real double scalar, the first period that fails, or 0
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
%     tvvar:InvalidBound
%       bound = B must be a finite positive number: a period is stable when
%       every eigenvalue of its companion matrix has modulus below bound.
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
%       tvvar_stable_mex takes 2 to 3 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: tvvar_stable_mex returns fewer outputs
%       than were requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'bound' must be a real double scalar; it is a 1-by-2 double
%       array.
%
%   Example
%     A = cat(3, [0.5 0; 0.2 0.3], [0.9 0.4; 0 -1.2]);  % n = 2, p = 1, T = 2
%     [ok, first] = tvvar_stable_mex(A, 1)        % ok = 0, first = 2
%     [ok, first] = tvvar_stable_mex(A, 1, 1.5)   % ok = 1, first = 0
%
%   See also TVVAR_MAXMOD_MEX, TVVAR_IRF_MEX, TVVAR_IRF_EVOLVING_MEX,
%   TVVAR_FORECAST_MEX, ORVANEN_MEX, EIG.

%!demo
%! A = cat(3, [0.5 0; 0.2 0.3], [0.9 0.4; 0 -1.2]);
%! [ok, first] = tvvar_stable_mex(A, 1)
%! [ok, first] = tvvar_stable_mex(A, 1, 1.5)

%!test
%! A = cat(3, [0.5 0; 0.2 0.3], [0.9 0.4; 0 -1.2]);
%! [ok, first] = tvvar_stable_mex(A, 1);
%! assert ([ok, first], [0, 2]);
%! [ok, first] = tvvar_stable_mex(A, 1, 1.5);
%! assert ([ok, first], [1, 0]);
%! assert (tvvar_stable_mex (A(:, :, 1), 1, 0.5), 0);

%!error id=tvvar:InvalidBound tvvar_stable_mex (zeros (2, 2), 1, 0)
