#!/usr/bin/env bash
# Real time in the real window: between two minutes it sleeps until the next one, and a key
# still ends it at once. The key comes early in a minute, so a sleep that did not wake for it
# would hold the program until the next minute; the program must end within the key's minute.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1" 1280x960x24
open_window "$binary"
key 1      # the two-page display, on which real time can be set
key space  # leave the help screen
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab y  # real time on
settled_shot panel
key d  # drawn
# The first picture shown, so that the key below comes while the program sleeps.
for _ in $(seq 60); do
  settled_shot picture
  cmp -s "$work/panel.xwd" "$work/picture.xwd" || break
done
cmp -s "$work/panel.xwd" "$work/picture.xwd" && { echo "D drew no picture" >&2; exit 1; }
# From the minute's first seconds on, the program sleeps for the rest of the minute.
while [ "$(date +%-S)" -ge 40 ] || [ "$(date +%-S)" -lt 2 ]; do sleep 0.5; done
key_minute=$(date +%H%M)
key x End space space  # ends real time, then the program
timeout 60 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
end_minute=$(date +%H%M)
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/stderr" ] || [ "$end_minute" != "$key_minute" ]; then
  echo "real time ended at $end_minute after a key at $key_minute, exit code $status;" \
    "standard error:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "window real time test passed"
