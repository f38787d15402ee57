function results = chains(seeds, workers, settings)
% CHAINS  Independent chains of the demo's sampler, one after another or at once.
%
%   results = chains(seeds, workers, settings) runs one chain of
%   tvlag_gibbs on the inflation data for each seed (chain k is seeded with
%   seeds(k), so it is the same chain wherever it runs) and returns them in
%   a cell array, in the order of the seeds. settings are those of
%   tvlag_settings() unless given; their seed is replaced by each chain's.
%
%   workers = 0 runs the chains one after another in this process.
%   workers = N > 0 runs them on N local worker processes: in Octave with
%   pararrayfun of the parallel package (pkg load parallel), in MATLAB with
%   parfor where the Parallel Computing Toolbox is present, and one after
%   another otherwise.
%   workers = the connections of a cluster (Octave: pconnect) runs them
%   with netcellfun on the cluster's servers, which must have this folder,
%   ../matlab and the modules on their path.
%
%   chains() runs four chains one after another and on two workers, and
%   prints whether the two runs agree bit for bit and the pooled posterior
%   median of the largest root modulus; it returns the serial chains only
%   when asked for them (results = chains()), so that the call alone prints
%   just that summary.
%
%   See also TVLAG_GIBBS, TVLAG_SETTINGS.
here = fileparts(mfilename('fullpath'));
% The sampler and its data: beside this file in the package and in the
% MATLAB folder, in ../matlab and ../data in the source tree.
sampler_folder = here;
data_file = fullfile(here, 'us_inflation.csv');
if ~exist(fullfile(here, 'tvlag_gibbs.m'), 'file')
  sampler_folder = fullfile(here, '..', 'matlab');
  data_file = fullfile(here, '..', 'data', 'us_inflation.csv');
end
addpath(sampler_folder, '-end');
if nargin < 3
  settings = tvlag_settings();
end
if nargin == 0
  settings.burn = 250;
  settings.keep = 250;
  serial = chains(1:4, 0, settings);
  parallel = chains(1:4, 2, settings);
  largest = cell2mat(cellfun(@(c) c.largest, serial, 'UniformOutput', false));
  fprintf('4 chains of %d sweeps; on two workers the same bit for bit: %d\n', ...
          settings.burn + settings.keep, isequal(serial, parallel));
  fprintf('largest root modulus over the whole path, pooled posterior median: %.4f\n', ...
          median(largest(:)));
  if nargout > 0
    results = serial;
  end
  return
end

infl = tvlag_read_inflation(data_file);
one_chain = @(seed) tvlag_gibbs(infl, setfield(settings, 'seed', seed));
octave = exist('OCTAVE_VERSION', 'builtin') ~= 0;

if ~isnumeric(workers)
  % The servers' sessions find the sampler and the modules where this
  % session does: the same folders on every machine.
  folders = {fileparts(make_absolute_filename(which('orvane_mex'))), make_absolute_filename(here)};
  reval(sprintf('addpath(''%s'', ''%s''); addpath(''%s'', ''-end'');', folders{:}, ...
                make_absolute_filename(sampler_folder)), workers);
  results = netcellfun(workers, one_chain, num2cell(seeds), 'UniformOutput', false);
elseif workers == 0
  results = cell(1, numel(seeds));
  for k = 1:numel(seeds)
    results{k} = one_chain(seeds(k));
  end
elseif octave
  pkg('load', 'parallel');
  results = pararrayfun(workers, one_chain, seeds, 'UniformOutput', false);
else
  results = cell(1, numel(seeds));
  if ~isempty(ver('parallel')) && license('test', 'Distrib_Computing_Toolbox')
    pool = gcp('nocreate');
    if isempty(pool) || pool.NumWorkers ~= workers
      delete(pool);
      parpool(workers);
    end
    parfor k = 1:numel(seeds)
      results{k} = one_chain(seeds(k));
    end
  else
    for k = 1:numel(seeds)
      results{k} = one_chain(seeds(k));
    end
  end
end
results = reshape(results, 1, []);
end
