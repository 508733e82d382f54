#!/usr/bin/env bash
# Runs the benchmarks of an optimised build and compares opening and saving a
# library file with a peer: Python's zipfile and xml.etree reading the same
# file. The goal is that our open and our save each take under a third of
# the peer's read time: the open, a save with nothing to reuse (a library
# never opened or saved before) and the usual save (one program changed
# since the library was opened), which compresses only that program again.
# It does the same for a tweet log of 1,000 tweets against Python's
# xml.etree reading it. Then it measures whole-library MIDI transfers against
# the emulated synthesizer: unpaced (CPU time against wall time) and paced at
# the DIN wire rate (wall time against the wire's own floor), and a whole
# Twitter search (seven full pages) against the emulated service, beside the
# same seven requests made by curl, in rounds as well, with what the machine
# charges in CPU time for each of the client's wake-ups. Last, the Twitter page's list for a
# program with 1,000 logged tweets (goal: at most 100 ms), on a virtual
# display when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-release}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build_dir" --target tolmvesk_benchmarks tolmvesk_gui_benchmarks -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TOLMVESK_BENCH_LIBRARY="$work/library.tvlib"
export TOLMVESK_BENCH_TWEET_LOG="$work/TweetLogs.xml"

bench="$build_dir/bench/tolmvesk_benchmarks"

# The machine's speed drifts from second to second, so our save and open and
# the peer's read are measured in turns, several rounds, and each round gives
# its own ratios: the median of the rounds is the verdict.
rounds=5
for round in $(seq "$rounds"); do
    "$bench" --benchmark_filter='^(save|open)LibraryFile(Warm)?(/|$)' \
        --benchmark_out="$work/library-$round.json" --benchmark_out_format=json > /dev/null
    python3 bench/peer_read_library.py "$TOLMVESK_BENCH_LIBRARY" > "$work/peer-$round.txt"
    "$bench" --benchmark_filter='^(save|load)TweetLog(/|$)' \
        --benchmark_out="$work/tweetlog-$round.json" --benchmark_out_format=json > /dev/null
    python3 bench/peer_read_tweet_log.py "$TOLMVESK_BENCH_TWEET_LOG" > "$work/tweetlog-peer-$round.txt"
    # The search and curl's requests alike, each round in turn.
    "$bench" --benchmark_filter='^(wholeSearch|curlSevenPages|wakeUpCharge)(/|$)' \
        --benchmark_out="$work/search-$round.json" --benchmark_out_format=json > /dev/null
done

"$bench" --benchmark_filter='-^((save|open)LibraryFile(Warm)?|(save|load)TweetLog|wholeSearch|curlSevenPages|wakeUpCharge)(/|$)' --benchmark_out="$work/results.json" --benchmark_out_format=json

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])

def load(path):
    # Names carry the run's settings ("receiveLibraryPaced/iterations:1/..."): key by the function.
    return {b["name"].split("/")[0]: b for b in json.load(open(path))["benchmarks"]}

def compare(title, ours_file, peer_file, names):
    peers, ours = [], {name: [] for name in names}
    for round in range(1, rounds + 1):
        measured = load("%s/%s-%d.json" % (work, ours_file, round))
        peer = float(open("%s/%s-%d.txt" % (work, peer_file, round)).read())
        peers.append(peer)
        for name in ours:
            ours[name].append((measured[name]["real_time"], measured[name]["real_time"] / peer,
                               measured[name]["cpu_time"]))

    print("\n%s, median of %d rounds: %.2f ms (%.2f to %.2f)"
          % (title, rounds, statistics.median(peers), min(peers), max(peers)))
    for name, measured in ours.items():
        ratios = [ratio for _, ratio, _ in measured]
        ratio = statistics.median(ratios)
        verdict = "meets" if ratio < 1 / 3 else "misses"
        print("%-19s %8.2f ms  = %.2f of the peer's read, rounds %.2f to %.2f (%s the goal of < 0.33)"
              % (name, statistics.median([ms for ms, _, _ in measured]), ratio, min(ratios), max(ratios), verdict))
        # CPU time of all our threads: what the machine's other load does not
        # inflate, to tell a slower build from a busier machine.
        print("%-19s %8.2f ms CPU time (all threads)" % ("", statistics.median([cpu for _, _, cpu in measured])))

