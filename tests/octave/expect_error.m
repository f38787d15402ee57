function expect_error(call, identifier, fragment, what)
  % Passes when call() raises an error with the identifier whose message
  % contains fragment (the location line of the failing site, say).
  try
    call();
    tally(false);
    printf('FAIL %s\n  no error, expected %s\n', what, identifier);
    return;
  catch err
  end
  ok = strcmp(err.identifier, identifier) && ~isempty(strfind(err.message, fragment));
  tally(ok);
  if ~ok
    printf('FAIL %s\n  expected %s with "%s"\n  got %s: %s\n', what, identifier, fragment, ...
           err.identifier, err.message);
  end
end
