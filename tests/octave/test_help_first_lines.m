function test_help_first_lines()
  % Every first line of an error message that a module's help quotes is
  % the line the module prints. Each call of the table below must print a
  % first line that a line its help quotes under the call's identifier
  % matches, read as a pattern in which "..." stands for any text and a
  % capital letter standing alone (N, P, S2) for the word it is or for a
  % value of the call; a value in the place of a letter that names an
  % argument or output ("H = H", "the A MB") fails, since the reader cannot
  % tell the name from the value. Every quoted line must be printed by a
  % call of the table, or be listed among those no test call can reach,
  % with the reason. The out-of-memory calls run in an Octave of their own
  % under an address-space limit.
  folder = fileparts(which('tilmar_mex'));
  helps = dir(fullfile(folder, '*_mex.m'));
  quoted = struct();
  for k = 1:numel(helps)
    [~, name] = fileparts(helps(k).name);
    lines = help_quoted_lines(fullfile(folder, helps(k).name));
    quoted.(name) = struct('identifier', {lines(:, 1)}, 'line', {lines(:, 2)}, ...
                           'reached', false(rows(lines), 1), 'names', {argument_names(name)});
  end

  [calls, limited] = call_table();
  outcomes = [run_outcomes(calls(:, 2)); run_limited(limited)];
  table = [calls; limited];
  for k = 1:rows(table)
    name = table{k, 1};
    if ~isfield(quoted, name)
      expect_true(false, sprintf('%s: no help file beside the module', name));
      continue;
    end
    [quoted.(name), verdict] = match_quoted(quoted.(name), outcomes(k, :));
    expect_true(isempty(verdict), sprintf('%s: %s', table{k, 2}, verdict));
  end

  unreachable = unreachable_lines();
  modules = fieldnames(quoted);
  for m = 1:numel(modules)
    entry = quoted.(modules{m});
    for i = find(~entry.reached)'
      known = strcmp(entry.identifier{i}, 'EMLRT:runTime:UserInterrupt') ...
              || any(strcmp(unreachable(:, 1), modules{m}) ...
                     & cellfun(@(start) strncmp(entry.line{i}, start, numel(start)), unreachable(:, 2)));
      expect_true(known, sprintf('%s: no call of the table prints the quoted line %s: %s', ...
                                 modules{m}, entry.identifier{i}, entry.line{i}));
    end
  end
end

% The inputs and outputs of a module's calling forms in its help.
function names = argument_names(name)
  text = get_help_text(name);
  forms = regexp(text, ['(\[[^]]*\]|\w+) = ', upper(name), '\(([^)]*)\)'], 'tokens');
  names = {};
  for k = 1:numel(forms)
    names = [names, regexp([forms{k}{1}, ',', forms{k}{2}], '\w+', 'match')];
  end
  names = unique(names);
end

