function zeroed_results_check()
  % Results whose storage may be taken as already zero, compared element
  % by element with the band of weights they must hold: outputs of 35 MB
  % (their own fresh mappings under the C library's allocator, left
  % uncleared) and of 0.7 MB in storage that held ones before (cleared).
  % The test runs once per allocator (see CMakeLists.txt).
  tally('reset');
  [~, b] = tilmar_mex(repmat(0.01, 40, 1), 1);
  w = b(1, :);  % w(k + 1): the weight k periods back, zero from k = 21 on
  expect_equal(w(22:40), zeros(1, 19), 'the weights stop within 40 periods');
  for T = [2100, 300]
    for k = 1:2
      junk = ones(T); clear junk;
    end
    [X, B] = tilmar_mex(repmat(0.01, T, 1), 1);
    [r, c] = ndgrid(1:T);
    expect_equal(B, weightsAt(w, c - r), sprintf('B of %d periods', T));
    expect_equal(X, weightsAt(w, T - r + c) .* (c <= r), sprintf('Xbeta of %d periods', T));
    clear X B r c;
  end
  report_tally();
end

function values = weightsAt(w, lag)
  % The weight `lag` periods back where 0 <= lag < numel(w), zero elsewhere.
  values = zeros(size(lag));
  inside = lag >= 0 & lag < numel(w);
  values(inside) = w(lag(inside) + 1);
end
