function test_help_examples()
  % Every module's help text has an example, and the example runs.
  modules = built_modules();
  for k = 1:numel(modules)
    text = evalc(['help ', modules{k}]);
    lines = strsplit(text, "\n");
    first = find(strncmp(strtrim(lines), 'Example', 7), 1);
    expect_true(~isempty(first), [modules{k}, ' help has an example']);
    if isempty(first)
      continue;
    end
    code = {};
    for n = (first + 1):numel(lines)
      line = strtrim(lines{n});
      if isempty(line) || strncmp(line, 'See also', 8)
        break;
      end
      code{end + 1} = line; %#ok<AGROW>
    end
    try
      evalc(strjoin(code, "\n"));
      ran = true;
    catch err
      ran = false;
      printf('  %s example: %s\n', modules{k}, err.message);
    end
    expect_true(ran && ~isempty(code), [modules{k}, ' help example runs']);
  end
end