% Marks the quoted line that the call's outcome {identifier, first line}
% matches as reached; verdict says what is wrong, or is empty.
function [entry, verdict] = match_quoted(entry, outcome)
  verdict = sprintf('no line its help quotes under %s matches the printed first line: %s', ...
                    outcome{1}, outcome{2});
  for i = find(strcmp(entry.identifier, outcome{1}))'
    [pattern, letters] = line_pattern(entry.line{i});
    found = regexp(outcome{2}, pattern, 'tokens', 'once');
    if isempty(regexp(outcome{2}, pattern, 'once'))
      continue;
    end
    entry.reached(i) = true;
    verdict = '';
    if isempty(letters)  % then the tokens are the whole match
      return;
    end
    collided = letters(ismember(letters, entry.names) & ~strcmp(found(:)', letters));
    if ~isempty(collided)
      verdict = sprintf('the quoted line uses %s for a value and for an argument: %s', ...
                        strjoin(unique(collided), ', '), entry.line{i});
    end
    return;
  end
end

% A quoted line as a whole-line pattern, and its placeholders in order,
% each a group of the pattern: a capital letter, or two, or one and a
% digit (N, NF, S2), standing alone for itself or a value; one in quotes
% ('X') for an argument's name.
function [pattern, letters] = line_pattern(line)
  holes = '(\.\.\.|''[A-Z]''|(?<![\w''])[A-Z][A-Z0-9]?(?![\w'']))';
  [letters, text] = regexp(line, holes, 'match', 'split');
  value = '-?[0-9][0-9.e+]*|-?Inf|NaN';
  pattern = ['^', regexptranslate('escape', text{1})];
  for k = 1:numel(letters)
    if strcmp(letters{k}, '...')
      pattern = [pattern, '.*?'];
    elseif letters{k}(1) == ''''
      pattern = [pattern, '''(\w+)'''];
    else
      pattern = [pattern, '(', letters{k}, '|', value, ')'];
    end
    pattern = [pattern, regexptranslate('escape', text{k + 1})];
  end
  pattern = [pattern, '$'];
  letters = letters(~strcmp(letters, '...'));
end

% run_outcomes in an Octave of its own whose address space is limited to 3 GB,
% less than the calls need and more than Octave does.
function outcomes = run_limited(calls)
  here = fileparts(mfilename('fullpath'));
  quoted_calls = strjoin(strcat('''', strrep(calls(:, 2), '''', ''''''), ''''), '; ');
  script = sprintf(['addpath(''%s'', ''%s''); o = run_outcomes({%s}); ', ...
                    'for k = 1:rows(o), printf(''%%s\\t%%s\\n'', o{k, :}); end'], ...
                   fileparts(which('tilmar_mex')), here, quoted_calls);
  [~, output] = system(sprintf('ulimit -v 3000000; %s --no-gui --norc --no-history --quiet --eval "%s"', ...
                               fullfile(OCTAVE_HOME, 'bin', 'octave-cli'), strrep(script, '"', '\"')));
  lines = strsplit(strtrim(output), "\n");
  outcomes = repmat({'(no outcome)', output}, rows(calls), 1);
  for k = 1:min(numel(lines), rows(calls))
    fields = strsplit(lines{k}, "\t");
    if numel(fields) == 2
      outcomes(k, :) = fields;
    end
  end
end

% {module, call}: each error a test call reaches, in-process, and those
% that need more memory than the limit of run_limited leaves. A2 stands
% for three periods of a VAR(1) in two variables, zeros(2, 2, 3).
function [calls, limited] = call_table()
  calls = {
    'orvane_mex',  'orvane_mex([1; 2; 3], 2)'
    'orvane_mex',  'orvane_mex([1; 2; 3], 1.5)'
    'orvane_mex',  'orvane_mex([1; 2; 3; 4], -2)'
    'orvane_mex',  'orvane_mex(zeros(0, 1), 2)'
    'orvane_mex',  'orvane_mex([1; NaN], 2)'
    'orvane_mex',  'orvane_mex(1, 0.5)'
    'orvane_mex',  'orvane_mex(zeros(32769, 1) + 0.1, 32769)'
    'orvane_mex',  'orvane_mex(1)'
    'orvane_mex',  '[a, b] = orvane_mex(1, 1)'
    'orvane_mex',  'orvane_mex(eye(2), 1)'
    'orvanen_mex', 'orvanen_mex([0.1; 0.2; 0.3], 2)'
    'orvanen_mex', 'orvanen_mex([0.1; 0.1; 0.1], 1.5)'
    'orvanen_mex', 'orvanen_mex(1, 0.5)'
    'orvanen_mex', 'orvanen_mex([0.5; 0.5], 0.5)'
    'orvanen_mex', 'orvanen_mex([1; NaN], 2)'
    'orvanen_mex', 'orvanen_mex(zeros(32769, 1) + 0.1, 32769)'
    'orvanen_mex', 'orvanen_mex(1)'
    'orvanen_mex', '[a, b] = orvanen_mex(1, 1)'
    'orvanen_mex', 'orvanen_mex(eye(2), 1)'
    'tilmar_mex',  'tilmar_mex([1; 2; 3], 2)'
    'tilmar_mex',  'tilmar_mex(zeros(46341, 1), 1)'
    'tilmar_mex',  'tilmar_mex([1; 2], -1)'
    'tilmar_mex',  'tilmar_mex([1; 2; 3], 1.5)'
    'tilmar_mex',  'tilmar_mex(1, 0.5)'
    'tilmar_mex',  'tilmar_mex(zeros(32769, 1), 1)'
    'tilmar_mex',  'tilmar_mex(1)'
    'tilmar_mex',  '[a, b, c] = tilmar_mex(1, 1)'
    'tilmar_mex',  'tilmar_mex(eye(2), 1)'
    'tilmarn_mex', 'tilmarn_mex(zeros(46341, 1), 0, 0, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0, -1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, -2, 1)'
    'tilmarn_mex', 'tilmarn_mex(zeros(2, 0), zeros(1, 0), 0, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0, 1.5)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0.5, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5 0.5; 0.5 0.5], [0.5 0.5 0.5], 0, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0, 3)'
    'tilmarn_mex', 'tilmarn_mex(zeros(0, 1), [0.5; 0.5], 0, 2)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 2, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0, 2^31)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 2^31, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0, 2^31 - 2)'
    'tilmarn_mex', 'tilmarn_mex(zeros(32769, 1), 0, 0, 1)'
    'tilmarn_mex', 'tilmarn_mex([0.5; 0.5], 0.5, 0, 2^31 - 3)'
    'tilmarn_mex', 'tilmarn_mex(1)'
    'tilmarn_mex', '[a, b, c, d] = tilmarn_mex(1, 1, 0, 1)'
    'tilmarn_mex', 'tilmarn_mex(1, 1, [1 2], 1)'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 1.5, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], zeros(2, 0), [1; 1; 1], -1, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], -1, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], zeros(2, 4), [1; 1; 1], 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex(0.5, [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], 0.5, [1; 1; 1], 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex(zeros(2, 0), [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1; 1], 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex(zeros(2, 1), zeros(2, 1), [1; 1; 1; 1], 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex(zeros(2, 1), zeros(2, 0), ones(25, 1), 2, ones(20, 1))'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], [0.5; 0.5], 1, 2, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 2^31, [1; 2; 3])'
    'vendrik_mex', 'vendrik_mex(1)'
    'vendrik_mex', '[a, b] = vendrik_mex(1, 1, 1, 1, 1)'
    'vendrik_mex', 'vendrik_mex(1, 1, eye(2), 1, 1)'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 1.5, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], zeros(2, 0), [1; 1; 1], -1, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], -1, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], zeros(2, 4), [1; 1; 1], 2, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex(0.5, [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], 0.5, [1; 1; 1], 2, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex(zeros(2, 0), [0.5; 0.5], [1; 1; 1], 2, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], zeros(2, 0), zeros(0, 1), 2, zeros(0, 1))'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1], 2, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], [0.5; 0.5], 1, 2, 1)'
    'vendrikn_mex', 'vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1; 1], 2^31, [1; 2; 3])'
    'vendrikn_mex', 'vendrikn_mex(1)'
    'vendrikn_mex', '[a, b] = vendrikn_mex(1, 1, 1, 1, 1)'
    'vendrikn_mex', 'vendrikn_mex(1, 1, eye(2), 1, 1)'
  };
  % The VAR modules share the layout's errors.
  for name = {'tvvar_maxmod_mex', 'tvvar_stable_mex', 'tvvar_irf_mex', 'tvvar_irf_evolving_mex', ...
              'tvvar_forecast_mex'}
    rest = ', 3, [])';
    if any(strcmp(name{1}, {'tvvar_maxmod_mex', 'tvvar_stable_mex'}))
      rest = ')';
    elseif strcmp(name{1}, 'tvvar_forecast_mex')
      rest = ', [], [1; 2], zeros(2, 3))';
    end
    calls = [calls; repmat(name, 6, 1), ...
             strcat(name{1}, {'(A2, 0.5', '(zeros(0, 0, 3), 1', '(zeros(2, 3, 3), 1', ...
                              '(zeros(2, 3), 2', '(zeros(50000, 1, 0), 50000', ...
                              '(zeros(1, 2), 2^31'}, rest)'];
    calls = [calls; name, {[name{1}, '(A2)']}; name, {['[a, b, c] = ', name{1}, '(A2, 1', rest]}];
  end
  calls = [calls; {
    'tvvar_maxmod_mex', 'tvvar_maxmod_mex(cat(3, zeros(2), [NaN 0; 0 0]), 1)'
    'tvvar_maxmod_mex', 'tvvar_maxmod_mex(zeros(2, 2) + 1i, 1)'
    'tvvar_maxmod_mex', 'tvvar_maxmod_mex(A2, [1 2])'
    'tvvar_maxmod_mex', 'tvvar_maxmod_mex(zeros(1, 50000), 50000)'
    'tvvar_stable_mex', 'tvvar_stable_mex(cat(3, zeros(2), [Inf 0; 0 0]), 1)'
    'tvvar_stable_mex', 'tvvar_stable_mex(A2, 1, -1)'
    'tvvar_stable_mex', 'tvvar_stable_mex(A2, 1, [1 2])'
    'tvvar_stable_mex', 'tvvar_stable_mex(zeros(1, 50000), 50000)'
    'tvvar_irf_mex', 'tvvar_irf_mex(A2, 1, -1)'
    'tvvar_irf_mex', 'tvvar_irf_mex(A2, 1, 2.5)'
    'tvvar_irf_mex', 'tvvar_irf_mex(A2, 1, 2, eye(3))'
    'tvvar_irf_mex', 'tvvar_irf_mex(A2, 1, 2^31)'
    'tvvar_irf_mex', 'tvvar_irf_mex(A2, 1, 2^29)'
    'tvvar_irf_mex', 'tvvar_irf_mex(A2, 1, {2})'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(A2, 1, -1, [])'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(A2, 1, 4, [])'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(A2, 1, 1.5, [])'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(A2, 1, 1, eye(3))'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(A2, 1, 2^31, [])'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(zeros(2, 2, 2^19 + 2^10), 1, 2^10, [])'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(A2, 1, 1, {2})'
    'tvvar_forecast_mex', 'tvvar_forecast_mex(A2, 1, zeros(3, 3), [1; 2], zeros(2, 3))'
    'tvvar_forecast_mex', 'tvvar_forecast_mex(A2, 1, [], [1; 2; 3], zeros(2, 3))'
    'tvvar_forecast_mex', 'tvvar_forecast_mex(A2, 1, [], [1; 2], zeros(2, 2))'
    'tvvar_forecast_mex', 'tvvar_forecast_mex(A2, 1, [], [1; 2], {2})'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 2), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3, 0), 1)'
    'tvp_draw_path_mex', 'tvp_draw_path_mex([Inf 0 0; 0 0 0], zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), NaN(6), zeros(6, 1), eye(6), zeros(6, 3))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), cat(3, eye(2), [1 2; 0 1], eye(2)), eye(6), zeros(6, 1), eye(6), zeros(6, 3))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), -eye(6), zeros(6, 1), eye(6), zeros(6, 3))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), cat(3, eye(2), -eye(2), eye(2)), eye(6), zeros(6, 1), eye(6), zeros(6, 3))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3), 0.5)'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3), 1, -1)'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 2, 3), eye(2), eye(2), zeros(2, 1), eye(2), zeros(2, 3), 1)'
    'tvp_draw_path_mex', 'tvp_draw_path_mex([1; 1], [1; 1], 1e-300 * eye(2), 1, 0, 1e10, 0)'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(1, 1000), zeros(1, 1040, 1000), 1, eye(1040), zeros(1040, 1), eye(1040), zeros(1040, 1000))'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(1)'
    'tvp_draw_path_mex', '[a, b, c, d, e] = tvp_draw_path_mex(1, 1, 1, 1, 0, 1, 0)'
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(2, 3), zeros(2, 2, 3), eye(2), eye(2), zeros(1, 2), eye(2), zeros(2, 3))'
  }];
  % sv_draw_mex: two series and three dates, one or two arguments changed
  % from a valid call.
  calls = [calls; {
    'sv_draw_mex', sv_call(2, 'zeros(2, 2)')
    'sv_draw_mex', sv_call(3, 'eye(3)')
    'sv_draw_mex', sv_call(4, 'zeros(1, 2)')
    'sv_draw_mex', sv_call(5, 'eye(3)')
    'sv_draw_mex', sv_call(6, '0.5 + zeros(2, 2)')
    'sv_draw_mex', sv_call(7, 'zeros(3, 3)')
    'sv_draw_mex', sv_call(8, '[1 2]')
    'sv_draw_mex', sv_call(8, '-1')
    'sv_draw_mex', sv_call(9, '[7 10]')
    'sv_draw_mex', sv_call(9, '8')
    'sv_draw_mex', sv_call(1, '[1 Inf 1; 1 1 1]')
    'sv_draw_mex', sv_call(2, '[0 0 0; 0 NaN 0]')
    'sv_draw_mex', sv_call(4, '[0; -Inf]')
    'sv_draw_mex', sv_call(7, '[0 0 NaN; 0 0 0]')
    'sv_draw_mex', sv_call(1, '[1 0 1; 1 1 1]', 8, '0')
    'sv_draw_mex', sv_call(6, '[0.5 0.5 0.5; 0.5 1.5 0.5]')
    'sv_draw_mex', sv_call(3, '-eye(2)')
    'sv_draw_mex', sv_call(5, '[1 2; 2 1]')
    % One series whose covariances overflow in the filter's prediction.
    'sv_draw_mex', 'sv_draw_mex(ones(1, 3), zeros(1, 3), 1e308, 0, 1e308, 0.5 + zeros(1, 3), zeros(1, 3))'
    % 1000 series and 1100 dates: a work of about 2*n*n*T doubles passes
    % the largest extent before it is obtained.
    'sv_draw_mex', ['sv_draw_mex(zeros(1000, 1100), zeros(1000, 1100), zeros(1000), zeros(1000, 1), ', ...
                    'zeros(1000), zeros(1000, 1100), zeros(1000, 1100))']
    'sv_draw_mex', sv_call(1, 'zeros(2^31, 0)')
    'sv_draw_mex', sv_call(1, '{1}')
    'sv_draw_mex', 'sv_draw_mex(1, 1, 1)'
    'sv_draw_mex', ['[a, b, c] = ', sv_call()]
  }];
  limited = {
    'orvane_mex',       'orvane_mex(zeros(20000, 1) + 0.1, 20000)'
    'orvanen_mex',      'orvanen_mex(zeros(20000, 1) + 0.1, 20000)'
    'tilmar_mex',       'tilmar_mex(zeros(20000, 1), 1)'
    'tilmarn_mex',      'tilmarn_mex(zeros(20000, 1), 0, 0, 1)'
    'tvvar_maxmod_mex', 'tvvar_maxmod_mex(zeros(1, 20000), 20000)'
    'tvvar_stable_mex', 'tvvar_stable_mex(zeros(1, 20000), 20000)'
    'tvvar_irf_mex',    'tvvar_irf_mex(zeros(2, 2, 3), 1, 2^25)'
    'tvvar_irf_evolving_mex', 'tvvar_irf_evolving_mex(zeros(2, 2, 2^21 + 32), 1, 32, [])'
    'sv_draw_mex', ['sv_draw_mex(ones(200, 5000), zeros(200, 5000), eye(200), zeros(200, 1), ', ...
                    'eye(200), 0.5 + zeros(200, 5000), zeros(200, 5000))']
    'tvp_draw_path_mex', 'tvp_draw_path_mex(zeros(1, 1100), zeros(1, 400, 1100), 1, eye(400), zeros(400, 1), eye(400), zeros(400, 1100))'
  };
  calls(:, 2) = strrep(calls(:, 2), 'A2', 'zeros(2, 2, 3)');
