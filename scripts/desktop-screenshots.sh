#!/usr/bin/env bash
# Pictures of the desktop program as a user sees it: under a virtual X server with a light
# window manager (openbox), not offscreen. Writes PNG files into the folder given (default
# ./screenshots):
#   pierwsze-uruchomienie.png     the first start with a fresh profile
#   dziennik-z-oknem-zapisu.png   the journal with its save dialog in front (whole screen)
#   okno-zapisu-pliku.png         that save dialog alone (Qt's file dialog, in Polish)
# Needs a built tree (WELORAT_BUILD, default build/ci) and the packages of
# scripts/install-deps.sh (xvfb, openbox, x11-apps, imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${WELORAT_BUILD:-build/ci}")
out=$(realpath -m "${1:-screenshots}")
mkdir -p "$out"
export WELORAT_SHOTS_BUILD="$build" WELORAT_SHOTS_OUT="$out"
# The sanitizer build leaks nothing of its own; the system libraries' leaks are suppressed.
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"

xvfb-run -a -s "-screen 0 1280x800x24" bash -euo pipefail -c '
    export QT_QPA_PLATFORM=xcb
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1

    # The first start: a fresh profile, the program left running until it has settled.
    home=$(mktemp -d)
    WELORAT_HOME="$home" "$WELORAT_SHOTS_BUILD/programs/welorat" >/dev/null 2>&1 &
    program=$!
    sleep 5
    xwd -root -silent | convert xwd:- "$WELORAT_SHOTS_OUT/pierwsze-uruchomienie.png"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    rm -rf "$home"

    # The journal and its save dialog, taken by the test that checks the stacking.
    WELORAT_SCREENSHOTS="$WELORAT_SHOTS_OUT" "$WELORAT_SHOTS_BUILD/tests/tests_journal" \
        --gtest_filter="JournalScreens.*" --gtest_brief=1

    kill "$wm" 2>/dev/null || true
'
ls -1 "$out"
