#!/usr/bin/env bash
# Every option the program's help names for a command is in that command's
# section of the manual page and offered in that command's branch of the bash
# completion, and the manual page formats without a warning.
set -uo pipefail
chargen=$1 manual=$2 completion=$3
failures=0
# The manual's "OPTIONS OF COMMAND" section, up to the next section.
manual_section() {
  awk -v title=".SH OPTIONS OF ${1^^}" '$0 == title { on = 1; next } /^\.SH / { on = 0 } on' "$manual"
}
# The completion's branch for the command, up to the ;; that closes it.
completion_branch() {
  awk -v start="    $1)" '$0 == start { on = 1; next } on && /^      ;;$/ { exit } on' "$completion"
}
for command in generate advance sheet odds check-data; do
  section=$(manual_section "$command")
  branch=$(completion_branch "$command")
  for option in $("$chargen" help "$command" | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
    grep -q -- "${option//-/\\\\-}" <<<"$section" ||
      { echo "$command $option: not under OPTIONS OF ${command^^} in $manual" >&2; failures=$((failures + 1)); }
    grep -q -- "$option" <<<"$branch" ||
      { echo "$command $option: not in the $command branch of $completion" >&2; failures=$((failures + 1)); }
  done
done
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$manual" 2>&1)
  [[ -z $warnings ]] || { echo "$warnings" >&2; failures=$((failures + 1)); }
fi
exit $((failures > 0))
