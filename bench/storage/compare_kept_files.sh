#!/bin/sh
# Byte check of two builds of the engine: each writes the storage
# benchmark's file (shared and exclusive, at each size given) and the files
# must be equal but for the random filler of the security block (bytes 2388
# to 2643).
#
#   compare_kept_files.sh REFERENCE_BENCH NEW_BENCH [RECORDS ...]
#
# The reference may predate --exclusive; its shared file then stands for both.
set -eu
reference=$1
new=$2
shift 2
[ $# -gt 0 ] || set -- 1 1025 10000 100000
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0
for records in "$@"; do
    "$reference" --keep "$folder/ref.kdb" --records "$records" "$folder"
    for mode in shared exclusive; do
        flag=
        [ $mode = exclusive ] && flag=--exclusive
        "$new" --keep "$folder/new.kdb" $flag --records "$records" "$folder"
        # cmp -l counts bytes from 1; the filler is 2389 to 2644 there.
        differing=$(cmp -l "$folder/ref.kdb" "$folder/new.kdb" 2>&1 | awk '$1 !~ /^[0-9]+$/ || $1 < 2389 || $1 > 2644' | wc -l)
        if [ "$differing" -eq 0 ]; then
            echo "$records records, $mode: same bytes ($(stat -c %s "$folder/new.kdb") bytes)"
        else
            echo "$records records, $mode: $differing bytes differ"
            status=1
        fi
    done
done
exit $status
