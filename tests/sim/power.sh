#!/bin/bash
# power.sh SANDBOX_DIR — runs on the computer side of the sandbox with worlds/power.json: an
# appliance that sleeps or is off answers nothing at all (no discovery reply, and HTTP and SMB
# connections go unanswered rather than refused); a magic packet wakes a sleeping one after its
# delay, but only one for its MAC, and never one that is off; "power on" brings it back; an
# appliance the world puts to sleep starts asleep.
set -u
sandbox=$1
. "$(dirname "$0")/../support/check.sh"
peer=$(dirname "$0")/peer.py
office=192.0.2.20 office_mac=02-00-00-12-34-AB # wakes 1.5 s after its magic packet
den=192.0.2.21 den_mac=02-00-00-56-78-CD       # starts asleep
power() { "$sandbox/power" "$SANDBOX_STATE" "$@"; }
silent() {
  ! "$peer" discover 192.0.2.255 | grep -xF "$1" >/dev/null && [ -z "$("$peer" discover "$1")" ] &&
    [ -z "$("$peer" status "$1")" ] &&
    [ "$("$peer" connect "$1" 80)" = silent ] && [ "$("$peer" connect "$1" 445)" = silent ]
}
answers() {
  "$peer" discover 192.0.2.255 | grep -xF "$1" >/dev/null && [ "$("$peer" discover "$1")" = "$1" ] &&
    [ "$("$peer" status "$1" | wc -l)" = 2 ] &&
    [ "$(curl -s -m 5 -o /dev/null -w '%{http_code}' "http://$1/")" = 200 ] &&
    smbclient "//$1/Shared Files" -N -c ls >/dev/null 2>&1
}
stays_silent() { [ "$("$peer" awake "$1" 80 2.5)" = silent ]; }
# took SECONDS MIN MAX: a time in seconds between MIN and MAX
took() { [[ $1 =~ ^[0-9.]+$ ]] && awk -v t="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(t >= lo && t < hi) }'; }

check "an appliance the world puts to sleep starts asleep" silent $den
check "the other one answers" answers $office
"$peer" wake $den_mac $den 7
check "a magic packet to its own address, port 7, wakes it" took "$("$peer" awake $den 445 5)" 0 5
check "then it answers" answers $den

power sleep $office
check "sleep: the appliance answers nothing at all" silent $office
"$peer" wake 02-00-00-12-34-AC 192.0.2.255 # another MAC
"$peer" wake $office_mac 192.0.2.255 9 00  # one byte too many
check "a magic packet for another MAC, or a malformed one, does not wake it" stays_silent $office
sent=$(date +%s.%N)
"$peer" wake $office_mac 192.0.2.255
"$peer" awake $office 80 8 >/dev/null
woke=$(awk -v from="$sent" -v to="$(date +%s.%N)" 'BEGIN { printf "%.2f", to - from }')
check "one for its MAC to the broadcast address wakes it after its delay of 1.5 s ($woke s)" took "$woke" 1.5 8
check "then it answers" answers $office

power off $office
check "off: the appliance answers nothing at all" silent $office
"$peer" wake $office_mac 192.0.2.255
"$peer" wake $office_mac $office 7
check "a magic packet does not wake an appliance that is off" stays_silent $office
check "nor does it go to sleep" eval '! power sleep $office 2>/dev/null'
power on $office
check "power on brings it back: it answers once the command returns" answers $office
power sleep $den
power on $den
check "and wakes one that sleeps" answers $den
exit $fail
