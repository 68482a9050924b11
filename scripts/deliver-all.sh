#!/usr/bin/env bash
# Delivers one job from each of the nine start countries with the autopilot, headless, in the release
# build and on one data directory, then shows from the record that each is marked delivered and that
# the gold went up. Prints for each drive the job, how far and how long it drove (game time and wall
# clock) and the gold before and after.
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
gold_after=""
driven=()
printf '%-12s %-4s %-12s %9s %9s %8s %13s  %s\n' country job to "km driven" "game time" "wall s" "gold" result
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
    # From the demo's summary: "demo: Pakistan:0 — MOTOR OIL TO INDIA", "driven: 7.16 km in 9:33 of
    # game time (…)", "gold: 1000 before, 1413 after (+413)".
    job=$(sed -n 's/^demo: \([A-Za-z]*:[0-9]*\) .*/\1/p' "$log" | head -n1)
    to=$(sed -n 's/^demo: [A-Za-z]*:[0-9]* .* TO \(.*\)$/\1/p' "$log" | head -n1)
    km=$(sed -n 's/^  driven: *\([0-9.]*\) km.*/\1/p' "$log" | head -n1)
    game=$(sed -n 's/^  driven: .* in \([0-9:]*\) of game time.*/\1/p' "$log" | head -n1)
    gold=$(sed -n 's/^  gold: *\([-0-9]*\) before, \([-0-9]*\) after.*/\1 -> \2/p' "$log" | head -n1)
    [[ -n $gold ]] && gold_after=${gold##* }
    [[ -n $job ]] && driven+=("$job")
    printf '%-12s %-4s %-12s %9s %9s %8.1f %13s  %s\n' "$country" "${job#*:}" "${to:-?}" "${km:-?}" \
        "${game:-?}" "$(awk "BEGIN{print $end - $start}")" "${gold:-?}" "$result"
done

echo
echo "the record ($record):"
"$build/dravenko-save" show --brief "$record" | DRIVEN="${driven[*]}" python3 -c '
import json, os, sys
record = json.load(sys.stdin)
expected_gold, countries = sys.argv[1], sys.argv[2:]
driven = dict(job.split(":") for job in os.environ["DRIVEN"].split())
bad = 0
for c in countries:
    done = [i for i, flag in enumerate(record.get(c + "JobsStatus") or []) if flag]
    shown = done if done else "none"
    mark = ""
    if c in driven and int(driven[c]) not in done:
        mark = f" (job {driven[c]} was driven but is not marked delivered)"
    print(f"  {c:12} delivered jobs: {shown}{mark}")
    bad |= not done or bool(mark)
gold = record["TotalCash"]
print(f"  gold: {gold}")
# The record holds what the last drive ended with.
if expected_gold and str(gold) != expected_gold:
    print(f"  the last drive ended with {expected_gold} gold, the record holds {gold}")
    bad = 1
sys.exit(bad)
' "$gold_after" "${countries[@]}" || failed=1

echo "data directory: $data"
exit $failed
