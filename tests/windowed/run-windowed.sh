#!/bin/sh
# Runs a windowed test on the display there is, or on a virtual one (Xvfb) when there is none;
# exit code 77 (skipped) when neither is available.
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$@"
fi
if command -v xvfb-run >/dev/null 2>&1; then
  # Start the search for a free server number away from 99, so runs started at the same moment on
  # one machine do not race for the same number.
  exec xvfb-run -a -n $((200 + $$ % 5000)) -s "-screen 0 1920x1080x24" "$@"
fi
echo "skipped: no display and no xvfb-run"
exit 77
