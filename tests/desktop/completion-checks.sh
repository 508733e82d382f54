#!/usr/bin/env bash
# Drives tolmvesk's bash completion as bash does: sources it in this bash
# process, sets COMP_WORDS and COMP_CWORD for a command line, calls the
# completion function and compares COMPREPLY with what is expected.
#   completion-checks.sh COMPLETION_FILE TOOL
set -uo pipefail

completion=$(realpath "$1")
tool=$(realpath "$2")

# shellcheck source=/dev/null
source "$completion" || { echo "FAILED: $completion does not load" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir Folder
touch Songs.tvlib SHOUT.TVLIB Single.tvprog Bundle.tvpreset Installed.itvpreset Old.XTV200_all \
    notes.txt key.pem Dump.syx LOUD.SYX

failures=0

# complete EXPECTED WORD...: the last WORD is the one being completed;
# EXPECTED is COMPREPLY sorted and joined by spaces.
complete_line() {
    local expected=$1
    shift
    COMP_WORDS=(tolmvesk "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tolmvesk
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
    if [[ "$got" == "$expected" ]]; then
        echo "ok: tolmvesk $* -> $got"
    else
        echo "FAILED: tolmvesk $*: expected '$expected', got '$got'" >&2
        failures=$((failures + 1))
    fi
}

# Commands and global options.
complete_line "convert" con
complete_line "emulate export-syx extract" e
complete_line "--help --version" --
# Each command's options.
complete_line "--help --json" info Songs.tvlib --
complete_line "--programs" receive --pro
complete_line "--read-before-write" write Songs.tvlib --re
complete_line "--help --json" backups --
complete_line "--fail-broken-dump --fail-clock-in-sysex --fail-nak-write --fail-other-maker --fail-silent-after --fail-split-sysex --fail-store-wrong --fail-wrong-number" send Songs.tvlib 1 --fail
complete_line "--in --in-stream" emulate --in
complete_line "--tls-cert --tls-key" twitter emulate --tls
complete_line "authorize delete emulate logout post retweet search tweet-program tweets whoami" twitter ""
complete_line "tweet-program tweets" twitter tw
complete_line "--help --json --virtual-twitter" twitter tweets --
complete_line "--virtual-twitter" twitter retweet --vi
complete_line "" twitter authorize --vi
complete_line "--json" twitter whoami --j
complete_line "diff duplicates" d
complete_line "--all --help --json" diff --
complete_line "--installed" duplicates Songs.tvlib --i
complete_line "--category --comment" find Songs.tvlib --c
complete_line "Lead" find Songs.tvlib --category L
complete_line "" find Songs.tvlib --name S
complete_line "Bundle.tvpreset Folder Installed.itvpreset Old.XTV200_all SHOUT.TVLIB Single.tvprog Songs.tvlib" duplicates Songs.tvlib --json ""
complete_line "--pin" twitter authorize --pi
complete_line "--fail-drop-connection --fail-malformed-json --fail-rate-limit --fail-slow --fail-status" twitter emulate --fail
complete_line "v1.1 v2" twitter logout --dialect ""
complete_line "params ports" help p
# The files each argument takes, by extension whatever its letter case.
complete_line "Bundle.tvpreset Folder Installed.itvpreset Old.XTV200_all SHOUT.TVLIB Single.tvprog Songs.tvlib" info ""
complete_line "Bundle.tvpreset Folder Installed.itvpreset Old.XTV200_all SHOUT.TVLIB Songs.tvlib" convert ""
complete_line "Bundle.tvpreset Folder SHOUT.TVLIB Songs.tvlib" convert Old.XTV200_all ""
complete_line "Folder SHOUT.TVLIB Songs.tvlib" receive ""
complete_line "Folder SHOUT.TVLIB Songs.tvlib" import-syx Dump.syx ""
complete_line "Folder Single.tvprog" extract Songs.tvlib 12 ""
complete_line "" extract Songs.tvlib ""
complete_line "Folder Single.tvprog" insert Songs.tvlib 5 ""
# Option values are skipped when counting arguments, and completed themselves.
complete_line "Folder SHOUT.TVLIB Songs.tvlib" write --programs 1-8 ""
complete_line "Folder Single.tvprog" insert --virtual-synth Songs.tvlib 5 ""
complete_line "Bundle.tvpreset Folder Installed.itvpreset Old.XTV200_all SHOUT.TVLIB Songs.tvlib" ports --virtual-synth --load ""
complete_line "key.pem" twitter emulate --tls-key k
complete_line "Bundle.tvpreset Folder Installed.itvpreset" twitter tweet-program ""
complete_line "Bundle.tvpreset Folder Installed.itvpreset" twitter tweet-program --virtual-twitter ""
complete_line "" twitter tweet-program Bundle.tvpreset ""
complete_line "1 10 11 12 13 14 15 16" receive x.tvlib --channel 1
complete_line "DataID= Date=" convert Songs.tvlib x.tvpreset --preset-info D
# After "--" a word beginning with "-" is a file.
touch -- -dash.tvlib
complete_line "-dash.tvlib" write -- -
complete_line "export-syx" export
complete_line "--as-current" export-syx Songs.tvlib x.syx --as
complete_line "--verify" write Songs.tvlib --ver
complete_line "Dump.syx Folder LOUD.SYX" export-syx Songs.tvlib ""
complete_line "Dump.syx Folder LOUD.SYX" import-syx ""

# Every command the tool lists in its usage is completed.
while read -r command; do
    complete_line "$command" "$command"
done < <("$tool" --help | sed -n 's/^\(Usage:\)\{0,1\} *tolmvesk \([a-z][a-z-]*\).*/\2/p' | sort -u | grep -v -x help)

if ((failures > 0)); then
    echo "$failures completion case(s) failed" >&2
    exit 1
fi