compare("Peer read (Python zipfile + xml.etree)", "library", "peer", ["openLibraryFile", "saveLibraryFile", "saveLibraryFileWarm"])
compare("Peer read of a 1,000-tweet log (Python xml.etree)", "tweetlog", "tweetlog-peer",
        ["loadTweetLog", "saveTweetLog"])

results = load("%s/results.json" % work)
print("\nMIDI transfers of a whole library against the emulated synthesizer")
for name in ("receiveLibraryUnpaced", "writeLibraryUnpaced"):
    b = results[name]
    print("%-22s %9.1f ms wall, %9.1f ms CPU (%.0f %% of the wall: nothing waits on unpaced ports)"
          % (name, b["real_time"], b["cpu_time"], b["cpu_share_of_wall"] * 100))
for name in ("receiveLibraryPaced", "writeLibraryPaced"):
    b = results[name]
    share, ratio = b["cpu_share_of_wall"] * 100, b["wall_to_wire_floor"]
    print("%-22s %9.1f ms wall, wire floor %.1f ms: ratio %.4f; CPU time %.3f %% of the wall"
          % (name, b["real_time"], b["wire_floor_s"] * 1000, ratio, share))
receive = results["receiveLibraryPaced"]
print("Goals for a receive: CPU time <= 2 %% of the wall time (%s), within 1 %% of the wire floor (%s)"
      % ("met" if receive["cpu_share_of_wall"] <= 0.02 else "missed",
         "met" if receive["wall_to_wire_floor"] <= 1.01 else "missed"))

searches = []
for round in range(1, rounds + 1):
    measured = load("%s/search-%d.json" % (work, round))
    search, curl = measured["wholeSearch"], measured["curlSevenPages"]
    searches.append((search["client_cpu_ms"] / search["real_time"], search["real_time"] / curl["real_time"],
                     search["real_time"], search["client_cpu_ms"], curl["real_time"]))
print("\nA whole Twitter search (seven pages of 100) against the emulated service, %d rounds" % rounds)
for share, to_curl, wall, cpu, curl_wall in searches:
    print("client: %.1f ms wall, %.2f ms CPU of its two threads (%.0f %% of the wall); curl, the same requests: "
          "%.1f ms (%.2f x)" % (wall, cpu, share * 100, curl_wall, to_curl))
share = statistics.median(s[0] for s in searches)
to_curl = statistics.median(s[1] for s in searches)
print("Goals (median of the rounds): client CPU <= 25 %% of its wall (%.0f %%, %s), wall <= 1.5 x curl's (%.2f x, %s)"
      % (share * 100, "met" if share <= 0.25 else "missed", to_curl, "met" if to_curl <= 1.5 else "missed"))

# What the machine charges for the client's wake-ups, to tell the client's own
# work from its host's: a virtual CPU that halts while idle may count the time
# taken to resume it as the woken thread's.
charges = []
for round in range(1, rounds + 1):
    benchmarks = json.load(open("%s/search-%d.json" % (work, round)))["benchmarks"]
    charge = {b["name"].split("/")[1]: b["charge_us_per_wakeup"] for b in benchmarks
              if b["name"].startswith("wakeUpCharge/")}
    wakeups = load("%s/search-%d.json" % (work, round))["wholeSearch"]["client_wakeups"]
    charges.append((wakeups, charge["0"], charge["1"]))
wakeups, free, one_cpu = (statistics.median(c[i] for c in charges) for i in range(3))
wall = statistics.median(s[2] for s in searches)
cpu = statistics.median(s[3] for s in searches)
extra = wakeups * max(free - one_cpu, 0) / 1000
print("The client's two threads slept and were woken %.1f times a search; a wake-up is charged %.1f us of CPU here "
      "(%.1f us with both threads on one CPU)" % (wakeups, free, one_cpu))
print("For information, not the goal: its CPU time less that difference, %.2f - %.2f ms, is %.0f %% of the wall"
      % (cpu, extra, (cpu - extra) / wall * 100))
PY

display=()
[[ -n "${DISPLAY:-}" ]] || display=(xvfb-run -a -s "-screen 0 1280x800x24")
"${display[@]}" "$build_dir/bench/tolmvesk_gui_benchmarks" --benchmark_repetitions=5 \
    --benchmark_out="$work/gui.json" --benchmark_out_format=json > /dev/null
python3 - "$work/gui.json" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"]
for b in runs:
    ms = b["real_time"]
    print("\n%s: median %.1f ms (%s the goal of <= 100 ms)" % (b["run_name"], ms, "meets" if ms <= 100 else "misses"))
PY
