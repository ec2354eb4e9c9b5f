#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints worksheets through a real CUPS server and reads them back. Starts a private cupsd (its
# own configuration, socket, spool and logs in a temporary folder), makes a cups-pdf queue its
# default printer, prints with the program's own code through the driver given as $1, and checks
# the PDFs with pdftotext: the default plan gives 24 problem lines, additions first and divisions
# last; a plan of 200 problems runs over several pages and loses none; with the answer key, the
# problem pages are followed by a new page headed "Answers" with each problem's answer, right for
# it; a page laid out in three columns with a title, the name line and numbers reads back so, word
# by word with the words' boxes, and sums in columns read back digit over digit. Stops the server
# and removes what it made, also when a check fails.
# With TALLIMO_PRINTED_PAGE=<file.png> set, the first printed page is kept there as a picture, and
# with TALLIMO_ANSWER_PAGE=<file.png> the first answer page.
set -euo pipefail

driver=${1:?usage: print_through_cups.sh PRINT_DRIVER}

# Without what it needs, the test cannot run: in CI that is a failure, elsewhere it is skipped.
cannot_run() {
  if [ -n "${CI:-}" ]; then
    echo "FAIL: $*" >&2
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || cannot_run "needs root: cups-pdf's backend runs as root and reads its settings from /etc/cups"
for tool in cupsd lpadmin lpstat cancel pdftotext pdfinfo pdfimages pdftoppm; do
  command -v "$tool" >/dev/null || cannot_run "$tool is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || cannot_run "printer-driver-cups-pdf is not installed"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null) || cannot_run "the cups-pdf PPD is missing"

# A short path: the server's socket lives here, and socket paths are limited to about 100 bytes.
work=$(mktemp -d /tmp/tallimo-cups.XXXXXX)
instance=tallimo$$
instance_conf=/etc/cups/cups-pdf-$instance.conf
cupsd_pid=
finish() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -f "$instance_conf"
  rm -rf "$work"
}
trap finish EXIT

mkdir -p "$work"/{conf,spool,cache,state,tmp,log,out,home,run}
chmod 755 "$work"
chgrp lp "$work/tmp"
chmod 1770 "$work/tmp"  # the filters run as lp and write their temporary files here
chmod 700 "$work/run"
# A user's own printer settings (~/.cups/lpoptions, LPDEST, PRINTER) name a default printer ahead
# of the server's, so the CUPS clients here and the program they print from get a home of their
# own, and the user's printers never count.
export HOME="$work/home"
unset LPDEST PRINTER

cat >"$work/conf/cupsd.conf" <<CONF
LogLevel warn
Listen $work/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
# The queue's device cups-pdf:/<instance> makes cups-pdf read this file instead of its own.
cat >"$instance_conf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/cups-pdf-spool
Log $work/log
CONF

export CUPS_SERVER=$work/cups.sock
cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  kill -0 "$cupsd_pid" 2>/dev/null || { cat "$work/log/cupsd.out" >&2; echo "FAIL: cupsd did not start" >&2; exit 1; }
  sleep 0.2
done

# pdftocairo renders the job with its text kept as text, so pdftotext can read it back.
lpadmin -p tallimo-pdf -E -v "cups-pdf:/$instance" -P "$ppd" \
  -o pdftops-renderer-default=pdftocairo -o printer-error-policy=abort-job 2>"$work/log/lpadmin.err" ||
  { cat "$work/log/lpadmin.err" >&2; echo "FAIL: the PDF queue could not be made" >&2; exit 1; }
lpadmin -d tallimo-pdf
lpstat -d | grep -q "tallimo-pdf" || { echo "FAIL: the PDF queue is not the default printer" >&2; exit 1; }

show_logs() {
  echo "--- cupsd errors" >&2
  grep -E '^[EW]' "$work/log/error_log" 2>/dev/null | tail -20 >&2 || true
  cat "$work"/log/cups-pdf-*_log 2>/dev/null | tail -20 >&2 || true
}

