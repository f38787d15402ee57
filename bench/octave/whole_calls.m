function whole_calls(markdown_path)
  % Times whole calls of every module in this Octave session against the
  % obvious interpreted Octave code for the same job on the same inputs,
  % and cheap calls against a MEX module that only returns a scalar (the
  % floor of call overhead); bounds the whole-call speed-up from above by
  % MEX calls that do only what no module can avoid; measures the peak
  % resident memory of a large tilmar_mex call. Prints every ratio and
  % writes them as Markdown tables to markdown_path when given.
  rows = {};
  ceilings = {};
  shares = {};
  section = 'Whole calls in Octave against interpreted Octave code';
  ceiling_section = 'Ceilings: interpreted Octave code against MEX calls that do only the unavoidable part';
  share_section = 'Share of the ceiling: the whole call''s speed-up over the ceiling''s';
  for c = interpreted_cases()
    c = c{1};
    agree = max(abs(c.module() - c.interpreted()));
    if ~(agree <= 1e-8)
      printf('warning: %s and its interpreted code differ by %g\n', c.name, agree);
    end
    ours = seconds_per_call(c.module);
    theirs = seconds_per_call(c.interpreted);
    rows(end + 1, :) = {section, c.inputs, 'interpreted Octave', format_seconds(theirs), ...
                        theirs / ours, c.target, true};
    if ~isempty(c.ceiling)
      least = seconds_per_call(c.ceiling);
      ceilings(end + 1, :) = {ceiling_section, c.inputs, c.ceiling_anchor, ...
                              format_seconds(least), theirs / least, NaN, true};
      if ~isnan(c.ceiling_share)
        shares(end + 1, :) = {share_section, c.inputs, c.ceiling_anchor, ...
                              format_seconds(least), least / ours, c.ceiling_share, true};
      end
    end
  end
  rows = [rows; ceilings; shares; early_stop_rows()];

  section = 'Cheap calls in Octave against a trivial MEX call';
  for c = cheap_cases()
    c = c{1};
    [ours, floor] = cheap_call_seconds(c);
    rows(end + 1, :) = {section, c.inputs, 'trivial MEX call', format_seconds(floor), ...
                        ours / floor, 2, false};
  end

  rows(end + 1, :) = peak_memory_row();
  print_rows(rows);
  if nargin > 0
    write_markdown(rows, markdown_path);
  end
end

