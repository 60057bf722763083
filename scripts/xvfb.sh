# shellcheck shell=bash
# Sourced: start_xvfb starts a private Xvfb and exports DISPLAY; stop it with
# stop_xvfb. When the server does not come up, start_xvfb says so on stderr,
# with the server's own messages, and answers 1: nothing that needs the
# display may run then.
start_xvfb() {
  local fdfile logfile display
  fdfile=$(mktemp) && logfile=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >"$logfile" 2>&1 &
  VORN_XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    kill -0 "$VORN_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  display=$(tr -d '\n' <"$fdfile")
  if [ -z "$display" ] || ! kill -0 "$VORN_XVFB_PID" 2>/dev/null; then
    echo "xvfb: the X server did not start" >&2
    sed 's/^/xvfb: /' "$logfile" >&2
    rm -f "$fdfile" "$logfile"
    stop_xvfb
    return 1
  fi
  rm -f "$fdfile" "$logfile"
  export DISPLAY=":$display"
}

stop_xvfb() {
  if [ -n "${VORN_XVFB_PID:-}" ]; then
    kill "$VORN_XVFB_PID" 2>/dev/null
    wait "$VORN_XVFB_PID" 2>/dev/null
  fi
  VORN_XVFB_PID=
  return 0
}
