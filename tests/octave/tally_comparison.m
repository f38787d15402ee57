function tally_comparison(ok, actual, expected, what)
  % Counts a comparison's outcome and prints both values when it failed.
  tally(ok);
  if ~ok
    printf('FAIL %s\n  expected: %s\n  actual:   %s\n', what, mat2str(expected, 17), ...
           mat2str(actual, 17));
  end
end
