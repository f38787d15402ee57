function expect_equal(actual, expected, what)
  % Passes when actual and expected have the same size and the same bits
  % (NaN equal to NaN).
  ok = isequal(size(actual), size(expected)) && isequaln(actual, expected);
  tally(ok);
  if ~ok
    printf('FAIL %s\n  expected: %s\n  actual:   %s\n', what, mat2str(expected, 17), ...
           mat2str(actual, 17));
  end
end
