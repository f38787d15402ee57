function tvlag_seed(seed)
% TVLAG_SEED  Seeds the generator of the demos' samplers.
%
%   tvlag_seed(seed) seeds randn from seed: Octave's randn state, MATLAB's
%   Mersenne twister. Each host repeats its own stream exactly; the two
%   hosts' streams differ.
if exist('OCTAVE_VERSION', 'builtin')
  randn('state', seed);
else
  rng(seed, 'twister');
end
end
