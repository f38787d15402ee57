function test_help_error_words()
  % Each module's help lists its errors in the words its messages use: the
  % first line of every bad call's message, with its values standing for
  % the help's placeholders, appears in the help of the module called.
  calls = {
    'orvane',   @() orvane_mex([1; 2])
    'orvane',   @() orvane_mex([1; 2], 0)
    'orvane',   @() orvane_mex([1; 2], -0)
    'orvane',   @() orvane_mex(0.1 * ones(5, 1), 2)
    'orvane',   @() orvane_mex(0.1 * ones(5, 1), 2.5)
    'orvane',   @() orvane_mex(zeros(0, 1), 2)
    'orvane',   @() orvane_mex([0.5; NaN], 2)
    'orvanen',  @() orvanen_mex(0.1 * ones(5, 1), 2)
    'orvanen',  @() orvanen_mex(0.5, 2)
    'orvanen',  @() orvanen_mex(0.1 * ones(5, 1), 2.5)
    'orvanen',  @() orvanen_mex([1; 2], 0.5)
    'tilmar',   @() tilmar_mex([1; 2], 0.5)
    'tilmar',   @() tilmar_mex((1:5)' / 10, 2)
    'tilmar',   @() tilmar_mex(zeros(46341, 1), 1)
    'tilmar',   @() tilmar_mex([1; 2; 3], -1)
    'tilmar',   @() tilmar_mex([1; 2], 1, 1)
    'tilmarn',  @() tilmarn_mex(zeros(46341, 0), [], 0, 0)
    'tilmarn',  @() tilmarn_mex(0.5, 0.5, 0, -1)
    'tilmarn',  @() tilmarn_mex(0.5, 0.5, 0, 0.5)
    'tilmarn',  @() tilmarn_mex(0.5, 0.5, 0.5, 1)
    'tilmarn',  @() tilmarn_mex(0.5, 0.5, -2, 1)
    'tilmarn',  @() tilmarn_mex([0.5 0.5], 0.5, 0, 1)
    'tilmarn',  @() tilmarn_mex(zeros(1, 0), [], 0, 0)
    'tilmarn',  @() tilmarn_mex([0.5; 0.5], zeros(0, 1), 0, 1)
    'tilmarn',  @() tilmarn_mex(zeros(0, 1), 0.5, 0, 1)
    'tilmarn',  @() tilmarn_mex([0.5; 0.5], [0.5; 0.5], 2, 0)
    'tilmarn',  @() tilmarn_mex(0.5, 0.5, 0, 2^31)
    'tilmarn',  @() tilmarn_mex(zeros(2^31, 0), [], 0, 0)
    'tilmarn',  @() tilmarn_mex(0.5 * ones(3, 1), zeros(5, 1), -1, 2^31 - 4)
    'vendrik',  @() vendrik_mex(0.5, 0.5, 1, 0.5, 1)
    'vendrik',  @() vendrik_mex(0.5, 0.5, 1, NaN, 1)
    'vendrik',  @() vendrik_mex(0.5, 0.5, 1, -1, 1)
    'vendrik',  @() vendrik_mex(0.5, zeros(1, 5), 1, 1, [1; 2; 3])
    'vendrik',  @() vendrik_mex(0.5, [0.5; 0.5], [1; 1], 2, [1; 2])
    'vendrik',  @() vendrik_mex([0.5; 0.5], 0.5, [1; 1], 2, [1; 2])
    'vendrik',  @() vendrik_mex(zeros(1, 0), 0.5, 1, 1, 1)
    'vendrik',  @() vendrik_mex([0.5; 0.5], [0.5; 0.5], ones(4, 1), 2, [1; 2; 3])
    'vendrik',  @() vendrik_mex(0, zeros(1, 0), ones(41, 1), 1, ones(40, 1))
    'vendrik',  @() vendrik_mex([0.5; 0.5], [0.5; 0.5], 1, 2, [1; 2])
    'vendrik',  @() vendrik_mex(0.5, zeros(1, 0), 1, 2^31, 1)
    'vendrikn', @() vendrikn_mex([0.5; 0.5], [0.5; 0.5], [1; 1], 2, [1; 2; 3])
    'vendrikn', @() vendrikn_mex(0.5, zeros(1, 0), zeros(0, 1), 1, zeros(0, 1))
    'vendrikn', @() vendrikn_mex(0.5, 0.5, 1, 0.5, 1)
    'vendrikn', @() vendrikn_mex(0.5, [0.5; 0.5], [1; 1], 2, [1; 2])
    'vendrikn', @() vendrikn_mex(zeros(1, 0), 0.5, 1, 1, 1)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(2, 4), 0)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(1, 2), 2^31)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(0, 4), 1)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(2, 6, 3), 2)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(2, 6), 2)
    'tvvar_maxmod', @() tvvar_maxmod_mex(cat(3, eye(2), [NaN 0; 0 0]), 1)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(65536, 0), 65536)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(2, 2) + 1i, 1)
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(2, 2), [1 1])
    'tvvar_maxmod', @() tvvar_maxmod_mex(zeros(2, 2))
    'tvvar_stable', @() tvvar_stable_mex(zeros(2, 4), 1.5)
    'tvvar_stable', @() tvvar_stable_mex(zeros(2, 4), 1, -1)
    'tvvar_stable', @() tvvar_stable_mex(zeros(2, 4), 1, NaN)
    'tvvar_stable', @() tvvar_stable_mex(zeros(2, 4), 1, [1 1])
    'tvvar_stable', @() tvvar_stable_mex(zeros(2, 6), 2)
    'tvvar_stable', @() tvvar_stable_mex(zeros(2, 4))
    'tvvar_irf', @() tvvar_irf_mex(zeros(2, 4), 1.5, 2)
    'tvvar_irf', @() tvvar_irf_mex(zeros(2, 6), 2, 1)
    'tvvar_irf', @() tvvar_irf_mex(zeros(2, 4), 2, -1)
    'tvvar_irf', @() tvvar_irf_mex(zeros(2, 4), 2, 0.5)
    'tvvar_irf', @() tvvar_irf_mex(zeros(2, 4), 2, NaN)
    'tvvar_irf_evolving', @() tvvar_irf_evolving_mex(zeros(2, 2, 3), 1, 1e300, [])
    'tvvar_irf', @() tvvar_irf_mex(zeros(2, 4), 2, 3, ones(3, 3))
    'tvvar_irf_evolving', @() tvvar_irf_evolving_mex(zeros(2, 4), 1.5, 1, [])
    'tvvar_irf_evolving', @() tvvar_irf_evolving_mex(zeros(2, 2, 2), 1, 3, [])
    'tvvar_irf_evolving', @() tvvar_irf_evolving_mex(zeros(2, 2, 3), 1, 1, ones(3, 3))
    'tvvar_forecast', @() tvvar_forecast_mex(zeros(2, 4), 1.5, [], ones(2, 1), zeros(2, 2))
    'tvvar_forecast', @() tvvar_forecast_mex(zeros(2, 2, 2), 1, ones(3, 2), ones(2, 1), zeros(2, 2))
    'tvvar_forecast', @() tvvar_forecast_mex(zeros(2, 2, 2), 1, [], ones(2, 2), zeros(2, 2))
    'tvvar_forecast', @() tvvar_forecast_mex(zeros(2, 2, 2), 1, [], ones(2, 1), zeros(2, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 2), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3, 0), 1)
    'tvp_draw_path', @() tvp_draw_path_mex([Inf 0 0; 0 0 0], zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), NaN(6), zeros(6, 1), eye(6), zeros(6, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), cat(3, eye(2), [1 2; 0 1], eye(2)), eye(6), zeros(6, 1), eye(6), zeros(6, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), cat(3, eye(2), -eye(2), eye(2)), eye(6), zeros(6, 1), eye(6), zeros(6, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), -eye(6), zeros(6, 1), eye(6), zeros(6, 3))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3), 0.5)
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3), 1, -1)
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6), zeros(6, 3), 2)
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 6, 3), eye(2), eye(6), zeros(6, 1), eye(6))
    'tvp_draw_path', @() tvp_draw_path_mex(zeros(2, 3), zeros(2, 2, 3), eye(2), eye(2), zeros(1, 2), eye(2), zeros(2, 3))
  };
  for k = 1:rows(calls)
    word = calls{k, 1};
    try
      calls{k, 2}();
      tally(false);
      printf('FAIL %s call %d: no error\n', word, k);
      continue;
    catch err
    end
    first = strsplit(err.message, "\n"){1};
    help_text = plain_words(get_help_text([word '_mex']));
    found = ~isempty(regexp(help_text, words_pattern(first), 'once'));
    tally(found);
    if ~found
      printf('FAIL the help of %s_mex lacks the words of\n  %s\n', word, first);
    end
  end
end

% The words of a text with quoted names, plural endings and line breaks
% made alike, so that help and message compare as sentences.
function text = plain_words(text)
  text = regexprep(text, '''\w+''', '''Q''');
  text = regexprep(text, '(\w)s\>', '$1');
  text = strtrim(regexprep(text, '\s+', ' '));
end

% A pattern that matches the sentence with each number standing for one
% placeholder or number of the help.
function pattern = words_pattern(line)
  line = plain_words(line);
  number = '-?Inf|NaN|-?\d+(\.\d+)?(e[+-]?\d+)?';
  pieces = regexp(line, number, 'split');
  escaped = cellfun(@(p) regexprep(p, '([\\\^\$\.\|\?\*\+\(\)\[\]\{\}])', '\\$1'), pieces, ...
                    'UniformOutput', false);
  pattern = strjoin(escaped, '[A-Za-z0-9.+-]+');
end
