function side_by_side_worker(me, other, directory, calls)
  % One of two Octave processes that call the same modules at the same
  % time. It announces itself in `directory`, waits (at most a minute) for
  % the other worker, then calls every module's cheap path and failing call
  % `calls` times each, comparing every result with the first one and every
  % error with the expected identifier and first message. It writes the
  % time span of its calls to span<me> and exits with status 1 on any
  % difference.
  fclose(fopen(fullfile(directory, sprintf('ready%d', me)), 'w'));
  deadline = time() + 60;
  while ~exist(fullfile(directory, sprintf('ready%d', other)), 'file')
    if time() > deadline
      printf('worker %d: the other worker never started\n', me);
      exit(1);
    end
    pause(0.01);
  end
  modules = reliability_modules();
  expected = cell(size(modules));
  messages = cell(size(modules));
  for k = 1:numel(modules)
    expected{k} = results_of(modules(k));
    messages{k} = failure_of(modules(k));
  end
  started = time();
  differences = 0;
  for n = 1:calls
    for k = 1:numel(modules)
      differences = differences + ~isequaln(results_of(modules(k)), expected{k});
      differences = differences + ~strcmp(failure_of(modules(k)), messages{k});
    end
  end
  finished = time();
  span = fopen(fullfile(directory, sprintf('span%d', me)), 'w');
  fprintf(span, '%.6f %.6f\n', started, finished);
  fclose(span);
  printf('worker %d: %d calls of %d modules, %d differences\n', me, 2 * calls, ...
         numel(modules), differences);
  if differences > 0
    exit(1);
  end
end

function results = results_of(m)
  results = cell(1, m.nargout);
  [results{:}] = m.call(m.valid{:});
end

% The failing call's message, or a note when it did not fail as expected.
function message = failure_of(m)
  try
    m.call(m.failing{:});
    message = 'no error';
  catch err
    message = [err.identifier ': ' err.message];
    if ~strcmp(err.identifier, m.failure)
      message = ['unexpected ' message];
    end
  end
end
