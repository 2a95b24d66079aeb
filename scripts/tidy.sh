#!/usr/bin/env bash
# Runs clang-tidy's bug-finding checks (the root .clang-tidy) over src/ and tools/, with the compile database of the
# release build. Prints the findings and fails when there is any.
# usage: scripts/tidy.sh [-jN] [file regex]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/setup.sh"

jobs=6
if [[ ${1-} == -j* ]]; then
    jobs=${1#-j}
    shift
fi
filter=${1-}

build release -j "$jobs"
database=$root/build/tidy
mkdir -p "$database"
# clang reads the source headers in place of the precompiled header of g++, and is not told about g++'s own warnings.
python3 - "$root" "$database/compile_commands.json" <<'PYTHON'
import json, re, shlex, sys
root, out = sys.argv[1], sys.argv[2]
entries = []
for entry in json.load(open(f"{root}/build/release/compile_commands.json")):
    if not re.match(rf"{re.escape(root)}/(src|tools)/", entry["file"]):
        continue
    words, kept = shlex.split(entry["command"]), []
    skip = False
    for word in words:
        if skip:
            skip = False
            kept.append(f"{root}/cmake/Precompiled.h")
            continue
        if word == "-include":
            skip = True
        elif word == "-Winvalid-pch" or word in ("-Wno-restrict", "-Wno-stringop-overflow", "-Wno-stringop-overread",
                                                   "-Wno-use-after-free", "-Wno-maybe-uninitialized"):
            continue
        elif word == "-Werror":
            continue
        kept.append(word)
    entry["command"] = shlex.join(kept)
    entries.append(entry)
json.dump(entries, open(out, "w"), indent=1)
PYTHON

tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy) || {
    echo "scripts/tidy.sh needs the clang-tidy package" >&2
    exit 2
}
say "Running clang-tidy"
log=$database/findings.txt
"$tidy" -quiet -j "$jobs" -p "$database" -header-filter "^$root/(src|tools)/" "$root/(src|tools)/.*${filter}" \
    >"$log" 2>&1 || true
# Only what a check says about our own files is a finding. clang 14 cannot read some of the standard library's
# ranges, nor aggregates built with parentheses; it says so as errors, and checks the rest of those files.
sed 's/\x1b\[[0-9;]*m//g' "$log" >"$database/plain.txt"
grep -E "^$root/(src|tools)/.*: warning: " "$database/plain.txt" | sort -u >"$database/unique.txt" || true
unread=$(grep -cE ': error: .*\[clang-diagnostic-error\]$' "$database/plain.txt" || true)
count=$(wc -l <"$database/unique.txt")
cat "$database/unique.txt"
((unread == 0)) || say "$unread errors where clang could not read the code (see $database/plain.txt)"
say "$count findings"
((count == 0))