# Prints through the driver and waits until the server has finished the job; prints the PDF's path.
print_worksheet() {
  local before
  before=$(ls "$work/out" | wc -l)
  env HOME="${driver_home:-$work/home}" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen "$driver" "$@" \
    2>"$work/log/driver.err" || { cat "$work/log/driver.err" >&2; echo "FAIL: the driver failed" >&2; exit 1; }
  for _ in $(seq 300); do
    if [ -z "$(lpstat -o tallimo-pdf 2>/dev/null)" ] && [ "$(ls "$work/out" | wc -l)" -gt "$before" ]; then
      ls -t "$work"/out/*.pdf | head -1
      return
    fi
    sleep 0.2
  done
  show_logs
  echo "FAIL: no PDF came out of the queue" >&2
  exit 1
}

# The problem lines of a PDF, one per line, and a check that every one has the printed form.
problem_lines() {
  pdftotext -layout "$1" - | sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//' | grep -v '^$' || true
}
check_form() {
  local bad
  bad=$(grep -Evc '^[0-9]+ [-+*/] [0-9]+ = \.\.\.\.\.$' <<<"$1" || true)
  [ "$bad" -eq 0 ] || { echo "FAIL: $bad lines are no problem lines:" >&2; echo "$1" >&2; exit 1; }
}
signs() {
  sed -E 's/^[0-9]+ (.) .*/\1/' <<<"$1" | tr -d '\n'
}
repeat() {
  printf "%${2}s" "" | tr ' ' "$1"
}

# The default plan: 2 in every cell.
first=$(print_worksheet 2)
lines=$(problem_lines "$first")
check_form "$lines"
count=$(wc -l <<<"$lines")
[ "$count" -eq 24 ] || { echo "FAIL: the default plan printed $count lines, not 24" >&2; exit 1; }
[ "$(signs "$lines")" = "++++++------******//////" ] ||
  { echo "FAIL: sections out of order: $(signs "$lines")" >&2; exit 1; }
[ "$(pdfimages -list "$first" | tail -n +3 | wc -l)" -ge 1 ] ||
  { echo "FAIL: the heading picture is missing" >&2; exit 1; }
echo "default plan: 24 lines on $(pdfinfo "$first" | awk '/^Pages:/ {print $2}') page, additions first, divisions last"
if [ -n "${TALLIMO_PRINTED_PAGE:-}" ]; then
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$first" "${TALLIMO_PRINTED_PAGE%.png}"
fi

# 200 problems: 51 additions, 51 subtractions, 50 multiplications, 48 divisions.
second=$(print_worksheet 17 17 17 16 17 17 17 16 17 17 16 16)
lines=$(problem_lines "$second")
check_form "$lines"
count=$(wc -l <<<"$lines")
pages=$(pdfinfo "$second" | awk '/^Pages:/ {print $2}')
[ "$count" -eq 200 ] || { echo "FAIL: 200 problems printed as $count lines" >&2; exit 1; }
[ "$pages" -ge 2 ] || { echo "FAIL: 200 problems fit on $pages page" >&2; exit 1; }
[ "$(signs "$lines")" = "$(repeat + 51)$(repeat - 51)$(repeat '*' 50)$(repeat / 48)" ] ||
  { echo "FAIL: sections out of order or lines lost across pages" >&2; exit 1; }
echo "200 problems: 200 lines on $pages pages, none lost"

# The answer key with 120 problems: problem pages, then "Answers" at the top of a new page and one
# answer per problem, in the same order, each right for its problem.
keyed=$(print_worksheet --answer-key 10)
pages=$(pdfinfo "$keyed" | awk '/^Pages:/ {print $2}')
answer_page=
for ((page = 1; page <= pages; page++)); do
  if [ "$(pdftotext -layout -f "$page" -l "$page" "$keyed" - | sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//' |
    grep -v '^$' | head -1)" = Answers ]; then
    answer_page=$page
    break
  fi
done
[ -n "$answer_page" ] && [ "$answer_page" -ge 2 ] ||
  { echo "FAIL: no page of its own headed \"Answers\" after the problems" >&2; exit 1; }
