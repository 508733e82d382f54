#!/usr/bin/env bash
# Photographs the librarian on a virtual display, in English and in Japanese,
# on the built-in emulated synthesizer: the main window with the received
# library, the dialogs, the alerts and the communication dialog in progress
# and after a failure. Keys and clicks are sent with xdotool, so a change to
# anything visible can be looked at without a desktop. Pictures go to
# build/screenshots/ (or the folder given); each session starts from fresh
# preferences.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build/screenshots}")
librarian=$PWD/build/src/tolmvesk_librarian_artefacts/Debug/tolmvesk-librarian
guiTests=$PWD/build/tests/tolmvesk_gui_tests
scenarios=(dialogs library progress failure read-error long-alert twitter-authorize tweet-dialog debug-window twitter-page twitter-browser syx restore-backup twitter-invitation twitter-process programsearch duplicates compare)

if [[ -z "${SHOT_SCENARIO:-}" ]]; then
    bash scripts/install-deps.sh x11-apps imagemagick xdotool
    cmake --build build --target tolmvesk_librarian tolmvesk_gui_tests -j "$(nproc)"
    mkdir -p "$out"
    for language in en ja; do
        for scenario in "${scenarios[@]}"; do
            SHOT_SCENARIO=$scenario SHOT_LANGUAGE=$language \
                xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$out"
        done
    done
    exit 0
fi

# From here on: one session on the virtual display.
home=$(mktemp -d)
mkdir -p "$home/run"
locale=${SHOT_LANGUAGE}_$([[ $SHOT_LANGUAGE == ja ]] && echo JP || echo US).UTF-8
trap 'kill "$pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$home"' EXIT

start() {
    run "$librarian" --virtual-synth "$@"
    window=$(xdotool search --sync --name "TolmVESK" | head -1)
    xdotool windowfocus --sync "$window"
}

run() {
    LANG=$locale LC_ALL=$locale HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
        "$@" >"$home/log.txt" 2>&1 &
    pid=$!
}

snap() {
    sleep "${2:-1}"
    # Without a window manager or compositor, an X event that arrives while
    # a dialog runs can wait in the queue until the next one: a small mouse
    # move delivers it, as any pointer motion on a desktop would.
    xdotool mousemove_relative 1 1 sleep 0.3 mousemove_relative -- -1 -1
    sleep 0.5
    xwd -root -silent | convert xwd:- "$out/$1-$SHOT_LANGUAGE.png"
    echo "$out/$1-$SHOT_LANGUAGE.png"
}

press() {
    xdotool key "$@"
}

