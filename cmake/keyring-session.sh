#!/usr/bin/env bash
# Runs inside the test's private session bus (run-test.sh starts it with dbus-run-session
# and a bus configuration that activates nothing). "unlocked": a secret service is started
# first, gnome-keyring-daemon with a login keyring in the test's home, created and unlocked
# with a throw-away password (an empty one creates no keyring); "absent": no secret service is on the bus, nor can one be started.
set -u
mode=$1
shift
keyring_pid=
cleanup() {
  if [ -n "$keyring_pid" ]; then
    kill "$keyring_pid" 2>/dev/null
    wait "$keyring_pid" 2>/dev/null
  fi
}
trap cleanup EXIT
has_secret_service() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
case "$mode" in
  unlocked)
    command -v gnome-keyring-daemon >/dev/null \
      || { echo "keyring-session: gnome-keyring-daemon is needed (scripts/setup.sh)" >&2; exit 1; }
    printf 'kelvane-test' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$HOME/keyring.log" 2>&1 &
    keyring_pid=$!
    for _ in $(seq 100); do
      has_secret_service && break
      sleep 0.1
    done
    if ! has_secret_service; then
      echo "keyring-session: the secret service did not start:" >&2
      cat "$HOME/keyring.log" >&2
      exit 1
    fi
    ;;
  absent)
    if has_secret_service; then
      echo "keyring-session: a secret service is on the bus that should have none" >&2
      exit 1
    fi
    ;;
  *)
    echo "keyring-session: unknown mode '$mode'" >&2
    exit 2
    ;;
esac
"$@"
