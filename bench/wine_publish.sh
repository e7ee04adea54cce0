#!/usr/bin/env bash
# Times, under Wine, an update of the world-size cycle into eight closed product databases that
# already hold a cycle and keep a previous one, against the same update into one, with the Windows
# build of quillstrom-cli; prints the medians and their ratio (target: at most 1.3).
# With --reference CLI_EXE (another Windows build of the tool) it also makes the same two updates
# into eight products with each tool and compares the product databases and previous databases.
#
#   bench/wine_publish.sh [--runs N] [--reference CLI_EXE] WINDOWS_BUILD_DIR NATIVE_BUILD_DIR [SCRATCH]
#
# WINDOWS_BUILD_DIR holds quillstrom-cli.exe (build-windows/build), NATIVE_BUILD_DIR the native
# bench/generate_cycle; SCRATCH (default quill-bench-wine in the temporary folder) receives the
# cycle and the application-data folders. The Wine prefix is $WINEPREFIX, by default the one
# scripts/test-windows.sh makes beside WINDOWS_BUILD_DIR.
set -euo pipefail

runs=5
reference=
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --reference) reference=$(realpath "$2"); shift 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 2 ]; then
  sed -n 8p "$0" | cut -c3-
  exit 64
fi
windows=$(cd "$1" && pwd)
native=$(cd "$2" && pwd)
scratch=${3:-${TMPDIR:-/tmp}/quill-bench-wine}
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$windows/quillstrom-cli.exe"

wine_folder=$(dpkg -L wine64 | while read -r file; do
  if [ "${file##*/}" = wine64 ] && [ -f "$file" ] && [ -x "$file" ]; then dirname "$file"; fi
done)
export WINEPREFIX=${WINEPREFIX:-$(dirname "$windows")/wineprefix} WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine_folder/wine64" wineboot --init >/dev/null 2>&1
  "$wine_folder/wineserver64" -w
fi
# One Wine server for every run, so that no run pays for starting it; it goes when this ends.
"$wine_folder/wineserver64" -p
trap '"$wine_folder/wineserver64" -k || true' EXIT

products=("Orvanel/Skelmar Builder/GPS.DB" "Orvanel/Skelmar Console/GPS.DB"
          "Halvern/Corvistan/NavData/GPS.DB" "Halvern/Corvistan/NavDataGPSEFIS/GPSEFIS.DB"
          "Halvern/Corvistan/NavDataGPSMFD/GPSMFD.DB" "Orvanel/Brannock3/NavData/GPS.DB"
          "Orvanel/Brannock3/NavDataGPSEFIS/GPSEFIS.DB" "Orvanel/Brannock3/NavDataGPSMFD/GPSMFD.DB")
keys=(skelmar-builder skelmar-console efis-brannock efis-gps mfd-gps efis-brannock3 efis-gps3 mfd-gps3)

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# install APPDATA COUNT: the first COUNT product databases, empty, from the bundled schema.
install() {
  rm -rf "$1"
  for product in "${products[@]:0:$2}"; do
    mkdir -p "$1/$(dirname "$product")"
    sqlite3 "$1/$product" <"$root/data/product_schema.sql"
  done
}

# update TOOL APPDATA: one update of every category; prints its wall time in seconds.
update() {
  local start end
  start=$(date +%s.%N)
  "$wine_folder/wine64" "$1" --appdata "$(windows_path "$2")" "$(windows_path "$scratch/cycle")" \
    >/dev/null 2>"$scratch/stderr" || {
    echo "$1 ended with status $? updating $2" >&2
    cat "$scratch/stderr" >&2
    exit 1
  }
  end=$(date +%s.%N)
  awk -v a="$end" -v b="$start" 'BEGIN { printf "%.3f\n", a - b }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

mkdir -p "$scratch"
[ -f "$scratch/cycle/apt.dat" ] || "$native/bench/generate_cycle" "$scratch/cycle" >/dev/null

# Each set of products first receives a cycle, so that every timed update replaces databases
# that hold one and keeps their previous databases.
for count in 1 8; do
  install "$scratch/appdata$count" "$count"
  update "$cli" "$scratch/appdata$count" >/dev/null
done
: >"$scratch/times1"
: >"$scratch/times8"
for ((run = 1; run <= runs; ++run)); do
  for count in 1 8; do update "$cli" "$scratch/appdata$count" >>"$scratch/times$count"; done
done
one=$(median <"$scratch/times1")
eight=$(median <"$scratch/times8")
echo "Under Wine, an update of the world-size cycle, median of $runs runs:"
echo "  1 product:  $one s"
echo "  8 products: $eight s"
echo "  ratio:      $(awk -v a="$eight" -v b="$one" 'BEGIN { printf "%.2f", a / b }') (target: at most 1.3)"

[ -n "$reference" ] || exit 0
# Two updates into eight products with each tool, then the databases they leave side by side:
# the same rows (SQLite's checksum of the content), and the same bytes apart from the file
# header's change counters and schema cookie, which a write through SQLite advances.
echo "Compared with $reference after two updates into eight products:"
for tool in this reference; do
  install "$scratch/$tool" 8
  exe=$cli
  [ "$tool" = reference ] && exe=$reference
  update "$exe" "$scratch/$tool" >/dev/null
  update "$exe" "$scratch/$tool" >/dev/null
done
differing=0
for i in "${!products[@]}"; do
  for file in "${products[$i]}" "Orvanel/Quillstrom/previous-${keys[$i]}.db"; do
    ours="$scratch/this/$file"
    theirs="$scratch/reference/$file"
    if [ "$(sqlite3 "$ours" .sha3sum)" != "$(sqlite3 "$theirs" .sha3sum)" ]; then
      echo "  $file: different content"
      differing=1
    elif cmp -s "$ours" "$theirs"; then
      echo "  $file: the same bytes"
    else
      offsets=$({ cmp -l "$ours" "$theirs" || true; } | awk '{ printf "%s%d", sep, $1 - 1; sep = "," }')
      echo "  $file: the same content; header bytes differ at $offsets"
    fi
  done
done
exit "$differing"
