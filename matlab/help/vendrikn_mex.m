%VENDRIKN_MEX  Forecast path of a time-varying AR, with full-length weights.
%
%   forecasts = VENDRIKN_MEX(postphi, postfhi, eplus, horizon, ystar)
%   simulates one path of horizon steps exactly as VENDRIK_MEX does, except
%   that the moving-average weights of every step are kept up to lag T, the
%   length of ystar, instead of the length of eplus. Every step therefore
%   pairs the weights psi_0 .. psi_(T-s) with the shocks eplus(s .. T), and
%   eplus must hold exactly as many values as ystar. With
%   numel(eplus) = numel(ystar) the result equals that of VENDRIK_MEX bit
%   for bit.
%
%   The path starts with the last nf values of ystar (nf = columns of
%   postfhi). At step s the lag polynomial 1 - phi_1 L - ... - phi_na L^na,
%   phi = postphi(s,:), is inverted into the weights psi_0 = 1, psi_1, ...,
%   psi_i = phi_1 psi_(i-1) + ... + phi_na psi_(i-na), stopping early (the
%   later weights exactly 0) once the mean absolute value of the last 16
%   weights is below 1e-10. The step's value is
%     psi_0 eplus(s) + ... + psi_(T-s) eplus(T)
%       + postfhi(s,1) y(t-1) + ... + postfhi(s,nf) y(t-nf),
%   both sums formed from left to right.
%
%   Time runs as in VENDRIK_MEX: forward in ystar, postphi, postfhi and
%   forecasts, backwards in the shock sum (at step s, eplus(s+k) is the
%   shock k periods before the step's own, eplus(s)).
%
%   Arguments
%     postphi   real double matrix, at least horizon-by-na, na >= 1
%     postfhi   real double matrix, at least horizon-by-nf, nf >= 0
%     eplus     real double column, T-by-1 (shock values)
%     horizon   real double scalar, the number of steps (a whole number >= 0)
%     ystar     real double column, T-by-1, T >= max(nf, 1) when horizon >= 1
%
%   Output
%     forecasts 1-by-horizon, the simulated values of steps 1 .. horizon
%
%   Counts that give rounded results instead of an error: horizon need not
%   be whole where size(postfhi, 2) + horizon rounds to a whole number in
%   double arithmetic; the path then has that many values less nf (horizon
%   = 2 - eps gives a 1-by-2 result when nf >= 1).
%
%   Errors: the identifier, then the first line of the message, in which N,
%   P and the like stand for the values of the call. The facts of the failed
%   check and the call sites, innermost first, follow on further lines.
%     EMLRT:runTime:NonIntegerValue
%       horizon = H must be a whole number: the path would hold
%       size(postfhi, 2) + horizon = N values.
%     EMLRT:runTime:NegativeValue
%       horizon = H must be a whole number of 0 or more: the path would hold
%       size(postfhi, 2) + horizon = N values.
%     EMLRT:runTime:IndexOutOfBounds
%       postfhi has NF columns, more than the T values of ystar: each column
%       weights one of the last observed values, so size(postfhi, 2) may be
%       at most numel(ystar).
%       horizon = H must be a whole number of 0 or more.
%       postphi is too short: size(postphi, 1) = R is less than horizon = H
%       (step K needs row K).
%       postfhi is too short: size(postfhi, 1) = R is less than horizon = H
%       (step K needs row K).
%       postphi has no columns: every step needs at least one lag coefficient
%       (horizon = H).
%       ystar is empty: the weights of a step are kept up to numel(ystar) +
%       size(postphi, 2) = L, which leaves no room after the unit weight;
%       ystar needs at least one value.
%     EMLRT:runTime:SizeMismatch
%       eplus has NE elements but ystar has T: vendrikn_mex needs one shock
%       per observed value, numel(eplus) = numel(ystar).
%       eplus has a single element but horizon = H: from step 2 on no shock
%       remains, which a one-element eplus cannot give; eplus needs 2 or more
%       elements when horizon is 2 or more.
%     EMLRT:runTime:SizeOverflow
%       size(postfhi, 2) + horizon = NF + H path values, more than the
%       largest extent 2147483647.
%       numel(ystar) + size(postphi, 2) = T + NA weights, more than the
%       largest extent 2147483647.
%     EMLRT:runTime:OutOfMemory
%       Out of memory: with an array grown to N elements (storage for C),
%       the call's arrays and the host's copy of its results need M MB of
%       address space, but the process's address-space limit leaves R MB.
%       (Under MATLAB, which keeps no copy, without "and the host's copy of
%       its results". Or: need up to M MB of memory, but the process can
%       write only R MB more, bounded by the memory the system has available
%       or by the process's control group; or the host had no memory left
%       for a block.)
%     EMLRT:runTime:UserInterrupt
%       Computation interrupted by the user. (Ctrl-C; the host's interrupt
%       stays pending, so a loop around the call stops too.)
%     EMLRT:runTime:WrongNumberOfInputs
%       vendrikn_mex takes exactly 5 inputs.
%     EMLRT:runTime:TooManyOutputArguments
%       Too many output arguments: vendrikn_mex returns fewer outputs than were
%       requested.
%     EMLRT:runTime:InvalidArgument
%       Argument 'X' must be a real double column; it is a 2-by-2 double array.
%
%   Example
%     forecasts = vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])
%     % forecasts = [3.25 3.125]
%
%   See also VENDRIK_MEX, TILMAR_MEX, TILMARN_MEX, ORVANEN_MEX, FILTER.

%!demo
%! % The same forecast path as vendrik_mex's example: with weights that die
%! % out, keeping them to the length of ystar changes nothing.
%! forecasts = vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])

%!test
%! % The example, and the same path as vendrik_mex.
%! args = {[0.5; 0.5], [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3]};
%! assert (vendrikn_mex (args{:}), [3.25 3.125]);
%! assert (vendrikn_mex (args{:}), vendrik_mex (args{:}));