% Each case: the module's call and the interpreted code, as handles that
% return the first result as a column, on the same inputs.
function cases = interpreted_cases()
  rand('seed', 42);
  cases = {};

  parvec = lag_coefficients(1000, 4);
  cases{end + 1} = make_case('orvane_mex', 'orvane_mex, p = 4, T = 1000', ...
                             @() orvane_mex(parvec, 4), @() orvane_interpreted(parvec, 4));
  cases{end + 1} = make_case('orvanen_mex', 'orvanen_mex, p = 4, T = 1000', ...
                             @() orvanen_mex(parvec, 4), @() orvanen_interpreted(parvec, 4));

  phivec = lag_coefficients(500, 2);
  cases{end + 1} = make_case('tilmar_mex', 'tilmar_mex, s = 2, T = 500', ...
                             @() column(first_of_two(@tilmar_mex, phivec, 2)), ...
                             @() column(first_of_two(@tilmar_interpreted, phivec, 2)), ...
                             @() column(first_of_two(@output_floor_mex, phivec, 2)), ...
                             'a MEX call that only creates both outputs');

  stacked = reshape(lag_coefficients(199, 4), 4, 199)';
  phimat = stacked(1:100, :);
  ephimat = stacked(101:199, :);
  cases{end + 1} = make_case('tilmarn_mex', 'tilmarn_mex, s = 4, T = 100, M = 99', ...
                             @() column(tilmarn_mex(phimat, ephimat, 99, 0)), ...
                             @() column(tilmarn_interpreted(phimat, ephimat, 99, 0)));

  postphi = reshape(lag_coefficients(40, 2), 2, 40)';
  postfhi = 0.6 * rand(40, 2) - 0.3;
  eplus = 2 * rand(200, 1) - 1;
  ystar = 4 * rand(200, 1) - 2;
  cases{end + 1} = make_case('vendrik_mex', 'vendrik_mex, h = 40, ne = T = 200', ...
                             @() column(vendrik_mex(postphi, postfhi, eplus, 40, ystar)), ...
                             @() column(vendrik_interpreted(postphi, postfhi, eplus, 40, ystar)), ...
                             @() plain_forecast_mex(postphi, postfhi, eplus, 40, ystar), ...
                             'a MEX call running the plain loop, no checks');
  cases{end + 1} = make_case('vendrikn_mex', 'vendrikn_mex, h = 40, ne = T = 200', ...
                             @() column(vendrikn_mex(postphi, postfhi, eplus, 40, ystar)), ...
                             @() column(vendrik_interpreted(postphi, postfhi, eplus, 40, ystar)));

  % The time-varying VAR responses and path of a stable VAR(2) in three
  % variables, each against a call that only creates its output.
  n = 3; p = 2; H = 20; T = 200;
  A = (0.8 / n) * (rand(n, n * p, T + H) - 0.5);
  S = repmat(chol([1 0.3 0.1; 0.3 1 0.2; 0.1 0.2 1], 'lower'), [1 1 T]);
  creates = 'a MEX call that only creates the output';
  cases{end + 1} = make_case('tvvar_irf_mex', 'tvvar_irf_mex, n = 3, p = 2, H = 20, T = 200', ...
                             @() column(tvvar_irf_mex(A(:, :, 1:T), p, H, S)), ...
                             @() column(tvvar_irf_interpreted(A(:, :, 1:T), p, H, S)), ...
                             @() output_floor_mex([n n H + 1 T]), creates, 0.8);
  cases{end + 1} = make_case('tvvar_irf_evolving_mex', ...
                             'tvvar_irf_evolving_mex, n = 3, p = 2, H = 20, T = 200', ...
                             @() column(tvvar_irf_evolving_mex(A, p, H, S)), ...
                             @() column(tvvar_irf_evolving_interpreted(A, p, H, S)), ...
                             @() output_floor_mex([n n H + 1 T]), creates, 0.8);
  steps = 40;
  c = rand(n, steps); Ylast = rand(n, p); U = rand(n, steps) - 0.5;
  cases{end + 1} = make_case('tvvar_forecast_mex', 'tvvar_forecast_mex, n = 3, p = 2, H = 40', ...
                             @() column(tvvar_forecast_mex(A(:, :, 1:steps), p, c, Ylast, U)), ...
                             @() column(tvvar_forecast_interpreted(A(:, :, 1:steps), p, c, Ylast, U)), ...
                             @() output_floor_mex([n steps]), creates, 0.8);
  % The same jobs against the plain loops without checks.
  plain = 'a MEX call running the plain loop, no checks';
  identity = repmat(eye(n), [1 1 T]);
  cases{end + 1} = make_case('tvvar_irf_mex', 'tvvar_irf_mex, n = 3, p = 2, H = 20, T = 200, no S', ...
                             @() column(tvvar_irf_mex(A(:, :, 1:T), p, H)), ...
                             @() column(tvvar_irf_interpreted(A(:, :, 1:T), p, H, identity)), ...
                             @() column(plain_tvvar_mex(A(:, :, 1:T), p, H)), plain, 0.8);
  cases{end + 1} = make_case('tvvar_forecast_mex', 'tvvar_forecast_mex, n = 3, p = 2, H = 40, plain', ...
                             @() column(tvvar_forecast_mex(A(:, :, 1:steps), p, c, Ylast, U)), ...
                             @() column(tvvar_forecast_interpreted(A(:, :, 1:steps), p, c, Ylast, U)), ...
                             @() column(plain_tvvar_mex(A(:, :, 1:steps), p, c, Ylast, U)), plain, 0.8);

  % The draw of a TVP-VAR's coefficient path at the demo's size: n = 3,
  % p = 2, k = 21 coefficients, T = 162 quarters.
  [Yp, Xp, Sp, Qp, b0p, P0p, Zp] = path_model(3, 2, 162);
  cases{end + 1} = make_case('tvp_draw_path_mex', 'tvp_draw_path_mex, n = 3, p = 2, k = 21, T = 162', ...
                             @() column(tvp_draw_path_mex(Yp, Xp, Sp, Qp, b0p, P0p, Zp)), ...
                             @() column(tvp_draw_path_interpreted(Yp, Xp, Sp, Qp, b0p, P0p, Zp)));
  cases{end}.target = 10;

  % A time-varying VAR's path as a sampler draws it: n = 3 variables, p = 2
  % lags, T = 200 quarters, every period stable.
  % The interpreted loop spends much of its time in eig's own compiled
  % code, so no speed-up target of the interpreted-code kind applies: the
  % per-period kernel benchmark against dgeev holds these modules' target.
  A = var_path(3, 2, 200);
  cases{end + 1} = make_case('tvvar_maxmod_mex', 'tvvar_maxmod_mex, n = 3, p = 2, T = 200', ...
                             @() column(second_of_two(@tvvar_maxmod_mex, A, 2)), ...
                             @() column(second_of_two(@tvvar_maxmod_interpreted, A, 2)));
  cases{end}.target = NaN;
  cases{end + 1} = make_case('tvvar_stable_mex', 'tvvar_stable_mex, n = 3, p = 2, T = 200', ...
                             @() both_of_two(@tvvar_stable_mex, A, 2), ...
                             @() both_of_two(@tvvar_stable_interpreted, A, 2));
  cases{end}.target = NaN;
