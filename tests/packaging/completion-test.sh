#!/usr/bin/env bash
# Completes chargen command lines with the bash completion script and checks
# the words offered. The helpers of the bash-completion package are stood in
# for: only the script's own choices are under test.
set -uo pipefail
script=$1
_init_completion() {
  words=("${COMP_WORDS[@]}")
  cword=$COMP_CWORD
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
}
_filedir() { COMPREPLY=(FILES"${1-}"); }
compopt() { :; }
complete() { :; }
# shellcheck source=/dev/null
source "$script"

failures=0
expect() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _chargen
  local got="${COMPREPLY[*]}"
  if [[ $got != "$expected" ]]; then
    echo "chargen ${*:2}: offered \"$got\", expected \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}

expect "check-data generate advance sheet odds help" chargen ""
expect "generate" chargen ge
expect "--help --version" chargen -
expect "--race --rolls" chargen generate --r
expect "Dwarf" chargen generate --race D
expect "Random Female Male" chargen generate --gender ""
expect "sheet json" chargen generate --seed 1 --format ""
expect "FILES" chargen generate --output ""
expect "FILES-d" chargen generate --data ""
expect "" chargen generate --name ""
expect "--no-complete-career --no-aging --name" chargen generate --n
expect "basic= basic=Academic basic=Ranger basic=Rogue basic=Warrior" chargen generate --advance basic=
expect "advance" chargen adv
expect "FILESjson" chargen advance ""
expect "FILESjson" chargen advance party.json ""
expect "--keep-trappings" chargen advance party.json --k
expect "json sheet" chargen advance party.json --format ""
expect "exit exit=" chargen advance party.json --advance ex
expect "FILES-d" chargen advance party.json --data ""
expect "FILES" chargen advance party.json --output ""
expect "" chargen advance party.json --seed ""
expect "FILESjson" chargen sheet ""
expect "--output --help" chargen sheet party.json -
expect "FILES" chargen sheet party.json --output ""
expect "--long-run" chargen odds --l
expect "text json" chargen odds --format ""
expect "FILES-d" chargen check-data ""
expect "generate" chargen help gen
expect "sheet" chargen help sh
exit $((failures > 0))
