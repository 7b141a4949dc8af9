# shellcheck shell=bash
# A PASS or FAIL line for each check a script makes, and the count at the
# end: "N passed, M failed", and exit status 1 when any check failed.

passed=0
failed=0
pass() {
    echo "PASS: $1"
    passed=$((passed + 1))
}
fail() {
    echo "FAIL: $1${2:+ -- $2}"
    failed=$((failed + 1))
}

# A check made by a command, which passes when the command succeeds; what it
# prints, on either stream, is shown under the check's line, indented. The
# command sees this function's locals in place of the script's variables of
# the same names: theirs are named so that no script has them.
check() { # name, command...
    local tally_name=$1 tally_output
    shift
    if tally_output=$("$@" 2>&1); then pass "$tally_name"; else fail "$tally_name"; fi
    [[ -z $tally_output ]] || sed 's/^/    /' <<<"$tally_output"
}

tally_line() { echo "$passed passed, $failed failed"; }

# Ends the script with the count.
tally_exit() {
    tally_line
    ((failed == 0)) || exit 1
    exit 0
}