end

% A call of sv_draw_mex on two series and three dates, with argument k
% given as the text that follows it (sv_call(8, '-1')); arguments left
% out between are [].
function call = sv_call(varargin)
  args = {'ones(2, 3)', 'zeros(2, 3)', 'eye(2)', 'zeros(2, 1)', 'eye(2)', '0.5 + zeros(2, 3)', ...
          'zeros(2, 3)'};
  for k = 1:2:numel(varargin)
    args{varargin{k}} = varargin{k + 1};
  end
  args(cellfun(@isempty, args)) = {'[]'};
  call = ['sv_draw_mex(', strjoin(args, ', '), ')'];
end

% {module, start of a quoted line, why no test call reaches it}.
function lines = unreachable_lines()
  inputs = 'needs an input of 2^31 elements or one as large as the result (16 GB or more)';
  lines = {
    'tilmar_mex',  's = S and T = T periods give weight rows', inputs
    'tilmarn_mex', 'Argument ''X'' has N rows', inputs
    'tilmarn_mex', 'phimat and ephimat have T + E rows', inputs
    'tilmarn_mex', 'size(phimat, 1) + horizon = T + H periods: the period loop', inputs
    'vendrik_mex',  'numel(ystar) + size(postphi, 2) = T + NA weights', inputs
    'vendrikn_mex', 'numel(ystar) + size(postphi, 2) = T + NA weights', inputs
    'vendrik_mex',  'Out of memory', inputs
    'vendrikn_mex', 'Out of memory', inputs
    'tvvar_forecast_mex', 'Argument ''X'' has N elements', inputs
    'tvvar_forecast_mex', 'Out of memory', inputs
    'sv_draw_mex', 'Argument ''X'' has N elements', inputs
    'tvp_draw_path_mex', 'Argument ''X'' has N elements', inputs
  };
end
