#!/usr/bin/env bash
# Makes sure a print service runs with a PDF queue "PDF" as the default printer, so that the
# printing tests go through a real printer. Installs what is missing, starts the scheduler when
# none answers, and does nothing more when everything is in place already.
#   TBX_PDF_OUT  folder the PDF queue writes its files to (default /var/spool/cups-pdf/tamborix)
set -euo pipefail

queue=PDF
out="${TBX_PDF_OUT:-/var/spool/cups-pdf/tamborix}"
conf=/etc/cups/cups-pdf.conf

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash "$(dirname "$0")/install-packages.sh" cups cups-client printer-driver-cups-pdf

# A fixed output folder for every user, and the job number in each file name, so that a test can
# tell its own PDF from earlier ones.
set_key() {
  local key="$1" value="$2"
  if ! grep -qx "$key $value" "$conf"; then
    if grep -q "^$key " "$conf"; then
      $sudo sed -i "s|^$key .*|$key $value|" "$conf"
    else
      echo "$key $value" | $sudo tee -a "$conf" >/dev/null
    fi
  fi
}
set_key Out "$out"
set_key AnonDirName "$out"
set_key Label 1
# Readable for the user who runs the tests, whoever the queue ran the job as.
set_key UserUMask 0022
set_key AnonUMask 0022
$sudo mkdir -p "$out"
$sudo chmod 1777 "$out"

wait_for() {  # wait_for <seconds> <command...>
  local limit=$(($1 * 10))
  shift
  for ((i = 0; i < limit; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  "$@"
}
scheduler_up() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

if ! scheduler_up; then
  echo "print-service: starting cupsd"
  $sudo mkdir -p /run/cups /var/log/cups
  # Its own session, so that it outlives this script and the CI step that started it.
  $sudo setsid cupsd -f </dev/null >>/var/log/cups/tamborix-cupsd.log 2>&1 &
  wait_for 30 scheduler_up || { echo "print-service: cupsd does not answer" >&2; exit 1; }
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  echo "print-service: adding the queue $queue"
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  model=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}' || true)
  if [ -n "$model" ]; then
    $sudo lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model"
  else
    $sudo lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd"
  fi
fi
# A queue stopped by an earlier failed job would hold every new one.
$sudo cupsenable "$queue"
$sudo cupsaccept "$queue"

default_ok() { lpstat -d 2>/dev/null | grep -q ": $queue\$"; }
if ! default_ok; then
  $sudo lpadmin -d "$queue"
  lpoptions -d "$queue" >/dev/null
fi
wait_for 30 default_ok || { echo "print-service: $queue is not the default printer" >&2; exit 1; }
echo "print-service: $(lpstat -d), PDFs in $out"
