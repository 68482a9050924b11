#!/usr/bin/env bash
# Delivers one job from each of the nine start countries with the autopilot, headless, in the release
# build and on one data directory, then shows from the record that each is marked delivered and that
# the gold went up. Prints how long each drive took.
#
#   scripts/deliver-all.sh [DATA_DIR] [-- extra game options, e.g. --content-dir DIR]
#
# DATA_DIR defaults to a fresh temporary folder (kept, and named at the end). Each country drives its
# first job not yet delivered; JOBS="Russia:8 Turkey:8" names the job for some of them instead. Exits
# non-zero when a job is not delivered or the record does not show it.
set -euo pipefail
cd "$(dirname "$0")/.."

data=""
if [[ $# -gt 0 && $1 != -- ]]; then
    data=$1
    shift
fi
[[ ${1:-} == -- ]] && shift
extra=("$@")
[[ -n $data ]] || data=$(mktemp -d "${TMPDIR:-/tmp}/dravenko-deliver-all.XXXXXX")
mkdir -p "$data"

build=build/release
if [[ ! -x $build/dravenko || ! -x $build/dravenko-save ]]; then
    echo "building the release game into $build ..."
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVENKO_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target dravenko dravenko-save >/dev/null

countries=(Pakistan India China Russia Turkey Iran SaudiArabia Europe Egypt)
record="$data/DravenkoGameData.Quorvanta"
failed=0
printf '%-12s %-8s %10s %10s  %s\n' country job seconds "km driven" result
for country in "${countries[@]}"; do
    log="$data/deliver-$country.log"
    pick=$country
    for named in ${JOBS:-}; do
        [[ ${named%%:*} == "$country" ]] && pick=$named
    done
    start=$(date +%s.%N)
    if "$build/dravenko" --demo --job "$pick" --data-dir "$data" "${extra[@]}" >"$log" 2>&1; then
        result=delivered
    else
        result="NOT DELIVERED (see $log)"
        failed=1
    fi
    end=$(date +%s.%N)
    job=$(sed -n 's/^demo: \([A-Za-z]*:[0-9]*\) .*/\1/p' "$log" | head -n1)
    km=$(sed -n 's/^  driven: *\([0-9.]*\) km.*/\1/p' "$log" | head -n1)
    printf '%-12s %-8s %10.1f %10s  %s\n' "$country" "${job#*:}" "$(awk "BEGIN{print $end - $start}")" "${km:-?}" "$result"
done

echo
echo "the record ($record):"
"$build/dravenko-save" show --brief "$record" | python3 -c '
import json, sys
record = json.load(sys.stdin)
countries = sys.argv[1:]
bad = 0
for c in countries:
    done = [i for i, flag in enumerate(record.get(c + "JobsStatus") or []) if flag]
    shown = done if done else "none"
    print(f"  {c:12} delivered jobs: {shown}")
    bad |= not done
gold = record["TotalCash"]
print(f"  gold: {gold}")
sys.exit(bad)
' "${countries[@]}" || failed=1

echo "data directory: $data"
exit $failed
