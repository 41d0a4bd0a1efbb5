# The one line at a terminal that tells how far a long job has got. ./play, ./check and tools/packages.sh
# read this file.

# Keeps one line at the terminal, which each call redraws, cut to the terminal's width; with no words it
# ends the line. Does nothing without a terminal.
show_line() {
    [[ -t 2 ]] || return 0
    if (($# == 0)); then
        printf '\n' >&2
        return
    fi
    local columns line="$*"
    # The width is asked of stderr, which is the terminal even where there is no /dev/tty to open.
    columns=$(stty size <&2 2>/dev/null | cut -d ' ' -f 2)
    ((${columns:-0} > 0)) || columns=80 # A terminal that doesn't say
    printf '\r\e[K%s' "${line:0:columns-1}" >&2
}

# Copies a job's output from stdin to stdout, and meanwhile keeps the line saying `what` and how far the
# job has got, from ninja's "[N/M]" steps, the asset build's count of its files and ctest's "N/M Test".
# A function named as the second argument, if given, says more, such as another job's count. Wherever
# nothing changes for a while, as while one step links or builds the assets, the line counts the
# seconds, so that it never stands still. Ends the line when the output ends.
following() {
    local what=$1 more=${2:-} line="" partial="" step="" count="" said="" shown="" since=$SECONDS
    while :; do
        # A second's wait at most, so that the seconds go on; a line cut short by it is kept whole.
        if IFS= read -r -t 1 line; then
            line=$partial$line partial=""
            printf '%s\n' "$line"
            if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
                step="step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}" count=""
            elif [[ $line =~ ^"Building the pictures and sounds: "([0-9]+)" of "([0-9]+)$ ]]; then
                count=", the pictures and sounds ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
            elif [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +# ]]; then
                step="test ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
            fi
        elif (($? > 128)); then
            partial+=$line
        else
            [[ -z $partial$line ]] || printf '%s' "$partial$line"
            break
        fi
        local now="$what${step:+: }$step$count${more:+$($more)}"
        if [[ $now != "$said" ]]; then
            said=$now since=$SECONDS
        fi
        now=$said
        ((SECONDS - since < 2)) || now+=", $((SECONDS - since)) s"
        if [[ $now != "$shown" ]]; then
            show_line "$now"
            shown=$now
        fi
    done
    show_line ""
}
