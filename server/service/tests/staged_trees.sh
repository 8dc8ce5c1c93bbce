#!/usr/bin/env bash
# The staged trees are relocatable and installable: copied to another folder, every program and
# plug-in finds the project's libraries through a RUNPATH relative to its own folder (never the
# build folder), the copied server answers on its ports and the copied client starts; and
# cmake --install into a temporary prefix writes the three trees and a unit with User=. The demo
# (tools/demo-trees, as tools/run makes it) leaves the staged trees alone: the install holds no
# file of it, and the installed server listens on its default addresses (clients from every
# address, administration on loopback only).
# Usage: staged_trees.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -a "$build/stage/server" "$build/stage/client" "$build/stage/manager" "$tmp/"
checked=0
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  runpath=$(readelf -d "$f" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]/\2/p')
  IFS=: read -r -a entries <<<"$runpath"
  for e in "${entries[@]}"; do
    case "$e" in '$ORIGIN'*) ;; *) fail "$f: RUNPATH entry $e is not relative to the file's folder" ;; esac
  done
  deps=$(ldd "$f" 2>&1) || true
  if grep -q 'not found' <<<"$deps"; then fail "$f: $(grep 'not found' <<<"$deps")"; fi
  if grep -qF "$build" <<<"$deps"; then fail "$f: a library from the build folder: $(grep -F "$build" <<<"$deps")"; fi
  checked=$((checked + 1))
done < <(find "$tmp" -type f -print0)
[ "$checked" -gt 10 ] || fail "only $checked ELF files in the staged trees"

# start_server <server folder> <error file>: the server there on free ports ($admin, $client),
# up once the administration port greets and the client port answers.
start_server() {
  for attempt in 1 2 3 4 5; do
    admin=$((20000 + RANDOM % 20000)); client=$((admin + 1))
    "$1/VELTServerSV" --foreground --admin-port "$admin" --client-port "$client" 2>"$2" &
    pids+=($!)
    up=0
    for _ in $(seq 1 50); do
      if greeting=$(timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$admin && head -c 6 <&3" 2>/dev/null) \
         && [ "$greeting" = 'W0|4|1' ] && (exec 3<>"/dev/tcp/127.0.0.1/$client") 2>/dev/null; then up=1; break; fi
      kill -0 "${pids[-1]}" 2>/dev/null || break
      sleep 0.1
    done
    [ "$up" = 1 ] && return 0
    kill "${pids[-1]}" 2>/dev/null || true
  done
  return 1
}

# The copied server on free ports: its greeting on the administration port.
start_server "$tmp/server" "$tmp/server.err" || fail "the copied server did not come up: $(cat "$tmp/server.err")"
grep -q 'Hizmet Portu Açıldı' "$tmp/server.err" || fail "no log lines on standard error in the foreground"

# The copied client starts and stays up (its login window), offscreen.
QT_QPA_PLATFORM=offscreen "$tmp/client/VELTEntegre" >"$tmp/client.out" 2>&1 &
pids+=($!)
sleep 3
kill -0 "${pids[-1]}" 2>/dev/null || fail "the copied client ended: $(cat "$tmp/client.out")"

# The demo in its own folder, as tools/run makes it before an install.
"$(dirname "$0")/../../../tools/demo-trees" "$build" >"$tmp/demo.log" 2>&1 || fail "tools/demo-trees: $(cat "$tmp/demo.log")"
[ -f "$build/demo/server/VELTServerSV.ini" ] || fail "the demo has no server settings"
for f in server/VELTServerSV.ini client/VELTEntegre.ini client/lbaglanti.velt; do
  [ ! -e "$build/stage/$f" ] || fail "the demo wrote into the staged trees: $f"
done

# cmake --install into a temporary prefix, leaving the system's users and units alone.
VELT_INSTALL_NO_REGISTER=1 cmake --install "$build" --prefix "$tmp/opt" >"$tmp/install.log" \
  || fail "cmake --install: $(cat "$tmp/install.log")"
unit="$tmp/opt/server/VELTServerSVC.service"
for f in server/VELTServerSV manager/VELTServerServisYoneticisi client/VELTEntegre; do
  [ -x "$tmp/opt/$f" ] || fail "not installed: $f"
done
grep -qx 'User=velt' "$unit" || fail "no User= in the unit: $(cat "$unit")"
grep -qx "ExecStart=$tmp/opt/server/VELTServerSV --foreground" "$unit" || fail "ExecStart: $(grep ExecStart "$unit")"
grep -qx "WorkingDirectory=$tmp/opt/server" "$unit" || fail "WorkingDirectory: $(grep WorkingDirectory "$unit")"
[ -z "$(find "$tmp/opt" -name '*.pid' -o -path '*/LOG/*' -type f)" ] || fail "run-time files installed"
demo_files=$(find "$tmp/opt" -name '*.ini' -o -name '*.pdf' -o -name '*.sqlite*' -o -name '*.VELTSYS' -o -name lbaglanti.velt \
             -o -path '*/SQLRep/Hazir/*' -type f)
[ -z "$demo_files" ] || fail "demo files installed: $demo_files"

# The installed server on its default addresses (free ports, as another server may hold 5613/5614).
start_server "$tmp/opt/server" "$tmp/installed.err" || fail "the installed server did not come up: $(cat "$tmp/installed.err")"
listening=$(ss -ltnH)
grep -qE "[[:space:]](0\.0\.0\.0|\*):$client[[:space:]]" <<<"$listening" || fail "client port not on every address: $(grep ":$client" <<<"$listening")"
grep -qE "[[:space:]]127\.0\.0\.1:$admin[[:space:]]" <<<"$listening" || fail "administration port not on loopback: $(grep ":$admin" <<<"$listening")"
echo "staged trees: $checked ELF files relocatable, server and client started from a copy, install without the demo ok"
