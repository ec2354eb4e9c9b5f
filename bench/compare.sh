#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tallimo against a minimal Qt window (tallimo_minimal_window), both under a private Xvfb:
#   - start-up: milliseconds from the fork to the X server's MapNotify of the first window, stamped
#     by map_watch, which selects the event before the program starts (nothing polls meanwhile);
#     and, for information, to the first drawing into that window (the server's DamageNotify),
#     and the CPU time the program had used by the map (much less sensitive to other load);
#   - peak memory: GNU time's %M over the whole session (all three screens visited); and, for
#     information, the peak before leaving the welcome screen (VmHWM of /proc/<pid>/status);
#   - idle: CPU time (utime + stime) and wake-ups (context switches of all threads) during
#     IDLE_SECONDS of doing nothing on each screen: welcome, drill (Exercise, Start) and plan
#     (Create a test). The screens are reached by clicking the real window with xdotool; the
#     minimal window gets the same clicks, which land on nothing.
# Tallimo runs in each round in English (LANG=en_US.UTF-8) and in German (LANGUAGE=de,
# LANG=de_DE.UTF-8), which loads its German catalog and Qt's, and whose figures are compared with
# the English ones; in English with a user's settings file (the plan, the drill's lists and the
# save dialog's place as a teacher leaves them), whose start-up is compared with the English one
# without it; in English with every setting of the Drill tab on, whose start-up and idle CPU time
# are compared with the plain English ones; and at each larger scale of the window (Window/Scale in a settings file of the
# session's own), clicking the same controls where the scale puts them: start-up at 200 % is
# compared with 100 %, peak memory at 300 % with 100 %, and the idle CPU time at every scale with
# the minimal window's. Every other session starts with no settings at all (empty XDG_CONFIG_HOME
# and XDG_CONFIG_DIRS of its own). Rounds rotate the order of the sessions; medians are compared as
# ratios.
#
#   bench/compare.sh [build dir]          (default: build)
# Environment: RUNS (10) sessions of each program; IDLE_RUNS (3) of them measure idle time;
# IDLE_SECONDS (10); SHOTS_DIR, where a screenshot of each screen of the first session goes;
# SCALES ("125 150 200 250 300"), the larger scales measured (200 and 300 are compared).
set -euo pipefail

build_dir=${1:-build}
runs=${RUNS:-10}
idle_runs=${IDLE_RUNS:-3}
idle_seconds=${IDLE_SECONDS:-10}
shots_dir=${SHOTS_DIR:-$build_dir/bench/screens}
settle_seconds=1
scales=${SCALES-125 150 200 250 300}

tallimo=$build_dir/src/tallimo
minimal=$build_dir/bench/tallimo_minimal_window
map_watch=$build_dir/bench/map_watch
for needed in "$tallimo" "$minimal" "$map_watch"; do
    [ -x "$needed" ] || { echo "compare.sh: $needed is not built" >&2; exit 1; }
done
gnu_time=/usr/bin/time
for tool in Xvfb xdotool import "$gnu_time"; do
    command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing" >&2; exit 1; }
done
clock_ticks=$(getconf CLK_TCK)

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the pipe once it accepts clients.
mkfifo "$work/display"
# Room for the window at 300 % (1122 x 735) from its place on the screen.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display_number <"$work/display" || true
[ -n "$display_number" ] || { cat "$work/xvfb.log" >&2; echo "compare.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display_number QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
# No session bus: without an address libdbus would fork dbus-launch from inside each program.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$shots_dir"

# Centre of a control given in twips (left, top, width, height), in window pixels (15 twips each)
# at the scale given first, in percent.
centre() { echo $((($2 + $4 / 2) * $1 / 1500)) $((($3 + $5 / 2) * $1 / 1500)); }
exercise=(120 240 975 375) # Command1 "Exercise"
start=(2880 2760 1095 375) # startbutton "Start"
create=(1440 240 1095 375) # Command2 "Create a test"

# The scale of a session: tallimo-200 runs at 200 %, every other one at the standard 100 %.
scale_of() {
    case $1 in
    *tallimo-[0-9]*) echo "${1##*-}" ;;
    *) echo 100 ;;
    esac
}
# A settings folder for each scale: empty for 100 % (a new user), else remembering the scale.
mkdir -p "$work/config-100"
for scale in $scales; do
    mkdir -p "$work/config-$scale/Tallimo"
    printf '[Window]\nScale=%s\n' "$scale" >"$work/config-$scale/Tallimo/Tallimo.conf"
