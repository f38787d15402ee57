#!/usr/bin/env bash
# Runs every call of the agreement table through the Linux build's driver
# and modules and through the Windows build's under Wine, and the calls of
# orvane, orvanen, the tvvar modules and tvp_draw_path in Octave too, and
# compares what they print with --hex:
#   compare_platforms.sh CASES LINUX_DIR WINDOWS_DIR OCTAVE_DIR
# "exact" calls must print the same bits everywhere. "blas" calls (tilmarn,
# s >= 2) must print the same bits when Linux uses Debian's reference BLAS,
# as the Windows build's libmwblas does; with the installed BLAS they must
# agree within 2^-40 of each output's largest magnitude. The tvvar calls
# run on every lane path as well (TVLAG_SIMD = scalar, avx2, avx512).
set -u
cases=$1 linux=$2 windows=$3 octave_dir=$4
reference_blas=/usr/lib/x86_64-linux-gnu/blas  # libblas3, Debian's reference BLAS
if [ ! -x "$linux/mexhost-run" ]; then
  echo "no Linux build in $linux: build the default preset first"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 calls=0

windows_path() { echo "Z:${1//\//\\}"; }

# Outputs as "index value" lines, one per element, for the tolerance check.
elements() {
  awk '/^out[0-9]+ = / { k++; if ($3 !~ /^\[/) print k, $3; next } /^ / { for (i = 1; i <= NF; i++) print k, $i }' "$1"
}

within_tolerance() {
  elements "$1" >"$work/a"
  elements "$2" >"$work/b"
  [ "$(wc -l <"$work/a")" = "$(wc -l <"$work/b")" ] || return 1
  paste -d' ' "$work/a" "$work/b" | awk '
    $1 != $3 { bad = 1 }
    { a[NR] = $2; b[NR] = $4; out[NR] = $1; m = ($2 < 0 ? -$2 : $2); if (m > big[$1]) big[$1] = m }
    END {
      if (bad) exit 1
      for (i = 1; i <= NR; i++) { d = a[i] - b[i]; if (d < 0) d = -d; if (d > big[out[i]] * 2^-40) exit 1 }
    }'
}

# Runs the command after the label and compares what it prints with the
# Linux build's default run of the call, which is in $work/linux.
same_as_linux() {
  local label=$1
  shift
  "$@" 2>&1 | tr -d '\r' >"$work/path"
  if ! cmp -s "$work/linux" "$work/path"; then
    echo "DIFFERENT $label: $module $(echo "${args[*]}" | cut -c1-70)..."
    diff "$work/linux" "$work/path" | head -6
    failures=$((failures + 1))
  fi
}

octave_script=$work/calls.m
echo "addpath('$octave_dir');" >"$octave_script"
: >"$work/octave_expected"

