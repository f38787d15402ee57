function quoted = help_quoted_lines(file)
  % The first lines of error messages that the help file quotes, in its
  % Errors section: {identifier, line} pairs. An identifier stands on a
  % line of its own, indented by five spaces after the comment sign (two
  % or more, joined by commas, share their lines); each message follows,
  % indented by seven, until a line that ends with a full stop (or with
  % the parenthesis of a note after it). A paragraph in parentheses is a
  % note, and so is a parenthesis after a message's sentence.
  text = fileread(file);
  lines = strsplit(text, "\n");
  quoted = cell(0, 2);
  in_errors = false;
  identifiers = {};
  message = '';
  for k = 1:numel(lines)
    line = lines{k};
    if ~isempty(regexp(line, '^%   Errors', 'once'))
      in_errors = true;
      continue;
    end
    if ~in_errors
      continue;
    end
    if ~isempty(identifiers) && (~isempty(regexp(line, '^%   \S', 'once')) ...
                                 || ~isempty(regexp(line, '^%?\s*$', 'once')))
      break;
    end
    heading = regexp(line, '^%     (\S+:\S+(, \S+:\S+)*)\s*$', 'tokens', 'once');
    if ~isempty(heading)
      identifiers = strtrim(strsplit(heading{1}, ','));
      message = '';
      continue;
    end
    part = regexp(line, '^%       (.*)$', 'tokens', 'once');
    if isempty(part) || isempty(identifiers)
      continue;
    end
    if isempty(message)
      message = part{1};
    else
      message = [message, ' ', part{1}];
    end
    note = message(1) == '(';
    ended = ~isempty(regexp(message, '\.\)?$', 'once'));
    if (~note && ended) || (note && message(end) == ')')
      if ~note
        sentence = regexprep(message, '\. \(.*$', '.');
        for i = 1:numel(identifiers)
          quoted(end + 1, :) = {identifiers{i}, sentence};
        end
      end
      message = '';
    end
  end
end
