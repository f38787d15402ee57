function test_model_example()
  % Each worked example of docs/model.md runs, and every value written
  % beside a line of it is the modules' result to the digits shown (up to
  % a colon, after which a comment explains it).
  here = fileparts(mfilename('fullpath'));
  text = fileread(fullfile(here, '..', '..', 'docs', 'model.md'));
  starts = strfind(text, '## Worked example');
  expect_true(numel(starts) >= 2, 'model.md: a worked example for the autoregressions and one for a VAR');
  for start = starts
    section = text(start:end);
    title = strtok(section, "\n");
    first = strfind(section, '```octave');
    fences = strfind(section, '```');
    closing = fences(find(fences > first(1), 1));
    code = section(first(1) + numel('```octave'):closing - 1);
    checked = check_block(code, title);
    expect_true(checked >= 8, sprintf('model.md, %s: the example has its values beside it (%d found)', ...
                                      title, checked));
  end
end

% Runs a block and compares each value written beside a line with the
% variable on it; returns how many it compared.
function checked = check_block(code, title)
  evalc(code);
  checked = 0;
  for line = strsplit(code, "\n")
    found = regexp(line{1}, '^\s*([A-Za-z]\w*)\s*(=[^%]*|)%\s*([-\[0-9][^:]*)', 'tokens', 'once');
    if isempty(found)
      continue;
    end
    actual = eval(found{1});
    expected = eval(found{3});
    ok = isequal(size(actual), size(expected)) && all(abs(actual(:) - expected(:)) < 1e-4);
    expect_true(ok, sprintf('model.md, %s: %s is %s (module: %s)', title, found{1}, found{3}, ...
                            mat2str(actual, 6)));
    checked = checked + 1;
  end
end