while IFS= read -r line; do
  case $line in "#"* | "") continue ;; esac
  IFS='|' read -ra fields <<<"$line"
  for i in "${!fields[@]}"; do fields[i]=$(echo "${fields[i]}" | sed 's/^ *//; s/ *$//'); done
  kind=${fields[0]} module=${fields[1]} nargout=${fields[2]}
  args=("${fields[@]:3}")
  calls=$((calls + 1))
  "$linux/mexhost-run" --hex --nargout "$nargout" "$linux/${module}_mex.so" "${args[@]}" \
    >"$work/linux" 2>&1
  wine "$windows/mexhost-run.exe" --hex --nargout "$nargout" \
    "$(windows_path "$windows/${module}_mex.mexw64")" "${args[@]}" 2>&1 | tr -d '\r' >"$work/wine"
  if [ "$kind" = blas ]; then
    LD_LIBRARY_PATH=$reference_blas "$linux/mexhost-run" --hex --nargout "$nargout" \
      "$linux/${module}_mex.so" "${args[@]}" >"$work/reference" 2>&1
    "$linux/mexhost-run" --nargout "$nargout" "$linux/${module}_mex.so" "${args[@]}" \
      >"$work/linux_decimal" 2>&1
    wine "$windows/mexhost-run.exe" --nargout "$nargout" \
      "$(windows_path "$windows/${module}_mex.mexw64")" "${args[@]}" 2>&1 | tr -d '\r' \
      >"$work/wine_decimal"
    if ! cmp -s "$work/reference" "$work/wine"; then
      echo "DIFFERENT with the reference BLAS: $module $(echo "${args[*]}" | cut -c1-70)..."
      diff "$work/reference" "$work/wine" | head -6
      failures=$((failures + 1))
    elif ! within_tolerance "$work/linux_decimal" "$work/wine_decimal"; then
      echo "BEYOND THE TOLERANCE with the installed BLAS: $module $(echo "${args[*]}" | cut -c1-70)..."
      failures=$((failures + 1))
    fi
  elif ! cmp -s "$work/linux" "$work/wine"; then
    echo "DIFFERENT under Wine: $module $(echo "${args[*]}" | cut -c1-70)..."
    diff "$work/linux" "$work/wine" | head -6
    failures=$((failures + 1))
  fi
  # The tvvar modules and the path draw (its VAR form's stability check) on
  # every lane path (TVLAG_SIMD), Linux and Windows: the same bits as the
  # default path's. A path the CPU lacks runs the widest it has, which the
  # sweep then checks again.
  if [[ $module == tvvar_* || $module == tvp_draw_path ]]; then
    for path in scalar avx2 avx512; do
      same_as_linux "on the $path lanes" env TVLAG_SIMD=$path "$linux/mexhost-run" --hex \
        --nargout "$nargout" "$linux/${module}_mex.so" "${args[@]}"
    done
    for path in scalar avx512; do
      same_as_linux "under Wine on the $path lanes" env TVLAG_SIMD=$path wine \
        "$windows/mexhost-run.exe" --hex --nargout "$nargout" \
        "$(windows_path "$windows/${module}_mex.mexw64")" "${args[@]}"
    done
  fi
  # Octave: the same call, its value printed as the driver's --hex does
  # (a failure as its identifier only).
  if [ "$module" = orvane ] || [ "$module" = orvanen ]; then
    echo "try, printf('out1 = %s\n', hex_text(${module}_mex(${args[0]}, ${args[1]}))); catch e, printf('error %s\n', e.identifier); end" \
      >>"$octave_script"
    head -1 "$work/linux" >>"$work/octave_expected"
  elif [[ $module == tvvar_* || $module == tvp_* ]]; then
    # Every output, each printed as the driver prints it.
    echo "try, o = cell(1, $nargout); [o{:}] = ${module}_mex($(IFS=,; echo "${args[*]}")); for k = 1:$nargout, print_hex(k, o{k}); end, catch e, printf('error %s\n', e.identifier); end" \
      >>"$octave_script"
    cat "$work/linux" >>"$work/octave_expected"
  fi
done <"$cases"

cat >>"$octave_script" <<'OCTAVE'
function print_hex(k, x)
  % Output k as the driver's --hex prints it: a scalar on its line, an
  % array below its size, one line per row, the extents after the first
  % taken together as its columns.
  if isscalar(x)
    printf('out%d = %s\n', k, hex_text(x));
  else
    x = reshape(x, rows(x), []);
    printf('out%d = [%dx%d double]\n', k, rows(x), columns(x));
    for r = 1:rows(x)
      printf('   %s\n', strjoin(arrayfun(@hex_text, x(r, :), 'UniformOutput', false), '  '));
    end
  end
end
function t = hex_text(x)
  % The driver's --hex text of a double, from its bits.
  if isnan(x), t = 'NaN'; return; end
  if isinf(x), t = [repmat('-', 1, x < 0) 'Inf']; return; end
  h = lower(num2hex(x));
  top = hex2dec(h(1:3));
  exponent = bitand(top, 2047);
  mantissa = regexprep(h(4:16), '0+$', '');
  lead = '1';
  power = exponent - 1023;
  if exponent == 0
    lead = '0';
    power = -1022 * !isempty(mantissa);
  end
  if !isempty(mantissa), mantissa = ['.' mantissa]; end
  t = sprintf('%s0x%s%sp%+d', repmat('-', 1, top >= 2048), lead, mantissa, power);
end
OCTAVE
if command -v octave-cli >/dev/null && [ -d "$octave_dir" ]; then
  # The functions of a script come first in Octave: move hex_text up.
  { echo "1;"; sed -n '/^function/,/^end$/p' "$octave_script"; sed '/^function/,/^end$/d' "$octave_script"; } \
    >"$work/octave_calls.m"
  octave-cli --no-gui --norc --no-history --quiet "$work/octave_calls.m" >"$work/octave" 2>&1
  if ! cmp -s "$work/octave_expected" "$work/octave"; then
    echo "DIFFERENT in Octave (orvane, orvanen, tvvar):"
    diff "$work/octave_expected" "$work/octave" | grep "^>" | head -5
    failures=$((failures + 1))
  fi
else
  echo "no octave-cli or no $octave_dir: Octave not compared"
  failures=$((failures + 1))
fi
echo "$calls calls, $failures disagreeing"
[ "$failures" = 0 ]
