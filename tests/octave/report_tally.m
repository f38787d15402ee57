function report_tally()
  % Prints "N passed, N failed" and exits with status 1 when any failed.
  counts = tally();
  printf('%d passed, %d failed\n', counts(1), counts(2));
  if counts(2) > 0
    exit(1);
  end
end
