function [infl, when] = tvlag_read_inflation(file)
% TVLAG_READ_INFLATION  US quarterly inflation from data/us_inflation.csv.
%
%   [infl, when] = tvlag_read_inflation(file) returns the annualised
%   quarterly inflation rates, oldest first, and their dates as
%   year + (quarter - 1) / 4. The first quarter of the file has no rate and
%   is left out.
table = tvlag_read_csv(file);
infl = table(2:end, 4);
when = table(2:end, 1) + (table(2:end, 2) - 1) / 4;
end
