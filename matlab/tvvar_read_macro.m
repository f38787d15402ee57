function [y, when, names] = tvvar_read_macro(file)
% TVVAR_READ_MACRO  US quarterly inflation, unemployment and T-bill rate.
%
%   [y, when, names] = tvvar_read_macro(file) reads data/us_macro.csv and
%   returns y, one row per quarter (oldest first) and one column per
%   series: annualised inflation, the unemployment rate and the 3-month
%   Treasury bill rate, all in percent; when, the quarters' dates as
%   year + (quarter - 1) / 4; names, the series' names. The first quarter
%   of the file has no inflation rate and is left out.
table = tvlag_read_csv(file);
y = table(2:end, 4:6);
when = table(2:end, 1) + (table(2:end, 2) - 1) / 4;
names = {'inflation', 'unemployment', 'T-bill rate'};
end
