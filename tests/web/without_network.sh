#!/bin/sh
# Runs a command where there is no network: in a network namespace of its own with loopback alone,
# for the browsers whose drivers cannot cut a page off the network (Firefox's, WebKit's).
#   sh tests/web/without_network.sh node --test tests/web/offline_test.mjs
if ! command -v ip >/dev/null; then
  echo "ip is missing: install Debian's package iproute2 (tools/dev.sh test does)." >&2
  exit 1
fi
if ! unshare --net --map-root-user true 2>/dev/null; then
  echo "No network namespace can be made here (unshare --net --map-root-user): run as root, or where" \
    "user namespaces are allowed (sysctl kernel.unprivileged_userns_clone=1)." >&2
  exit 1
fi
exec unshare --net --map-root-user sh -c 'ip link set lo up && exec "$0" "$@"' "$@"
