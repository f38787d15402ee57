function test_model_example()
  % The worked example of docs/model.md runs, and every value written
  % beside a line of it is the modules' result to the digits shown.
  here = fileparts(mfilename('fullpath'));
  text = fileread(fullfile(here, '..', '..', 'docs', 'model.md'));
  section = text(strfind(text, '## Worked example'):end);
  first = strfind(section, '```octave');
  fences = strfind(section, '```');
  closing = fences(find(fences > first(1), 1));
  code = section(first(1) + numel('```octave'):closing - 1);
  evalc(code);
  checked = 0;
  for line = strsplit(code, "\n")
    found = regexp(line{1}, '^\s*([A-Za-z]\w*)\s*(=[^%]*|)%\s*([-\[0-9].*)$', 'tokens', 'once');
    if isempty(found)
      continue;
    end
    actual = eval(found{1});
    expected = eval(found{3});
    ok = isequal(size(actual), size(expected)) && all(abs(actual(:) - expected(:)) < 1e-4);
    expect_true(ok, sprintf('model.md: %s is %s (module: %s)', found{1}, found{3}, mat2str(actual, 6)));
    checked = checked + 1;
  end
  expect_true(checked >= 12, sprintf('model.md: the example has its values beside it (%d found)', checked));
end