done

cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
wake_ups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'; }

# The program itself, below map_watch and GNU time, when the window does not name it.
program_pid() {
    local watch_pid=$1 time_pid
    time_pid=$(cat "/proc/$watch_pid/task/$watch_pid/children")
    cat "/proc/$time_pid/task/$time_pid/children"
}

# The desktop language of a session: German for tallimo-de, English for the others (two locales
# of the same kind, so only the catalogs make a difference).
language_settings() {
    case $1 in
    *-de) echo LANGUAGE=de LANG=de_DE.UTF-8 ;;
    *) echo LANG=en_US.UTF-8 ;;
    esac
}

# The settings a session starts with: a user's file for tallimo-settings, every Drill-tab setting on
# for tallimo-drill, the remembered scale for tallimo-200 and the like, none for the others.
settings_home() {
    case $1 in
    *-settings) echo "$work/settings-user" ;;
    *-drill) echo "$work/drill-config" ;;
    *tallimo-[0-9]*) echo "$work/config-${1##*-}" ;;
    *) echo "$work/no-settings" ;;
    esac
}
mkdir -p "$work/no-settings" "$work/no-school" "$work/settings-user/Tallimo" "$work/sheets"
# Every setting of the Settings dialog's Drill tab on: the tally, missed problems brought back and
# problems read aloud (Qt's speech engine is loaded on the drill screen).
mkdir -p "$work/drill-config/Tallimo"
printf '[Drill]\nCountAnswers=true\nBringBackMissed=true\nReadAloud=true\n' \
    >"$work/drill-config/Tallimo/Tallimo.conf"
# As the program writes it once a teacher has set the plan and the drill and saved a worksheet.
cat >"$work/settings-user/Tallimo/Tallimo.conf" <<CONF
[Drill]
Level=Easy
MultipleChoice=false
Operation=Multiplication

[Plan]
AnswerKey=true
DifficultAddition=0
DifficultDivision=0
DifficultMultiplication=0
DifficultSubtraction=0
EasyAddition=10
EasyDivision=5
EasyMultiplication=12
EasySubtraction=10
MediumAddition=4
MediumDivision=2
MediumMultiplication=4
MediumSubtraction=4
Print=false
SaveTextFile=true

[SaveDialog]
FileType=pdf
Folder=$work/sheets
CONF

# One session: start, each screen in turn, end. Appends to $work/<name>.<figure>.
session() {
    local name=$1 program=$2 measure_idle=$3 take_shots=$4
    local memory_file=$work/memory ms window pid size cpu drawn cpu_drawn watch_pid screen
    local scale x y
    local -a language
    read -r -a language <<<"$(language_settings "$name")"
    scale=$(scale_of "$name")
    rm -f "$memory_file"
    coproc WATCH {
        exec "$map_watch" "$gnu_time" -f %M -o "$memory_file" \
            env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "${language[@]}" \
            XDG_CONFIG_HOME="$(settings_home "$name")" XDG_CONFIG_DIRS="$work/no-school" \
            "$program" 2>/dev/null
    }
    watch_pid=$WATCH_PID
    if ! read -r ms window pid size cpu <&"${WATCH[0]}"; then
        echo "compare.sh: $program ended without showing a window" >&2
        exit 1
    fi
    if ! read -r -t 60 drawn cpu_drawn <&"${WATCH[0]}"; then
        echo "compare.sh: $program showed a window but drew nothing into it" >&2
        exit 1
    fi
    [ "$pid" != 0 ] || pid=$(program_pid "$watch_pid")
    echo "$ms" >>"$work/$name.startup"
    echo "$drawn" >>"$work/$name.drawn"
    echo "$cpu" >>"$work/$name.startup-cpu"
    echo "$cpu_drawn" >>"$work/$name.drawn-cpu"
    echo "$size" >"$work/$name.size"

    for screen in welcome drill plan; do
        case $screen in
        drill)
            read -r x y < <(centre "$scale" "${exercise[@]}")
            xdotool mousemove --window "$window" "$x" "$y" click 1
            sleep 0.3
            read -r x y < <(centre "$scale" "${start[@]}")
            xdotool mousemove --window "$window" "$x" "$y" click 1
            ;;
        plan)
            read -r x y < <(centre "$scale" "${create[@]}")
            xdotool mousemove --window "$window" "$x" "$y" click 1
            ;;
        esac
        sleep "$settle_seconds"
        if [ "$measure_idle" = yes ]; then
            local ticks_before wakes_before
            ticks_before=$(cpu_ticks "$pid")
            wakes_before=$(wake_ups "$pid")
            sleep "$idle_seconds"
            echo $((($(cpu_ticks "$pid") - ticks_before) * 1000 / clock_ticks)) >>"$work/$name.$screen.cpu"
            echo $(($(wake_ups "$pid") - wakes_before)) >>"$work/$name.$screen.wake"
        fi
        if [ "$screen" = welcome ]; then
            awk '/^VmHWM:/ { print $2 * 1024 }' "/proc/$pid/status" >>"$work/$name.welcome-memory"
        fi
        if [ "$take_shots" = yes ]; then
            # Off the window, so no button is drawn hovered.
            xdotool mousemove 1590 1190
            sleep 0.2
            import -window "$window" "$shots_dir/$name-$screen.png"
        fi
    done

    kill -TERM "$pid"
    local status=0
    wait "$watch_pid" || status=$?
    [ "$status" = 143 ] || echo "compare.sh: $name ended with status $status before it was stopped" >&2
    echo $(($(tail -n 1 "$memory_file") * 1024)) >>"$work/$name.memory"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

