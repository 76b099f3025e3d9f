#!/bin/sh
# Runs two builds of click_texts on the same random clicks and fails on the
# first text they write differently.
# Usage: same_click_texts.sh count program-a program-b
set -eu
count=$1
a=$("$2" "$count" | sha256sum)
b=$("$3" "$count" | sha256sum)
if [ "$a" != "$b" ]; then
  "$2" "$count" >"${TMPDIR:-/tmp}/clicks-a.txt"
  "$3" "$count" >"${TMPDIR:-/tmp}/clicks-b.txt"
  diff "${TMPDIR:-/tmp}/clicks-a.txt" "${TMPDIR:-/tmp}/clicks-b.txt" | head -20
  exit 1
fi
echo "$count clicks, the same texts: ${a%% *}"
