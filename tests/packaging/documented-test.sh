#!/usr/bin/env bash
# Every option the program's help names is in the manual page and offered by
# the bash completion, and the manual page formats without a warning.
set -uo pipefail
chargen=$1 manual=$2 completion=$3
failures=0
for command in generate odds check-data; do
  for option in $("$chargen" help "$command" | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
    grep -q -- "${option//-/\\\\-}" "$manual" || { echo "$command $option: not in $manual" >&2; failures=$((failures + 1)); }
    grep -q -- "$option" "$completion" || { echo "$command $option: not in $completion" >&2; failures=$((failures + 1)); }
  done
done
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$manual" 2>&1)
  [[ -z $warnings ]] || { echo "$warnings" >&2; failures=$((failures + 1)); }
fi
exit $((failures > 0))
