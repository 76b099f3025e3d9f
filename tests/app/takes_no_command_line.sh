#!/bin/sh
# The program takes no command line, Qt's own options included: asked for a
# platform that does not exist, it must start anyway (on the one the
# environment names) instead of stopping at once.
# Usage: takes_no_command_line.sh path/to/tolvana
set -u
QT_QPA_PLATFORM=offscreen "$1" -platform no-such-platform -reverse -qwindowgeometry +10+10 >/dev/null 2>&1 &
program=$!
sleep 2
if kill -0 "$program" 2>/dev/null; then
  kill "$program"
  echo "1 passed, 0 failed"
  exit 0
fi
wait "$program"
echo "tolvana read its command line and stopped (exit $?)"
echo "0 passed, 1 failed"
exit 1