end

% Random lags of T periods, n x (n*p) x T, each period's companion matrix
% scaled to spectral radius 0.9.
function A = var_path(n, p, T)
  A = randn(n, n * p, T) / sqrt(n * p);
  below = [eye(n * (p - 1)), zeros(n * (p - 1), n)];
  for t = 1:T
    radius = max(abs(eig([A(:, :, t); below])));
    A(:, :, t) = A(:, :, t) .* (0.9 / radius) .^ kron(1:p, ones(n, n));
  end
end

% The early stop of tvvar_stable_mex: a path whose k-th period is the
% first to fail costs about k periods. Each row times the path of T = 200
% stable periods against the same path with period k made explosive; the
% ratio is about T / k, and the target half that. At k = 1 the call's own
% cost, about that of a few periods, bounds the ratio: no target there.
function rows = early_stop_rows()
  A = var_path(3, 2, 200);
  whole = seconds_per_call(@() tvvar_stable_mex(A, 2));
  rows = cell(0, 7);
  for k = [1, 20, 100]
    B = A;
    B(:, 1:3, k) = 2 * eye(3);
    early = seconds_per_call(@() tvvar_stable_mex(B, 2));
    rows(end + 1, :) = {'The early stop of tvvar_stable_mex: the whole stable path against a first failure at period k', ...
                        sprintf('n = 3, p = 2, T = 200, fails at k = %d', k), ...
                        'the stable path of 200 periods', format_seconds(whole), whole / early, ...
                        ternary(k > 1, 0.5 * 200 / k, NaN), true};
  end
end

% A VAR(p) in n variables over T dates as the path's draw sees it: X_t =
% kron(I_n, [1, y_{t-1}', ..., y_{t-p}']), a slow drift Q, standard normals Z.
function [Y, X, Sigma, Q, b0, P0, Z] = path_model(n, p, T)
  k = n * (1 + n * p);
  y = 0.3 * randn(n, T + p);
  X = zeros(n, k, T);
  for t = 1:T
    X(:, :, t) = kron(eye(n), [1, reshape(y(:, t + p - 1:-1:t), 1, [])]);
  end
  Y = y(:, p + 1:end);
  Sigma = 0.5 * eye(n); Q = 1e-4 * eye(k); b0 = zeros(k, 1); P0 = 4 * eye(k);
  Z = randn(k, T);
end

% A case may name a ceiling: a call that does only the part of the job no
% module can avoid, and what that call is; and the least share of the
% ceiling's speed-up the module's own must reach (NaN: none set).
function c = make_case(name, inputs, module, interpreted, ceiling, ceiling_anchor, ceiling_share)
  c = struct('name', name, 'inputs', inputs);
  c.target = 50;
  c.module = module;
  c.interpreted = interpreted;
  c.ceiling = [];
  c.ceiling_anchor = '';
  c.ceiling_share = NaN;
  if nargin > 4
    c.ceiling = ceiling;
    c.ceiling_anchor = ceiling_anchor;
  end
  if nargin > 6
    c.ceiling_share = ceiling_share;
  end
end

% The first result of f(a, b) asked for with the second, as a caller of
% tilmar_mex asks for both weight matrices.
function x = first_of_two(f, a, b)
  [x, ~] = f(a, b);
