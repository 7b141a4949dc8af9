# Counts the Wine server requests of one program's start, from the request
# trace of a Wine server started with -d1, cut to the lines written while the
# program started (it must be the only process that starts in them). Phases,
# by what the program's own threads ask the server:
#   load    from the process's first thread up to its first window;
#   create  from there until its main window (the first of class main_class)
#           is shown;
#   paint   from the show until the main thread first finds its queue empty,
#           every window painted: the first digit is on the screen by then.
# Prints "phase load N", "phase create N", "phase paint N", "others N" (the
# requests of other processes meanwhile, as the desktop's, until the end of
# paint) and "request NAME N" for each kind of request of the program over
# all three phases.
# Usage: awk -v main_class=Znakomer.Form -f wine-requests.awk TRACE

function hex(text,    i, value) {
    value = 0
    for (i = 1; i <= length(text); i++)
        value = value * 16 + index("0123456789abcdef", tolower(substr(text, i, 1))) - 1
    return value
}
function field(name,    at) {
    if (!match($0, name "=[0-9a-fA-F]+"))
        return ""
    return substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1)
}

$1 !~ /^[0-9a-f]+:$/ { next }
phase == "done" { next }
{ tid = substr($1, 1, length($1) - 1) }

# The program's first thread, and every thread its threads start.
phase == "" && $2 == "init_first_thread()" {
    main = field("tid")
    own[main] = 1
    phase = "load"
    next
}
phase == "" { next }
own[tid] && $2 == "new_thread()" { own[field("tid")] = 1 }

# A request, not a reply: "name(" rather than "name()".
$2 ~ /^[a-z_0-9]+\($/ {
    if (!own[tid]) {
        others++
        next
    }
    name = substr($2, 1, length($2) - 1)
    if (phase == "load" && name == "create_window")
        phase = "create"
    if (phase == "create" && name == "set_window_pos" && field("handle") == form &&
        int(hex(field("swp_flags")) / 64) % 2 == 1)
        phase = "paint"
    count[phase]++
    kind[name]++
    if (name == "create_window" && index($0, "class=L\"" main_class "\"") && form == "")
        asked[tid] = 1
    next
}
asked[tid] && $2 == "create_window()" {
    form = field("handle")
    asked[tid] = 0
}
phase == "paint" && tid == main && $2 == "get_message()" && $4 == "PENDING" { phase = "done" }

END {
    printf "phase load %d\nphase create %d\nphase paint %d\nothers %d\n", count["load"], count["create"], count["paint"], others
    for (name in kind)
        printf "request %s %d\n", name, kind[name]
    if (phase != "done")
        print "the trace ends before the program's first idle moment" > "/dev/stderr"
}
