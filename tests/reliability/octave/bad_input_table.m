function bad_input_table()
  % Every argument position of every module with a value of a wrong class
  % (single, int32, uint8, logical, char, cell, struct, complex double,
  % sparse), a wrong shape or an empty shape that the argument does not
  % accept: each call must fail with EMLRT:runTime:InvalidArgument naming
  % the argument. Prints "bad inputs <word> <count>" per module, then the
  % tally.
  tally('reset');
  for m = reliability_modules()
    tried = 0;
    for position = 1:numel(m.names)
      [values, variants] = bad_values(m.valid{position}, m.shapes{position});
      for k = 1:numel(values)
        args = m.valid;
        args{position} = values{k};
        expect_error(@() m.call(args{:}), 'EMLRT:runTime:InvalidArgument', ...
                     sprintf('Argument ''%s''', m.names{position}), ...
                     sprintf('%s: %s %s', m.word, m.names{position}, variants{k}));
        tried = tried + 1;
      end
    end
    results = cell(1, m.nargout);
    [results{:}] = m.call(m.valid{:});  % the module works on
    printf('bad inputs %s %d\n', m.word, tried);
  end
  report_tally();
end

function [values, variants] = bad_values(x, shape)
  values = {single(x), int32(x), uint8(x), logical(x), repmat('a', size(x)), num2cell(x), ...
            repmat(struct('value', 0), size(x)), complex(x, 1), sparse(x(:, :))};
  variants = {'single', 'int32', 'uint8', 'logical', 'char', 'cell', 'struct', 'complex', ...
              'sparse'};
  switch shape
    case 'scalar'
      values = [values, {[0.5 0.5], [0.5; 0.5], 0.5 * ones(2), 0.5 * ones(1, 1, 2), ...
                         zeros(0, 0), zeros(0, 1), zeros(1, 0), zeros(0, 5)}];
      variants = [variants, {'row', 'column', 'matrix', '3-D', '0x0', '0x1', '1x0', '0x5'}];
    case 'column'
      values = [values, {[0.5 0.5 0.5], 0.5 * ones(2), 0.5 * ones(2, 1, 2), ...
                         zeros(0, 0), zeros(1, 0), zeros(0, 5)}];
      variants = [variants, {'row', 'matrix', '3-D', '0x0', '1x0', '0x5'}];
    case 'matrix'
      values = [values, {0.5 * ones([size(x), 2])}];
      variants = [variants, {'3-D'}];
    case 'array'
      values = [values, {0.5 * ones([size(x), ones(1, 3 - ndims(x)), 2])}];
      variants = [variants, {'4-D'}];
  end
end
