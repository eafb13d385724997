#!/usr/bin/env bash
# computer_side.sh SIM WORLD — runs inside the sandbox: the computer side sees
# only loopback and the sandbox link, reaches the appliances and knows their
# names, and nothing else.
set -euo pipefail
sim=$1 world=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

links=$(ip -o link show | awk -F': ' '{ sub(/@.*/, "", $2); print $2 }' | sort | paste -sd' ')
[[ $links == "corv0 lo" ]] || fail "links: $links"

expected=$("$sim" --world "$world" --print computer | sort | paste -sd' ')
got=$(ip -o -4 addr show dev corv0 | awk '{ print $4 }' | sort | paste -sd' ')
[[ $got == "$expected" ]] || fail "addresses of corv0: '$got', expected '$expected'"

[[ $(ip -4 route show default) == "default dev corv0"* ]] || fail "default route: $(ip -4 route show default)"
# The limited broadcast leaves over the sandbox link.
[[ $(ip -4 route get 255.255.255.255) == *"dev corv0"* ]] || fail "broadcast route: $(ip -4 route get 255.255.255.255)"

# Every appliance name of the world resolves to its address, through the system resolver.
while read -r address name; do
  [[ $(getent hosts "$name") == "$address "* ]] || fail "$name resolves to '$(getent hosts "$name")', expected $address"
done < <("$sim" --world "$world" --print hosts)
[[ $(getent hosts Office) == "192.0.2.20 "* || $world != */default.json ]] || fail "Office does not resolve"

# Names outside the world fail at once: DNS goes to loopback, where nothing answers.
start=$(date +%s%N)
if getent hosts no-such-appliance.example; then fail "an unknown name resolved"; fi
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
((elapsed_ms < 3000)) || fail "an unknown name took $elapsed_ms ms to fail"
[[ $(grep -E '^[[:space:]]*nameserver' /etc/resolv.conf) == "nameserver 127.0.0.1" ]] || fail "resolv.conf: $(cat /etc/resolv.conf)"

# The appliances answer over the sandbox link (smbd on 445).
while read -r cidr _; do
  timeout 5 bash -c "</dev/tcp/${cidr%/*}/445" || fail "no answer from ${cidr%/*}:445"
done < <("$sim" --world "$world" --print addresses)
echo ok
