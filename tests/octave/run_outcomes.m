function outcomes = run_outcomes(calls)
  % {identifier, first line of the message} of each call (a string of
  % Octave code); '(no error)' where it returns.
  outcomes = cell(numel(calls), 2);
  for k = 1:numel(calls)
    outcomes(k, :) = {'(no error)', ''};
    try
      eval([calls{k}, ';']);
    catch err
      lines = strsplit(err.message, "\n");
      outcomes(k, :) = {err.identifier, lines{1}};
    end
  end
end
