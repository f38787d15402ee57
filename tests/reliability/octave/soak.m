function soak(calls, failing_calls)
  % Calls every module's cheap path `calls` times, every other call with
  % its array arguments in Octave's lazy forms, then its failing call
  % `failing_calls` times, and reads the process's resident memory before
  % and after (after a warm-up, so that loading the module and Octave's
  % first-call allocations do not count). Prints one line per module,
  %   soak <word> <calls> <failing calls> <growth in kB>
  % and counts a module whose memory grew by 1 MB or more, whose last
  % result differs from its first, or whose results for the lazy
  % arguments differ from those for the same arguments in full, as failed.
  tally('reset');
  for m = reliability_modules()
    results = cell(1, m.nargout);
    [results{:}] = m.call(m.valid{:});
    first = results;
    [results{:}] = m.call(m.lazy{:});
    lazy = results;
    [results{:}] = m.call(cellfun(@full, m.lazy, 'UniformOutput', false){:});
    expect_true(isequaln(lazy, results), sprintf('%s: results for lazy arguments', m.word));
    repeat(m, 10000, 1000, results);
    resident_kb();  % its own first call allocates too
    before = resident_kb();
    repeat(m, calls, failing_calls, results);
    growth = resident_kb() - before;
    [results{:}] = m.call(m.valid{:});
    printf('soak %s %d %d %d\n', m.word, calls, failing_calls, growth);
    expect_true(growth < 1024, sprintf('%s: resident memory grew by %d kB', m.word, growth));
    expect_true(isequaln(results, first), sprintf('%s: results after the soak', m.word));
  end
  report_tally();
end

function repeat(m, calls, failing_calls, results)
  for k = 1:2:calls
    [results{:}] = m.call(m.valid{:});
    [results{:}] = m.call(m.lazy{:});
  end
  for k = 1:failing_calls
    try
      m.call(m.failing{:});
      error('soak:noError', '%s: the failing call returned', m.word);
    catch err
      if ~strcmp(err.identifier, m.failure)
        rethrow(err);
      end
    end
  end
end