end

function y = second_of_two(f, a, b)
  [~, y] = f(a, b);
end

function x = both_of_two(f, a, b)
  [x1, x2] = f(a, b);
  x = [x1; x2];
end

% Positive AR coefficients summing to 0.6 in every period, so that the
% weights die out; stacked period after period.
function coefficients = lag_coefficients(periods, order)
  raw = 0.1 + 0.9 * rand(order, periods);
  coefficients = reshape(0.6 * raw ./ sum(raw, 1), [], 1);
end

function x = column(x)
  x = x(:);
end

% Cheap calls: tiny inputs, timed in plain loops (a function handle would
% cost more than the calls themselves).
function cases = cheap_cases()
  cases = {struct('word', 'orvane_mex', 'inputs', 'orvane_mex([0.5; 0.2], 2)', ...
                  'arguments', {{[0.5; 0.2], 2}}), ...
           struct('word', 'orvanen_mex', 'inputs', 'orvanen_mex([0.5; 0.2], 2)', ...
                  'arguments', {{[0.5; 0.2], 2}}), ...
           struct('word', 'tilmar_mex', 'inputs', 'tilmar_mex([0.5; 0.5], 1)', ...
                  'arguments', {{[0.5; 0.5], 1}}), ...
           struct('word', 'tilmarn_mex', 'inputs', 'tilmarn_mex([0.5; 0.4], [0.2; 0.1], 1, 1)', ...
                  'arguments', {{[0.5; 0.4], [0.2; 0.1], 1, 1}}), ...
           struct('word', 'vendrik_mex', 'inputs', 'vendrik_mex(0.5, 0.5, [1; 1], 1, [1; 2])', ...
                  'arguments', {{0.5, 0.5, [1; 1], 1, [1; 2]}}), ...
           struct('word', 'vendrikn_mex', 'inputs', 'vendrikn_mex(0.5, 0.5, [1; 1], 1, [1; 2])', ...
                  'arguments', {{0.5, 0.5, [1; 1], 1, [1; 2]}}), ...
           struct('word', 'tvvar_irf_mex', 'inputs', 'tvvar_irf_mex(0.5, 1, 2)', ...
                  'arguments', {{0.5, 1, 2}}), ...
           struct('word', 'tvvar_irf_evolving_mex', ...
                  'inputs', 'tvvar_irf_evolving_mex([0.5 0.5], 1, 1, 1)', ...
                  'arguments', {{[0.5 0.5], 1, 1, 1}}), ...
           struct('word', 'tvvar_forecast_mex', ...
                  'inputs', 'tvvar_forecast_mex(0.5, 1, [], 1, 0.1)', ...
                  'arguments', {{0.5, 1, [], 1, 0.1}})};
end

function [ours, floor] = cheap_call_seconds(c)
  module = str2func(c.word);
  a = c.arguments;
  n = 20000;
  ours_rounds = zeros(1, 5);
  floor_rounds = zeros(1, 5);
  for r = 1:5
    ours_rounds(r) = loop_seconds(module, a, n);
    floor_rounds(r) = loop_seconds(@trivial_mex, a, n);
  end
  ours = median(ours_rounds);
  floor = median(floor_rounds);
end

% Seconds per call of f(a{:}) over n calls in a loop; the argument count
% is spelled out so that no cell expansion is timed.
function t = loop_seconds(f, a, n)
  switch numel(a)
    case 3
      [x1, x2, x3] = deal(a{:});
      tic; for k = 1:n, y = f(x1, x2, x3); end; t = toc / n;
    case 2
      [x1, x2] = deal(a{:});
      tic; for k = 1:n, y = f(x1, x2); end; t = toc / n;
    case 4
      [x1, x2, x3, x4] = deal(a{:});
      tic; for k = 1:n, y = f(x1, x2, x3, x4); end; t = toc / n;
    case 5
      [x1, x2, x3, x4, x5] = deal(a{:});
      tic; for k = 1:n, y = f(x1, x2, x3, x4, x5); end; t = toc / n;
  end
end

