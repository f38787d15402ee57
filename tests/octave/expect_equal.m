function expect_equal(actual, expected, what)
  % Passes when actual and expected have the same size and the same bits
  % (NaN equal to NaN).
  ok = isequal(size(actual), size(expected)) && isequaln(actual, expected);
  tally_comparison(ok, actual, expected, what);
end
