function counts = tally(outcome)
  % Counts test outcomes: tally(true) or tally(false) records one,
  % tally() returns [passed, failed] and tally('reset') clears them.
  persistent passed failed
  if isempty(passed), passed = 0; failed = 0; end
  if nargin == 0
    counts = [passed, failed];
  elseif ischar(outcome)
    passed = 0; failed = 0;
  elseif outcome
    passed = passed + 1;
  else
    failed = failed + 1;
  end
end
