#!/usr/bin/env bash
# Start-up of each program against a bare Qt window of the same size: time
# from process start to the first map of its window, on a private Xvfb.
# The bare window with one line of text shows what the font system alone
# adds to any window that shows text.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
bench=$build/bench
for f in "$bench/startup_probe" "$bench/empty_window" "$build/ondavi/ondavi"; do
  [[ -x $f ]] || { echo "missing $f: build first (scripts/build $build)" >&2; exit 1; }
done

declare -A sizes=([ondavi]="746 493" [tremsel]="738 367")
programs=(ondavi)
[[ -x $build/tremsel/tremsel ]] && programs+=(tremsel)
commands=()
for p in "${programs[@]}"; do
  commands+=("$bench/empty_window ${sizes[$p]}" "$bench/empty_window ${sizes[$p]} text" "$build/$p/$p")
done

# Xvfb reports its display number on the descriptor once it accepts clients.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do
  [[ -s $displayfile ]] && break
  sleep 0.05
done
[[ -s $displayfile ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$displayfile")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

out=$("$bench/startup_probe" -n "$runs" "${commands[@]}")
grep -v '^RESULT ' <<<"$out"
echo
for p in "${programs[@]}"; do
  size=${sizes[$p]}
  awk -v p="$build/$p/$p" -v r="$bench/empty_window_${size// /_}" -v name="$p" '
    $1 == "RESULT" && $2 == p { prog = $3 }
    $1 == "RESULT" && $2 == r { bare = $3 }
    $1 == "RESULT" && $2 == r "_text" { text = $3 }
    END {
      printf "%s: %.1f ms; bare window %.1f ms, ratio %.2f; ", name, prog, bare, prog / bare
      printf "window with one label %.1f ms, ratio %.2f (aim: at most 1.25)\n", text, prog / text
    }
  ' <<<"$out"
done
