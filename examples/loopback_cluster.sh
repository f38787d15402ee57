#!/bin/sh
# loopback_cluster.sh COMMAND [ARGUMENT...]
#
# Runs COMMAND beside a server of Octave's parallel package (pserver) on
# this machine, reachable at 127.0.0.1 only: both run in a network namespace
# of their own that holds nothing but the loopback interface, so the server
# (which listens on every interface of its namespace, on the package's fixed
# ports) can be reached neither from another machine nor by another server
# or client on this one. The namespace has a host name of its own too, which
# keeps the server's pid file apart from any other server's.
#
# The server refuses to run as root, so under root it runs as nobody; the
# project's folders must then be readable by every user. The server's home
# is a fresh folder from mktemp, removed at the end; the server program
# writes its pid file to /tmp/.octave-<host name>.pid, a place it fixes
# itself, so the host name carries that folder's unique suffix. When COMMAND ends
# the server is stopped, and the script fails if any process is left in the
# namespace. It exits with COMMAND's status otherwise.
set -u

if [ "${TVLAG_LOOPBACK_NAMESPACE:-}" != 1 ]; then
  if [ "$(id -u)" = 0 ]; then
    exec env TVLAG_LOOPBACK_NAMESPACE=1 unshare --net --uts "$0" "$@"
  fi
  exec env TVLAG_LOOPBACK_NAMESPACE=1 unshare --user --map-current-user --net --uts "$0" "$@"
fi

ip link set lo up || exit 1
work=$(mktemp -d "${TMPDIR:-/tmp}/tvlag-loopback.XXXXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
host="tvlag-loopback-${work##*.}"
hostname "$host" || exit 1
pidfile="/tmp/.octave-$host.pid"
mkdir "$work/home" || exit 1

as_server_user="env HOME=$work/home"
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$work" && chown nobody:nogroup "$work/home" || exit 1
  as_server_user="setpriv --reuid=nobody --regid=nogroup --clear-groups $as_server_user"
fi
# What pserver(struct('use_tls', false)) would run, had the package's
# pserver not rejected every options structure: the server program of the
# Debian package. It forks and returns at once; the detached child writes the
# pid file and then opens the package's fixed ports (12501 and 12502), so on
# a busy machine both come later: wait until the server is listening.
$as_server_user /usr/libexec/octave-pserver --octave-binary="$(command -v octave-cli)" --no-auth \
  >/dev/null || exit 1
server_ready() {
  server=$(cat "$pidfile" 2>/dev/null)
  case "$server" in ''|*[!0-9]*) return 1 ;; esac
  for port in 12501 12502; do
    [ -n "$(ss -Hltn "sport = :$port")" ] || return 1
  done
}
for attempt in $(seq 600); do
  server_ready && break
  sleep 0.1
done
if ! server_ready; then
  echo "loopback_cluster.sh: the server was not listening within 60 s (pid file $pidfile)" >&2
  case "$server" in ''|*[!0-9]*) ;; *) kill "$server" ;; esac
  exit 1
fi

"$@"
status=$?

kill "$server"
namespace=$(stat -L -c %i /proc/self/ns/net)
left=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  # Every process of this namespace but this shell and the pipeline's own.
  left=$(ps -eo pid=,ppid=,netns=,comm= | awk -v ns="$namespace" -v me=$$ \
           '$3 == ns && $1 != me && $2 != me && $4 != "ps" && $4 != "awk" {print $1 " " $4}')
  [ -z "$left" ] && break
  sleep 0.5
done
rm -f "$pidfile"
if [ -n "$left" ]; then
  echo "loopback_cluster.sh: processes left behind:" $left >&2
  exit 1
fi
exit $status