# Clicks a point given relative to the main window's top left corner.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Clicks the focused dialog's button whose centre lies this far from the
# dialog's left and bottom edges: the title bar's height does not matter.
click_dialog() {
    local dialog height
    dialog=$(xdotool getwindowfocus)
    height=$(xdotool getwindowgeometry --shell "$dialog" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$dialog" "$1" $((height - $2)) click 1
}

case $SHOT_SCENARIO in
    restore-backup)
        # Three backups made by the tool, then File > Restore Backup... (the
        # item just above Exit) after the start-up receive.
        tool=$PWD/build/tools/tolmvesk/tolmvesk
        backups="$home/.config/VESK/VESK TolmVESK Sound Librarian/Backups"
        mkdir -p "$backups"
        HOME="$home" XDG_CONFIG_HOME="$home/.config" "$tool" receive "$home/Made.tvlib" --virtual-synth >/dev/null
        for name in 20261201-093000-000-receive 20261205-181512-250-write 20261212-074501-900-receive; do
            cp "$home/Made.tvlib" "$backups/backup-$name.tvlib"
        done
        start
        sleep 4
        click 20 12
        press Up Up Return
        # The received library counts as changed: "No" discards it.
        sleep 1
        click_dialog 164 29
        snap restore-backup 2
        ;;
    duplicates)
        # The window's X window is made again while the framework sets it up:
        # look again until one takes the focus.
        focus_duplicates_window() {
            for _ in 1 2 3 4 5 6 7 8 9 10; do
                sleep 1
                window=$(xdotool search --onlyvisible --name '^(Duplicates|重複するプログラム)$' 2>/dev/null | head -1) || continue
                [[ -n $window ]] && xdotool windowfocus --sync "$window" 2>/dev/null && return 0
            done
            return 1
        }
        # Edit > Find Duplicates... (the Edit menu's last item) after the
        # start-up receive, whose programs are the installed factory bundle's.
        start
        main=$window
        sleep 4
        click 150 12
        press Up Return
        focus_duplicates_window
        snap duplicates-received 2
        # A double-click on the library's copy of the third sound selects
        # its slot in the program list.
        xdotool mousemove --window "$window" 77 268 click --repeat 2 --delay 80 1
        snap duplicates-selected
        # File > New: the received library counts as changed, "No" discards
        # it, and the new library has no duplicates.
        window=$main
        xdotool windowfocus --sync "$window"
        press ctrl+n
        sleep 1
        click_dialog 164 29
        snap duplicates-none 2
        kill "$pid"
        wait "$pid" || true
        # A renamed copy of a factory program, two identical copies of another
        # and a sound of the library's own twice.
        TOLMVESK_DUPLICATES_SCREENSHOT=1 run "$guiTests" --gtest_filter='DuplicatesWindowTest.Screenshot*'
        focus_duplicates_window
        snap duplicates 2
        ;;
    programsearch)
        # After the start-up receive a click selects the third row (the menu
        # bar is 24 high, the header 60, the search field 30, the column
        # header 28 and each row 25) and gives the window the keyboard back;
        # then Ctrl+F, a word typed into the search field and one nothing
        # matches; Escape brings the list back, and the Edit menu shows Find.
        start
        sleep 5
        click 120 205
        snap programsearch-field
        press ctrl+f
        xdotool type --delay 80 pad
        snap programsearch
        press ctrl+a
        xdotool type --delay 80 zzzz
        snap programsearch-empty
        press Escape
        click 150 12
        snap programsearch-menu
        press Escape
        ;;
    dialogs)
        start
        snap main-window 4
        press ctrl+comma
        snap preferences
        press Escape
        press ctrl+t
        snap write-warning
        press Escape
        click 350 12
        snap option-menu
        press Up Return
        snap about 2
        xdotool mousemove 640 400 click 1
        press ctrl+n
        snap alert-yes-no-cancel
        press Escape
        ;;
    library)
        # Positions inside the main window: the menu bar is 24 high, the
        # header 60, the search field 30, the list's column header 28 and
        # each row 25.
        start
        sleep 4
        click 120 174
        snap favorites-page
        xdotool mousemove --window "$window" 120 174 mousedown 1
        for y in 190 220 260 300 324; do
            xdotool mousemove --window "$window" 130 "$y"
            sleep 0.2
        done
        snap drag-in-progress
        xdotool mouseup 1
        click 890 68
        snap information-page
        press ctrl+p
        snap preset-window 2
        ;;
    progress)
        start --paced
        snap communication-in-progress 3
        ;;
    failure)
        start --write-protect
        sleep 4
        press ctrl+t
        sleep 1
        click_dialog 324 26
        snap communication-failure 4
        ;;
    syx)
        # The File menu's items, separators skipped: Export SysEx is the seventh.
        start --fail-store-wrong 2
        sleep 4
        click 20 12
        snap file-menu-syx
        press Down Down Down Down Down Down Down Return
        snap export-syx-choice
        press Escape
        press ctrl+comma
        snap preferences-verify
        press Escape
        # The whole library is written and read back; program 2 comes back wrong.
        press ctrl+t
        sleep 1
        click_dialog 324 26
        snap communication-verify-failure 10
        ;;
    read-error)
        head -c 3000 /dev/urandom >"$home/Damaged.tvlib"
        start "$home/Damaged.tvlib"
        snap alert-read-error 3
        ;;
    twitter-authorize)
        # The Option menu ends with the account command and About.
        start --virtual-twitter
        sleep 4
        click 350 12
        press Up Up Return
        snap twitter-authorize-waiting 3
        # The PIN field's centre is 267 from the dialog's left and 75 above
        # its bottom, OK's 343 and 27.
        click_dialog 267 75
        xdotool type 0000000
        click_dialog 343 27
        snap twitter-authorize-failure 3
        press Escape
        sleep 1
        press ctrl+comma
        snap preferences-twitter
        press Escape
        ;;
    twitter-page | twitter-browser)
        # The page in a window of its own, against the emulated service with
        # its musician authorized; the second with a linked page open.
        stage=page
        [[ $SHOT_SCENARIO == twitter-browser ]] && stage=browser
        TOLMVESK_TWITTER_PAGE_SCREENSHOT=$stage run "$guiTests" \
            --gtest_filter='TwitterPageServiceTest.ScreenshotShowsThePageUntilClosed'
        window=$(xdotool search --sync --onlyvisible --name 'Twitter page' | head -1)
        xdotool windowfocus --sync "$window"
        snap "$SHOT_SCENARIO" 8
        ;;
    twitter-invitation)
        # The right pane's Twitter page without an account, in a window of its own.
        TOLMVESK_TWITTER_INVITATION_SCREENSHOT=1 run "$guiTests" \
            --gtest_filter='TwitterInvitationScreenshot.*'
        window=$(xdotool search --sync --onlyvisible --name 'Twitter page' | head -1)
        xdotool windowfocus --sync "$window"
        snap twitter-invitation 3
        ;;
    twitter-process)
        # The retweet and the delete progress dialogs over the page, on a
        # service that holds its replies back: while the request runs, and
        # once the client has given up after five seconds.
        for action in retweet delete; do
            TOLMVESK_TWITTER_PROCESS_SCREENSHOT=$action run "$guiTests" \
                --gtest_filter='TwitterPageServiceTest.ScreenshotShowsAProgressDialogUntilClosed'
            xdotool search --sync --onlyvisible --name 'Twitter page' >/dev/null
            snap "twitter-$action-progress" 2
            snap "twitter-$action-failure" 7
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
        ;;
    long-alert)
        TOLMVESK_ALERT_SCREENSHOT=1 run "$guiTests" --gtest_filter='AlertDialogScreenshot.*'
        window=$(xdotool search --sync --onlyvisible --name '.+' | head -1)
        xdotool windowfocus --sync "$window"
        snap alert-five-lines
        press Escape
        wait "$pid"
        ;;
    tweet-dialog)
        TOLMVESK_TWEET_SCREENSHOT=1 run "$guiTests" --gtest_filter='TweetDialogScreenshot.*'
        window=$(xdotool search --sync --onlyvisible --name '.+' | head -1)
        xdotool windowfocus --sync "$window"
        snap tweet-dialog
        press Escape
        wait "$pid"
        ;;
    debug-window)
        # The framework makes the window's X window again while it sets it
        # up, so a window just found may be gone: look again until one takes
        # the focus.
        focus_debug_window() {
            for _ in 1 2 3 4 5 6 7 8 9 10; do
                sleep 1
                window=$(xdotool search --onlyvisible --name '^(Debug|デバッグ)$' 2>/dev/null | head -1) || continue
                [[ -n $window ]] && xdotool windowfocus --sync "$window" 2>/dev/null && return 0
            done
            return 1
        }
        # The marker file of debug mode; the window's positions are relative
        # to its top left corner: the tab bar is 28 high, the filter field
        # lies in the row below the program's name.
        folder="$home/.config/VESK/VESK TolmVESK Sound Librarian"
        mkdir -p "$folder"
        touch "$folder/DebugMode.txt"
        start
        sleep 4
        click 350 12
        press Up Return
        focus_debug_window
        snap debug-parameters 2
        click 200 77
        xdotool type unison
        snap debug-filter
        kill "$pid"
        wait "$pid" || true
        TOLMVESK_DEBUG_WINDOW_SCREENSHOT=1 run "$guiTests" --gtest_filter='DebugWindowTest.Screenshot*'
        focus_debug_window
        snap debug-tweets 2
        ;;
    compare)
        # Two programs selected in the received library (the first row and
        # the third: rows are 25 high below the 112 pixels of menu bar,
        # header and column header), the Edit menu (each menu is 100 wide),
        # Compare Programs... just above its last item, then every parameter: the tick
        # box lies right of the line under the two sides. Then a third
        # program selected and the command again.
        focus_compare_window() {
            for _ in 1 2 3 4 5 6 7 8 9 10; do
                sleep 1
                window=$(xdotool search --onlyvisible --name '^(Compare Programs|プログラムの比較)$' 2>/dev/null | head -1) || continue
                [[ -n $window ]] && xdotool windowfocus --sync "$window" 2>/dev/null && return 0
            done
            return 1
        }
        start
        sleep 4
        click 120 124
        xdotool keydown ctrl
        click 120 174
        xdotool keyup ctrl
        click 150 12
        snap compare-menu 1
        press Up Up Return
        main=$window
        focus_compare_window
        snap compare 2
        click 600 87
        snap compare-all
        # Three programs selected: the command says what to select.
        window=$main
        xdotool windowfocus --sync "$window"
        xdotool keydown ctrl
        click 120 224
        xdotool keyup ctrl
        click 150 12
        press Up Up Return
        snap compare-alert 2
        ;;
esac
