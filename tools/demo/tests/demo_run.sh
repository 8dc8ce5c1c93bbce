#!/usr/bin/env bash
# tools/demo-run and tools/demo-trees on a demo of their own (the build's staged trees and demo
# set-up, a temporary folder, free ports in the demo's settings): a port that another server
# holds stops the run with a message naming that port and starts nothing, a run started while
# the demo runs stops with a message and leaves the running one alone, and the demo starts
# once its ports are free. The client runs offscreen.
# Usage: demo_run.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
tools=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
export QT_QPA_PLATFORM=offscreen

# A build folder of its own, so that the demo lands in $tmp/build/demo.
mkdir "$tmp/build"
ln -s "$build/stage" "$tmp/build/stage"
ln -s "$build/bin" "$tmp/build/bin"
"$tools/demo-trees" "$tmp/build" >"$tmp/trees.log" 2>&1 || fail "tools/demo-trees: $(cat "$tmp/trees.log")"
demo="$tmp/build/demo"

# Three ports nothing answers on: the demo's two and the other server's administration port,
# below the range the system hands out to outgoing connections (a port there can be taken
# without anything listening on it).
read -r ephemeral _ </proc/sys/net/ipv4/ip_local_port_range
ports=()
while [ ${#ports[@]} -lt 3 ]; do
  p=$((10000 + RANDOM % (ephemeral - 10000)))
  answers "$p" || [[ " ${ports[*]-} " == *" $p "* ]] || ports+=("$p")
done
client=${ports[0]} admin=${ports[1]} other=${ports[2]}
# One written with blanks around "=", which the server reads as well.
sed -i "/^\[Network\]/a ClientPort = $client\nAdminPort=$admin" "$demo/server/VELTServerSV.ini"
grep -qx "ClientPort = $client" "$demo/server/VELTServerSV.ini" || fail "no [Network] section: $(cat "$demo/server/VELTServerSV.ini")"

# A demo whose client has no connection file yet gets one naming the demo server's client port,
# so that its client reaches that server and not whatever answers on the default port.
rm "$demo/client/lbaglanti.velt"
"$tools/demo-trees" "$tmp/build" >"$tmp/trees.log" 2>&1 || fail "tools/demo-trees again: $(cat "$tmp/trees.log")"
tr -d '\r' <"$demo/client/lbaglanti.velt" | grep -qx "PORT=$client" || fail "client connection file: $(cat "$demo/client/lbaglanti.velt")"

# wait_for <port> <pid>: the port answers while the process lives (at most 20 seconds).
wait_for() {
  for _ in $(seq 1 100); do
    answers "$1" && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Another server holds one of the demo's ports: the run says which and starts nothing.
cp -a "$build/stage/server" "$tmp/other"
for held in client admin; do
  if [ "$held" = client ]; then args=(--client-port "$client" --admin-port "$other"); port=$client
  else args=(--client-port "$other" --admin-port "$admin"); port=$admin; fi
  "$tmp/other/VELTServerSV" --foreground "${args[@]}" 2>"$tmp/other.err" &
  pids+=($!)
  wait_for "$port" "${pids[-1]}" || fail "the other server did not come up: $(cat "$tmp/other.err")"
  rc=0
  timeout 60 "$tools/demo-run" "$tmp/build" >"$tmp/run.out" 2>&1 || rc=$?
  [ "$rc" = 1 ] || fail "$held port held: exit $rc, $(cat "$tmp/run.out")"
  grep -q "port $port .* is in use by another program" "$tmp/run.out" || fail "$held port held: $(cat "$tmp/run.out")"
  grep -q "PORT= of $demo/client/lbaglanti.velt" "$tmp/run.out" || fail "$held port held, client file not named: $(cat "$tmp/run.out")"
  [ ! -e "$demo/server/VELTServerSV.pid" ] || fail "$held port held: the demo server started"
  kill -0 "${pids[-1]}" 2>/dev/null || fail "$held port held: the other server ended"
  kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true
done

# The ports free: the demo starts, its server on the demo's ports and its client beside it.
"$tools/demo-run" "$tmp/build" >"$tmp/first.out" 2>&1 &
first=$!
pids+=($first)
for _ in $(seq 1 100); do
  [ -s "$demo/server/VELTServerSV.pid" ] && answers "$client" && answers "$admin" && break
  kill -0 "$first" 2>/dev/null || fail "the demo did not start: $(cat "$tmp/first.out")"
  sleep 0.2
done
answers "$client" || fail "the demo's client port does not answer: $(cat "$tmp/first.out")"
server=$(cat "$demo/server/VELTServerSV.pid")

# A second run while it runs: a message, and the running demo keeps its server.
for step in demo-trees demo-run; do
  rc=0
  timeout 60 "$tools/$step" "$tmp/build" >"$tmp/second.out" 2>&1 || rc=$?
  [ "$rc" = 1 ] || fail "second $step: exit $rc, $(cat "$tmp/second.out")"
  grep -q "already runs (VELTServerSV, pid $server)" "$tmp/second.out" || fail "second $step: $(cat "$tmp/second.out")"
  [ "$(cat "$demo/server/VELTServerSV.pid")" = "$server" ] && kill -0 "$server" && answers "$client" \
    || fail "second $step: the running demo was disturbed"
done

# Stopping the first run stops its server and client.
kill "$first"
wait "$first" 2>/dev/null || true
for _ in $(seq 1 50); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
kill -0 "$server" 2>/dev/null && fail "the demo server outlived its run"
echo "demo run: held ports named, a second run refused, the demo started and stopped"
