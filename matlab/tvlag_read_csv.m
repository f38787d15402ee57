function [table, header] = tvlag_read_csv(file)
% TVLAG_READ_CSV  The numbers of a data file of the demos.
%
%   [table, header] = tvlag_read_csv(file) reads a comma-separated file
%   whose lines starting with # are comments and whose first other line
%   names the columns: table holds the numbers, one row per line after the
%   header, header the columns' names.
text = fileread(file);
lines = regexp(text, '[^\r\n]+', 'match');
lines = lines(~strncmp(lines, '#', 1));
header = regexp(lines{1}, ',', 'split');
table = zeros(numel(lines) - 1, numel(header));
for k = 2:numel(lines)
  table(k - 1, :) = sscanf(lines{k}, '%f,')';
end
end
