function expect_true(condition, what)
  % Passes when condition holds.
  tally(logical(condition));
  if ~condition
    printf('FAIL %s\n', what);
  end
end