text_of() { pdftotext -layout -f "$2" -l "$3" "$1" - | sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//' | grep -v '^$' || true; }
lines=$(text_of "$keyed" 1 $((answer_page - 1)))
check_form "$lines"
answers=$(text_of "$keyed" "$answer_page" "$pages" | tail -n +2)
[ "$(wc -l <<<"$lines")" -eq 120 ] && [ "$(wc -l <<<"$answers")" -eq 120 ] ||
  { echo "FAIL: $(wc -l <<<"$lines") problems and $(wc -l <<<"$answers") answers, not 120 each" >&2; exit 1; }
# pdftotext may close up the blanks of a line as short as "2 + 1 = 3"; the check reads without them.
wrong=$(paste -d '|' <(tr -d ' ' <<<"$lines") <(tr -d ' ' <<<"$answers") | awk -F'|' '
  {
    problem = $1; answer = $2
    sub(/=\.\.\.\.\.$/, "", problem)
    if (index(answer, problem "=") != 1) { print "\"" $2 "\" does not go with \"" $1 "\""; next }
    given = substr(answer, length(problem) + 2)
    if (!match(problem, /[0-9][-+*\/]/)) { print "no sign in \"" $1 "\""; next }
    a = substr(problem, 1, RSTART); sign = substr(problem, RSTART + 1, 1); b = substr(problem, RSTART + 2)
    if (sign == "+") worked = a + b
    else if (sign == "-") worked = a - b
    else if (sign == "*") worked = a * b
    else worked = a / b
    if (given != worked "") print "\"" $2 "\" is wrong: " worked
  }')
[ -z "$wrong" ] || { echo "FAIL: wrong answers:" >&2; echo "$wrong" >&2; exit 1; }
echo "answer key: 120 problems on $((answer_page - 1)) page(s), then \"Answers\" on page $answer_page of $pages, every answer right"
if [ -n "${TALLIMO_ANSWER_PAGE:-}" ]; then
  pdftoppm -png -r 60 -f "$answer_page" -l "$answer_page" -singlefile "$keyed" "${TALLIMO_ANSWER_PAGE%.png}"
fi

# The words of a PDF's first page with their boxes, one a line: xMin yMin xMax yMax word.
words_of() {
  pdftotext -bbox -f 1 -l 1 "$1" - |
    sed -nE 's/.*<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<\/word>.*/\1 \2 \3 \4 \5/p'
}

# A page of three columns with a title, the name line and numbers: the default plan's 24 problems,
# numbered 1. to 24., right-aligned in three columns and read along each row.
mkdir -p "$work/page-home"
columns_pdf=$(driver_home="$work/page-home" print_worksheet --page Columns=3 --page NameLine=true \
  --page Numbered=true --page "Title=Class 3B: the 6 times table" 2)
words=$(words_of "$columns_pdf")
[ "$(head -6 <<<"$words" | awk '{print $5}' | tr '\n' ' ')" = "Class 3B: the 6 times table " ] ||
  { echo "FAIL: the title does not head the page" >&2; head -8 <<<"$words" >&2; exit 1; }
for word in Name: Date: Score:; do
  grep -q " $word\$" <<<"$words" || { echo "FAIL: no \"$word\" on the name line" >&2; exit 1; }
done
layout=$(awk '$5 ~ /^[0-9]+\.$/ {
    n = $5 + 0; count++; seen[n] = 1; right[n] = $3; top[n] = $2
  }
  END {
    for (n = 1; n <= 24; n++) if (!(n in seen)) { print "number " n " is missing"; exit }
    if (count != 24) { print count " numbers, not 24"; exit }
    for (n = 1; n <= 24; n++) {
      head = 1 + (n - 1) % 3; row = 1 + int((n - 1) / 3) * 3
      if (right[n] - right[head] > 0.75 || right[head] - right[n] > 0.75) { print n ". is not in column " head; exit }
      if (top[n] - top[row] > 0.75 || top[row] - top[n] > 0.75) { print n ". is not in the row of " row "."; exit }
      if ((n - 1) % 3 > 0 && right[n] <= right[n - 1] + 100) { print n ". is not right of " n - 1 "."; exit }
    }
    print "ok"
  }' <<<"$words")
[ "$layout" = ok ] || { echo "FAIL: three columns: $layout" >&2; exit 1; }
echo "three columns: the title, the name line and 24 numbered problems, read along each row"

# Sums in columns: four two-digit additions, each first number right over the second, the sign
# at the second's left.
sums_pdf=$(driver_home="$work/page-home" print_worksheet --page Stacked=true --page Columns=2 \
  --page NameLine=false --page Numbered=false --page Title= 0 0 0 0 0 0 0 0 4 0 0 0)
stacked=$(awk '{ n++; x0[n] = $1; y0[n] = $2; x1[n] = $3; y1[n] = $4; w[n] = $5 }
  END {
    sums = 0
    for (s = 1; s <= n; s++) {
      if (w[s] != "+") continue
      second = 0; first = 0
      for (i = 1; i <= n; i++)
        if (w[i] ~ /^[0-9]+$/ && x0[i] > x1[s] && y0[i] - y0[s] < 1 && y0[s] - y0[i] < 1) second = i
      if (!second) { print "no number right of a sign"; exit }
      for (i = 1; i <= n; i++)
        if (w[i] ~ /^[0-9]+$/ && i != second && x1[i] - x1[second] < 0.75 && x1[second] - x1[i] < 0.75 &&
            y0[i] < y0[second] && y0[second] - y0[i] < 3 * (y1[second] - y0[second])) first = i
      if (!first) { print "nothing over " w[second]; exit }
      sums++
    }
    print sums
  }' <<<"$(words_of "$sums_pdf")")
[ "$stacked" = 4 ] || { echo "FAIL: sums in columns: $stacked" >&2; exit 1; }
echo "sums in columns: 4 additions, each number over the other, right-aligned"
