#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PostgreSQL cluster of the tests' own: made with initdb in a folder of its own, owned by an
# unprivileged user (the server refuses to run as root), listening only on a Unix socket in that
# folder (no TCP port), with a superuser role named after the user who started it.
#   postgres_cluster.sh start <folder>   makes the cluster if needed and starts it; prints the
#                                        libpq connection string of its "tallimo" database
#   postgres_cluster.sh halt <folder>    stops it and keeps it; "start" brings it back
#   postgres_cluster.sh freeze <folder>  stops the server's processes where they stand (SIGSTOP):
#                                        connections stay open and nothing answers, as a pulled
#                                        cable looks to a client
#   postgres_cluster.sh thaw <folder>    lets them go on (SIGCONT)
#   postgres_cluster.sh stop <folder>    stops it (immediately) and removes the folder
#   postgres_cluster.sh available        exits 0 when the server's programs are installed
# As root the cluster belongs to the system user "postgres" (made by Debian's postgresql
# package), or to "nobody" where that user is missing; otherwise to the user running this.
set -euo pipefail

bin_dir=${PG_BIN_DIR:-}
if [ -z "$bin_dir" ]; then
  for candidate in /usr/lib/postgresql/*/bin; do
    [ -x "$candidate/initdb" ] && bin_dir=$candidate
  done
fi

command=${1:-}
if [ "$command" = available ]; then
  [ -n "$bin_dir" ] && [ -x "$bin_dir/initdb" ]
  exit
fi
folder=${2:?usage: postgres_cluster.sh start|halt|freeze|thaw|stop <folder>}

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  getent passwd "$owner" >/dev/null || owner=nobody
  as_owner=(setpriv --reuid="$owner" --regid="$(id -g "$owner")" --init-groups --)
fi

# Lets every process of a frozen server go on; nothing for one that is not.
thaw_server() {
  [ -f "$folder/data/postmaster.pid" ] || return 0
  local postmaster
  postmaster=$(head -n 1 "$folder/data/postmaster.pid")
  kill -CONT "$postmaster" 2>/dev/null || return 0
  for child in $(pgrep -P "$postmaster" || true); do
    kill -CONT "$child" 2>/dev/null || true
  done
}

case "$command" in
  start)
    [ -n "$bin_dir" ] || { echo "PostgreSQL's server programs are not installed" >&2; exit 2; }
    mkdir -p "$folder"
    folder=$(cd "$folder" && pwd)
    [ "$(id -u)" -eq 0 ] && chown "$owner" "$folder"
    chmod 0700 "$folder"
    if ! "${as_owner[@]}" test -w "$folder"; then
      echo "the cluster's owner cannot reach $folder: its parent folders need o+x" >&2
      exit 2
    fi
    if [ ! -f "$folder/data/PG_VERSION" ]; then
      "${as_owner[@]}" "$bin_dir/initdb" -D "$folder/data" -A trust -U tallimo_admin -E UTF8 \
        --locale=C.UTF-8 >"$folder/initdb.log" 2>&1
    fi
    # Password checks for local connections, so tests can exercise a wrong password; the
    # administrator keeps trust.
    cat >"$folder/data/pg_hba.conf" <<'HBA'
local all tallimo_admin trust
local all all scram-sha-256
HBA
    "${as_owner[@]}" "$bin_dir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=off" start >/dev/null
    if ! "${as_owner[@]}" "$bin_dir/psql" -h "$folder" -U tallimo_admin -d postgres -Atqc \
      "SELECT 1 FROM pg_database WHERE datname = 'tallimo'" | grep -q 1; then
      "${as_owner[@]}" "$bin_dir/createdb" -h "$folder" -U tallimo_admin tallimo
    fi
    echo "host=$folder dbname=tallimo user=tallimo_admin"
    ;;
  halt)
    # Stops the server and keeps the cluster, for tests of a server that goes away and comes back.
    "${as_owner[@]}" "$bin_dir/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null
    ;;
  freeze)
    # The postmaster first, so that it starts no process once its children are listed.
    postmaster=$(head -n 1 "$folder/data/postmaster.pid")
    kill -STOP "$postmaster"
    for child in $(pgrep -P "$postmaster" || true); do
      kill -STOP "$child"
    done
    ;;
  thaw)
    thaw_server
    ;;
  stop)
    if [ -f "$folder/data/postmaster.pid" ]; then
      thaw_server  # a stopped server could not stop
      "${as_owner[@]}" "$bin_dir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$folder"
    ;;
  *)
    echo "usage: postgres_cluster.sh start|halt|freeze|thaw|stop <folder> | available" >&2
    exit 2
    ;;
esac