% Median over five rounds of the mean seconds per call of f, each round
% long enough (about 50 ms) to be timed well.
function t = seconds_per_call(f)
  f();
  n = 1;
  while true
    tic;
    for k = 1:n
      f();
    end
    elapsed = toc;
    if elapsed >= 0.05 || n >= 65536
      break;
    end
    n = 2 * n;
  end
  rounds = zeros(1, 5);
  for r = 1:5
    tic;
    for k = 1:n
      f();
    end
    rounds(r) = toc / n;
  end
  t = median(rounds);
end

% Peak resident memory of [Xbeta, B] = tilmar_mex(phivec, 2) with T = 4000,
% beyond the host's own copy of the outputs, against the outputs' size.
% Octave copies each output once when the call returns, so the copy's
% size is taken off the growth of the peak.
function row = peak_memory_row()
  T = 4000;
  phivec = lag_coefficients(T, 2);
  output_bytes = 2 * T * T * 8;
  row = {'Memory: peak resident growth of a whole tilmar_mex call in Octave, beyond Octave''s copy of the outputs', ...
         'T = 4000, s = 2, converging', 'size of both outputs', ...
         sprintf('%.0f MB', output_bytes / 1e6), NaN, 1.1, false};
  if ~reset_peak()
    return;
  end
  before = status_bytes('VmRSS');
  [Xbeta, B] = tilmar_mex(phivec, 2);
  peak = status_bytes('VmHWM');
  row{5} = (peak - before - output_bytes) / output_bytes;
  row{4} = sprintf('%.0f MB; the peak grew by %.0f MB: Octave''s %.0f MB copy of the outputs and %.0f MB more', ...
                   output_bytes / 1e6, (peak - before) / 1e6, output_bytes / 1e6, ...
                   (peak - before - output_bytes) / 1e6);
  clear Xbeta B;
end

function ok = reset_peak()
  f = fopen('/proc/self/clear_refs', 'w');
  ok = f >= 0;
  if ok
    ok = fprintf(f, '5') > 0;
    fclose(f);
  end
end

function bytes = status_bytes(field)
  text = fileread('/proc/self/status');
  value = regexp(text, [field ':\s*(\d+)'], 'tokens', 'once');
  bytes = str2double(value{1}) * 1024;
end

function text = format_seconds(seconds)
  if seconds >= 1
    text = sprintf('%.2f s', seconds);
  elseif seconds >= 1e-3
    text = sprintf('%.2f ms', seconds * 1e3);
  else
    text = sprintf('%.1f us', seconds * 1e6);
  end
end

% A row: section, inputs, anchor, anchor figure, ratio, target (NaN for
% none) and whether the target is a least ratio (speed-up) rather than a
% largest one.
function text = verdict(row)
  if isnan(row{6})
    text = 'no target';
  elseif row{7}
    met = row{5} >= row{6};
    text = sprintf('>= %g: %s', row{6}, ternary(met, 'met', 'NOT met'));
  else
    met = row{5} <= row{6};
    text = sprintf('<= %.2f: %s', row{6}, ternary(met, 'met', 'NOT met'));
  end
end

function text = format_ratio(ratio)
  if ratio < 10
    text = sprintf('%.2f', ratio);
  else
    text = sprintf('%.1f', ratio);
  end
end

function v = ternary(condition, a, b)
  if condition
    v = a;
  else
    v = b;
  end
end

function print_rows(rows)
  sections = unique(rows(:, 1), 'stable');
  for k = 1:numel(sections)
    printf('\n%s\n', sections{k});
    for r = find(strcmp(rows(:, 1), sections{k}))'
      printf('  %-44s %8s   vs %-22s %12s   target %s\n', rows{r, 2}, format_ratio(rows{r, 5}), ...
             rows{r, 3}, rows{r, 4}, verdict(rows(r, :)));
    end
  end
end

function write_markdown(rows, path)
  f = fopen(path, 'w');
  sections = unique(rows(:, 1), 'stable');
  for k = 1:numel(sections)
    fprintf(f, '\n**%s**\n\n| inputs | ratio | anchor | anchor figure | target |\n|---|---|---|---|---|\n', ...
            sections{k});
    for r = find(strcmp(rows(:, 1), sections{k}))'
      fprintf(f, '| %s | %s | %s | %s | %s |\n', rows{r, 2}, format_ratio(rows{r, 5}), ...
              rows{r, 3}, rows{r, 4}, verdict(rows(r, :)));
    end
  end
  fclose(f);
end
