function tvlag_seed(seed)
% TVLAG_SEED  Seeds the generators of the demos' samplers.
%
%   tvlag_seed(seed) seeds randn and rand from seed: Octave's randn and
%   rand states, MATLAB's Mersenne twister. Each host repeats its own
%   streams exactly; the two hosts' streams differ.
if exist('OCTAVE_VERSION', 'builtin')
  randn('state', seed);
  rand('state', seed);
else
  rng(seed, 'twister');
end
end