names=(tallimo tallimo-de tallimo-settings tallimo-drill minimal)
declare -A programs=([tallimo]=$tallimo [tallimo-de]=$tallimo [tallimo-settings]=$tallimo
    [tallimo-drill]=$tallimo [minimal]=$minimal)
scaled_names=()
for scale in $scales; do
    names+=("tallimo-$scale")
    scaled_names+=("tallimo-$scale")
    programs[tallimo-$scale]=$tallimo
done

echo "Warming up (one uncounted session each)..." >&2
for name in "${names[@]}"; do
    session "warmup-$name" "${programs[$name]}" no yes
    for shot in welcome drill plan; do
        mv "$shots_dir/warmup-$name-$shot.png" "$shots_dir/$name-$shot.png"
    done
done
# The figures are only worth having if the clicks really changed Tallimo's screen, in either
# language, and the German session really speaks German.
for name in tallimo tallimo-de "${scaled_names[@]}"; do
    if [ "$(identify -format "%#\n" "$shots_dir/$name"-{welcome,drill,plan}.png | sort -u | wc -l)" != 3 ]; then
        echo "compare.sh: $name's welcome, drill and plan screens look the same; see $shots_dir" >&2
        exit 1
    fi
done
if [ "$(identify -format "%#\n" "$shots_dir"/tallimo{,-de}-welcome.png | sort -u | wc -l)" != 2 ]; then
    echo "compare.sh: Tallimo's welcome screen looks the same in German as in English; see $shots_dir" >&2
    exit 1
fi
# Each larger scale shows a window that much larger: 5610 x 3675 twips, 374 x 245 pixels at 100 %.
for name in "${scaled_names[@]}"; do
    scale=$(scale_of "$name")
    expected="$(((5610 * scale + 750) / 1500))x$(((3675 * scale + 750) / 1500))"
    shown=$(identify -format "%wx%h" "$shots_dir/$name-welcome.png")
    if [ "$shown" != "$expected" ]; then
        echo "compare.sh: $name showed a window of $shown, not $expected; see $shots_dir" >&2
        exit 1
    fi
done

load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)
for ((run = 1; run <= runs; run++)); do
    measure_idle=no
    [ "$run" -le "$idle_runs" ] && measure_idle=yes
    echo "Run $run of $runs (idle measured: $measure_idle)..." >&2
    for ((turn = 0; turn < ${#names[@]}; turn++)); do
        name=${names[$(((run + turn) % ${#names[@]}))]}
        # Only start-up and memory are compared for the session with settings.
        if [ "$name" = tallimo-settings ]; then
            session "$name" "${programs[$name]}" no no
        else
            session "$name" "${programs[$name]}" "$measure_idle" no
        fi
    done
done
load_after=$(cut -d ' ' -f 1-3 /proc/loadavg)

row() {
    local label=$1 tallimo_value=$2 minimal_value=$3 goal=$4
    printf '| %s | %s | %s | %s | %s |\n' "$label" "$tallimo_value" "$minimal_value" \
        "$(ratio "$tallimo_value" "$minimal_value")" "$goal"
}
verdict() { awk -v r="$(ratio "$1" "$2")" 'BEGIN { print (r != "-" && r <= 1.3) ? "<= 1.3: met" : "<= 1.3: NOT met" }'; }

# Medians of one figure of both programs, in milliseconds or in MiB, one decimal.
in_ms() { awk '{ printf "%.1f", $1 }' <<<"$(median "$work/$1")"; }
in_mib() { awk '{ printf "%.1f", $1 / 1048576 }' <<<"$(median "$work/$1")"; }

startup_t=$(in_ms tallimo.startup)
startup_m=$(in_ms minimal.startup)
memory_t=$(in_mib tallimo.memory)
memory_m=$(in_mib minimal.memory)

echo
echo "Medians of $runs sessions of each program, alternating; idle over $idle_seconds s in $idle_runs of them."
echo "Windows: Tallimo $(cat "$work/tallimo.size"), minimal $(cat "$work/minimal.size"); load average $load_before before, $load_after after."
echo
echo "| figure | Tallimo | minimal window | ratio | goal |"
echo "|---|---:|---:|---:|---|"
row "start-up to first mapped window (ms)" "$startup_t" "$startup_m" "$(verdict "$startup_t" "$startup_m")"
row "start-up to first drawing in it (ms)" "$(in_ms tallimo.drawn)" "$(in_ms minimal.drawn)" "(for information)"
row "CPU time used by the map (ms)" "$(in_ms tallimo.startup-cpu)" "$(in_ms minimal.startup-cpu)" "(for information)"
row "CPU time used by the first drawing (ms)" "$(in_ms tallimo.drawn-cpu)" "$(in_ms minimal.drawn-cpu)" \
    "(for information)"
row "peak memory (MiB)" "$memory_t" "$memory_m" "$(verdict "$memory_t" "$memory_m")"
row "peak memory on the welcome screen (MiB)" "$(in_mib tallimo.welcome-memory)" \
    "$(in_mib minimal.welcome-memory)" "(for information)"
tick_ms=$((1000 / clock_ticks))
for screen in welcome drill plan; do
    [ -s "$work/tallimo.$screen.cpu" ] || continue
    cpu_t=$(median "$work/tallimo.$screen.cpu")
    cpu_m=$(median "$work/minimal.$screen.cpu")
    same=$(awk -v a="$cpu_t" -v b="$cpu_m" -v tick="$tick_ms" \
        'BEGIN { d = a - b; if (d < 0) d = -d; print (d <= tick) ? "same as minimal: met" : "same as minimal: NOT met" }')
    row "CPU idle ${idle_seconds} s on $screen (ms)" "$cpu_t" "$cpu_m" "$same"
    row "wake-ups idle ${idle_seconds} s on $screen" "$(median "$work/tallimo.$screen.wake")" \
        "$(median "$work/minimal.$screen.wake")" "(for information)"
done

# German against English: the same program, its German catalog and Qt's loaded.
within5() {
    awk -v r="$(ratio "$1" "$2")" \
        'BEGIN { print (r != "-" && r >= 0.95 && r <= 1.05) ? "within 5 %: met" : "within 5 %: NOT met" }'
}
startup_de=$(in_ms tallimo-de.startup)
memory_de=$(in_mib tallimo-de.memory)
echo
echo "| figure | German | English | ratio | goal |"
echo "|---|---:|---:|---:|---|"
row "start-up to first mapped window (ms)" "$startup_de" "$startup_t" "$(within5 "$startup_de" "$startup_t")"
row "start-up to first drawing in it (ms)" "$(in_ms tallimo-de.drawn)" "$(in_ms tallimo.drawn)" "(for information)"
row "CPU time used by the map (ms)" "$(in_ms tallimo-de.startup-cpu)" "$(in_ms tallimo.startup-cpu)" \
    "(for information)"
row "peak memory (MiB)" "$memory_de" "$memory_t" "$(within5 "$memory_de" "$memory_t")"
row "peak memory on the welcome screen (MiB)" "$(in_mib tallimo-de.welcome-memory)" \
    "$(in_mib tallimo.welcome-memory)" "(for information)"
# Larger scales against the standard one: the same program in English, its window remembered
# larger. Start-up at 200 % within 10 %, peak memory at 300 % within 25 %, idle CPU time at every
# scale the same as the minimal window's.
within() {
    awk -v r="$(ratio "$1" "$2")" -v most="$3" \
        'BEGIN { print (r != "-" && r <= 1 + most / 100) ? "within " most " %: met" : "within " most " %: NOT met" }'
}
if [ "${#scaled_names[@]}" -gt 0 ]; then
    echo
    echo "| figure | larger | 100 % | ratio | goal |"
    echo "|---|---:|---:|---:|---|"
    for name in "${scaled_names[@]}"; do
        scale=$(scale_of "$name")
        startup_s=$(in_ms "$name.startup")
        memory_s=$(in_mib "$name.memory")
        startup_goal="(for information)"
        memory_goal="(for information)"
        [ "$scale" = 200 ] && startup_goal=$(within "$startup_s" "$startup_t" 10)
        [ "$scale" = 300 ] && memory_goal=$(within "$memory_s" "$memory_t" 25)
        row "start-up to first mapped window at $scale % (ms)" "$startup_s" "$startup_t" "$startup_goal"
        row "start-up to first drawing at $scale % (ms)" "$(in_ms "$name.drawn")" "$(in_ms tallimo.drawn)" \
            "(for information)"
        row "CPU time used by the map at $scale % (ms)" "$(in_ms "$name.startup-cpu")" \
            "$(in_ms tallimo.startup-cpu)" "(for information)"
        row "peak memory at $scale % (MiB)" "$memory_s" "$memory_t" "$memory_goal"
        for screen in welcome drill plan; do
            [ -s "$work/$name.$screen.cpu" ] || continue
            cpu_s=$(median "$work/$name.$screen.cpu")
            cpu_m=$(median "$work/minimal.$screen.cpu")
            same=$(awk -v a="$cpu_s" -v b="$cpu_m" -v tick="$tick_ms" \
                'BEGIN { d = a - b; if (d < 0) d = -d; print (d <= tick) ? "same as minimal: met" : "same as minimal: NOT met" }')
            row "CPU idle ${idle_seconds} s on $screen at $scale % (ms)" "$cpu_s" \
                "$(median "$work/tallimo.$screen.cpu")" "$same"
        done
    done
fi
echo
# With a user's settings file against without one: the same program in English.
startup_s=$(in_ms tallimo-settings.startup)
echo
echo "| figure | with a settings file | without | ratio | goal |"
echo "|---|---:|---:|---:|---|"
row "start-up to first mapped window (ms)" "$startup_s" "$startup_t" "$(within5 "$startup_s" "$startup_t")"
row "start-up to first drawing in it (ms)" "$(in_ms tallimo-settings.drawn)" "$(in_ms tallimo.drawn)" \
    "(for information)"
row "CPU time used by the map (ms)" "$(in_ms tallimo-settings.startup-cpu)" "$(in_ms tallimo.startup-cpu)" \
    "(for information)"
row "peak memory (MiB)" "$(in_mib tallimo-settings.memory)" "$memory_t" "(for information)"
echo
# Every Drill-tab setting on against none: start-up must not grow (speech is loaded only on the
# drill screen), and idle stays idle on every screen, the drill's with its engine loaded too.
startup_drill=$(in_ms tallimo-drill.startup)
echo
echo "| figure | Drill tab all on | all off | ratio | goal |"
echo "|---|---:|---:|---:|---|"
row "start-up to first mapped window (ms)" "$startup_drill" "$startup_t" "$(within5 "$startup_drill" "$startup_t")"
row "peak memory (MiB)" "$(in_mib tallimo-drill.memory)" "$memory_t" "(for information: the speech engine)"
for screen in welcome drill plan; do
    [ -s "$work/tallimo-drill.$screen.cpu" ] || continue
    cpu_d=$(median "$work/tallimo-drill.$screen.cpu")
    cpu_t=$(median "$work/tallimo.$screen.cpu")
    same=$(awk -v a="$cpu_d" -v b="$cpu_t" -v tick="$tick_ms" \
        'BEGIN { d = a - b; if (d < 0) d = -d; print (d <= tick) ? "same as all off: met" : "same as all off: NOT met" }')
    row "CPU idle ${idle_seconds} s on $screen (ms)" "$cpu_d" "$cpu_t" "$same"
done
echo
echo "CPU time is counted in clock ticks of $tick_ms ms; screenshots of each screen: $shots_dir"
