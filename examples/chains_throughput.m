function chains_throughput(count, sweeps)
% CHAINS_THROUGHPUT  Chains per second, one after another and at once.
%
%   chains_throughput(count, sweeps) runs count chains of the demo's
%   sampler (sweeps sweeps each, half of them burn-in) one after another,
%   then on 1, 2, 4 and 8 local workers (pararrayfun) and on a cluster of
%   one server at 127.0.0.1 running 8 local jobs (netcellfun), checks that
%   every run returns the serial chains bit for bit, and prints a Markdown
%   table of chains per second and the ratio to the serial figure, with the
%   machine's core count and load, and what starting 8 workers costs. Run it through loopback_cluster.sh,
%   which starts the server. Defaults: 8 chains of 1000 sweeps.
if nargin < 1
  count = 8;
end
if nargin < 2
  sweeps = 1000;
end
pkg('load', 'parallel');
addpath(fullfile(fileparts(mfilename('fullpath')), '..', 'matlab'), '-end');
settings = tvlag_settings();
settings.burn = sweeps / 2;
settings.keep = sweeps / 2;
seeds = 1:count;
load = strtok(fileread('/proc/loadavg'));
started = tic;
pararrayfun(8, @(k) k, 1:8);
startup = toc(started);

started = tic;
serial = chains(seeds, 0, settings);
seconds = toc(started);
names = {'serial, one after another in this process'};
rates = count / seconds;
same = true;

for workers = [1, 2, 4, 8]
  started = tic;
  results = chains(seeds, workers, settings);
  seconds = toc(started);
  names{end + 1} = sprintf('pararrayfun, N = %d local workers', workers);
  rates(end + 1) = count / seconds;
  same(end + 1) = isequal(results, serial);
end

connections = pconnect({'127.0.0.1'}, struct('use_tls', false));
network_set(connections, 'nlocaljobs', 8);
started = tic;
results = chains(seeds, connections, settings);
seconds = toc(started);
sclose(connections);
names{end + 1} = 'netcellfun, loopback cluster: one server, 8 jobs';
rates(end + 1) = count / seconds;
same(end + 1) = isequal(results, serial);

fprintf(['%d chains of %d sweeps each, one chain %.1f s serial; 8 workers take %.2f s for an empty task; ', ...
         '%d cores, load average %s before the run\n\n'], count, sweeps, 1 / rates(1), startup, nproc(), load);
fprintf('| run | chains per second | ratio to serial | same chains as serial |\n');
fprintf('|---|---|---|---|\n');
for k = 1:numel(names)
  fprintf('| %s | %.3f | %.2f | %d |\n', names{k}, rates(k), rates(k) / rates(1), same(k));
end
end
