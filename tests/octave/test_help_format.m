function test_help_format()
  % Each module's help starts with one summary line, a blank line and the
  % usage; it says in which order time runs; its see-also names exist; and
  % lookfor finds the modules by the words a user would type.
  modules = built_modules();
  for k = 1:numel(modules)
    name = modules{k};
    lines = strsplit(get_help_text(name), "\n", 'CollapseDelimiters', false);
    expect_true(numel(lines) > 3 && ~isempty(regexp(lines{1}, ['^', upper(name), '  \S.*\.$'], 'once')), ...
                [name, ': the first line is NAME  Summary.']);
    expect_true(numel(lines) > 3 && isempty(strtrim(lines{2})), [name, ': a blank line follows it']);
    expect_true(numel(lines) > 3 && ~isempty(strfind(lines{3}, [upper(name), '('])), ...
                [name, ': then the usage']);
    text = strjoin(lines, "\n");
    expect_true(~isempty(strfind(text, 'Time runs')), [name, ': says in which order time runs']);
    see_also = regexp(text, 'See also ([^.]*)\.', 'tokens', 'once');
    expect_true(~isempty(see_also), [name, ': has a see-also line']);
    if ~isempty(see_also)
      names = strtrim(strsplit(see_also{1}, ','));
      found = cellfun(@(n) exist(lower(n)) > 0, names);
      expect_true(all(found), [name, ': every see-also name exists']);
      siblings = setdiff(modules(strncmp(modules, name(1:4), 4)), {name});
      expect_true(all(ismember(upper(siblings), names)), [name, ': names its sibling module']);
    end
  end

  phrases = {'root modulus',     {'orvane_mex'}
             'stable',           {'orvanen_mex'}
             'stability',        {'orvane_mex', 'orvanen_mex', 'tvvar_maxmod_mex', 'tvvar_stable_mex'}
             'spectral radius',  {'tvvar_maxmod_mex', 'tvvar_stable_mex'}
             'companion',        {'tvvar_maxmod_mex', 'tvvar_stable_mex'}
             'VAR',              {'tvvar_maxmod_mex', 'tvvar_stable_mex', 'tvvar_irf_mex', ...
                                  'tvvar_irf_evolving_mex', 'tvvar_forecast_mex'}
             'impulse response', {'tilmar_mex', 'tilmarn_mex', 'tvvar_irf_mex', 'tvvar_irf_evolving_mex'}
             'moving average',   {'tilmar_mex', 'tilmarn_mex'}
             'forecast',         {'vendrik_mex', 'vendrikn_mex', 'tvvar_forecast_mex'}
             'coefficient path', {'tvp_draw_path_mex'}};
  for k = 1:rows(phrases)
    [found, ~] = lookfor(phrases{k, 1});
    expect_true(all(ismember(phrases{k, 2}, found)), ['lookfor ''', phrases{k, 1}, ''' finds ', ...
                strjoin(phrases{k, 2}, ', ')]);
  end
end
