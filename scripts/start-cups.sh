#!/usr/bin/env bash
# Starts the local CUPS server the printing tests print through, with the "qvfile" backend: a queue
# whose device is qvfile:/some/folder drops every job, exactly as the program sent it, into that
# folder as job-<id>.pdf. Idempotent: a running server is left running.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

BACKEND=/usr/lib/cups/backend/qvfile
$SUDO tee "$BACKEND" >/dev/null <<'BACKEND_SCRIPT'
#!/bin/sh
# CUPS backend of the test printers: qvfile:/folder writes each job into /folder.
if [ $# -eq 0 ]; then
  echo 'direct qvfile "Unknown" "Quorvel test printer (jobs into a folder)"'
  exit 0
fi
folder="${DEVICE_URI#qvfile:}"
[ -d "$folder" ] || { echo "ERROR: no folder $folder" >&2; exit 1; }
target="$folder/job-$1.pdf"
if [ $# -ge 6 ]; then cat "$6" > "$target.part"; else cat > "$target.part"; fi
chmod 0644 "$target.part"
mv "$target.part" "$target"
exit 0
BACKEND_SCRIPT
# CUPS runs a backend as root only when nobody else may read or run it.
$SUDO chmod 0700 "$BACKEND"
$SUDO chown root:root "$BACKEND"

if lpstat -r 2>/dev/null | grep -q "is running"; then
  exit 0
fi
$SUDO mkdir -p /run/cups
$SUDO cupsd
for _ in $(seq 1 50); do
  if lpstat -r 2>/dev/null | grep -q "is running"; then
    exit 0
  fi
  sleep 0.1
done
echo "start-cups: the CUPS server did not start" >&2
exit 1
