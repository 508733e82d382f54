#!/usr/bin/env bash
# One check of the librarian's desktop integration, named by the first
# argument; run by CTest (see CMakeLists.txt beside this file).
#   desktop-checks.sh CHECK BUILD_DIR DESKTOP_SOURCE_DIR VERSION SAMPLE_ZIP
# Exits 0 when the check passes, 77 (skipped) when a tool it needs is
# missing, anything else when it fails.
set -euo pipefail

check=$1
build=$2
source=$3
version=$4
sample_zip=$5
app_id=org.tolmvesk.Librarian

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || skip "$1 is not installed (scripts/install-deps.sh installs it)"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

install_into_prefix() {
    need cmake
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
}

case $check in
desktop-entry)
    need desktop-file-validate
    desktop-file-validate "$source/$app_id.desktop"
    grep -qx 'Exec=tolmvesk-librarian %F' "$source/$app_id.desktop" || fail "the entry does not take files (%F)"
    ;;

metainfo)
    need appstreamcli
    appstreamcli validate --no-net "$build/resources/desktop/$app_id.metainfo.xml"
    grep -q "<release version=\"$version\"" "$build/resources/desktop/$app_id.metainfo.xml" \
        || fail "the metainfo's release is not $version"
    ;;

install-file-list)
    install_into_prefix
    expected=(
        bin/tolmvesk
        bin/tolmvesk-librarian
        share/applications/$app_id.desktop
        share/icons/hicolor/scalable/apps/$app_id.svg
        share/metainfo/$app_id.metainfo.xml
        share/mime/packages/$app_id.xml
        share/man/man1/tolmvesk.1.gz
        share/man/man1/tolmvesk-librarian.1.gz
        share/bash-completion/completions/tolmvesk
    )
    for size in 16 24 32 48 64 128 256 512; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    done
    diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) \
        || fail "the installed files differ from the expected list (- expected, + installed)"
    for file in bin/tolmvesk bin/tolmvesk-librarian; do
        [[ -x "$work/prefix/$file" ]] || fail "$file is not executable"
    done
    # Each icon is a PNG of its folder's size.
    for size in 16 24 32 48 64 128 256 512; do
        png="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        read -r width height < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print(*struct.unpack(">II", d[16:24]))' "$png")
        [[ "$width $height" == "$size $size" ]] || fail "the ${size} px icon is ${width}x${height}"
    done
    ;;

file-types)
    need update-mime-database
    need xdg-mime
    need mimetype
    install_into_prefix
    data="$work/prefix/share"
    update-mime-database "$data/mime"
    files="$work/files"
    mkdir -p "$files"
    # The zip-based kinds are real zip archives, told apart by extension only.
    cp "$sample_zip" "$files/Songs.tvlib"
    cp "$sample_zip" "$files/Single.tvprog"
    cp "$sample_zip" "$files/Bundle.tvpreset"
    cp "$sample_zip" "$files/Bundle.itvpreset"
    cp "$sample_zip" "$files/UPPER CASE.TVLIB"
    printf 'TV200AllD\0\0\0\3rest of the file' >"$files/Old.XTV200_all"
    # The older editor's file is recognised by its start even when renamed.
    printf 'TV200AllD\0\0\0\3rest of the file' >"$files/renamed-old-library"
    expect=(
        "Songs.tvlib=application/x-tolmvesk-library"
        "UPPER CASE.TVLIB=application/x-tolmvesk-library"
        "Single.tvprog=application/x-tolmvesk-program"
        "Bundle.tvpreset=application/x-tolmvesk-preset"
        "Bundle.itvpreset=application/x-tolmvesk-preset"
        "Old.XTV200_all=application/x-tolmvesk-legacy-library"
        "renamed-old-library=application/x-tolmvesk-legacy-library"
    )
    status=0
    for pair in "${expect[@]}"; do
        name=${pair%%=*}
        want=${pair#*=}
        got=$(env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
            XDG_DATA_HOME="$data" XDG_DATA_DIRS="$data:/usr/share" \
            xdg-mime query filetype "$files/$name")
        echo "$name: $got"
        [[ "$got" == "$want" ]] || { echo "FAILED: $name is $got, not $want" >&2; status=1; }
    done
    exit $status
    ;;

installed-programs)
    install_into_prefix
    # Started from the prefix, without a display, as from an SSH session.
    got=$(env -u DISPLAY XDG_RUNTIME_DIR="$work" "$work/prefix/bin/tolmvesk-librarian" --version)
    [[ "$got" == "TolmVESK Sound Librarian $version" ]] || fail "the installed librarian says '$got'"
    got=$("$work/prefix/bin/tolmvesk" --version)
    [[ "$got" == *"$version"* ]] || fail "the installed tool says '$got'"
    ;;

manual-pages)
    need man
    need groff
    install_into_prefix
    pages="$work/prefix/share/man/man1"
    for page in tolmvesk tolmvesk-librarian; do
        # gzip -n stores no name or time: byte 3 holds the flags, 4-7 the time.
        [[ $(od -An -tx1 -j3 -N5 "$pages/$page.1.gz" | tr -d ' \n') == 0000000000 ]] \
            || fail "$page.1.gz stores a file name or time (not gzip -n)"
        warnings=$(MANWIDTH=80 man --warnings -l "$pages/$page.1.gz" 2>&1 >/dev/null)
        [[ -z "$warnings" ]] || fail "$page.1 renders with warnings: $warnings"
        MANWIDTH=80 man -l "$pages/$page.1.gz" 2>/dev/null >"$work/$page.txt"
    done
    # Every command and option the tool's help names has its place in the
    # page, so that the page cannot fall behind the tool.
    tool="$work/prefix/bin/tolmvesk"
    commands=$("$tool" --help | sed -n 's/^\(Usage:\)\{0,1\} *tolmvesk \([a-z][a-z-]*\).*/\2/p' | sort -u)
    [[ -n "$commands" ]] || fail "tolmvesk --help lists no command"
    status=0
    for command in $commands; do
        # troff spells a command's hyphens "\-".
        grep -q "^\.SS \"${command//-/\\\\-}[ \"]" "$source/man/tolmvesk.1" \
            || { echo "FAILED: the command '$command' has no section in tolmvesk.1" >&2; status=1; }
    done
    options=$( { "$tool" --help; for command in $commands; do "$tool" help "$command" 2>/dev/null || true; done; } \
        | grep -o -- '--[a-z][a-z-]*' | sort -u)
    for option in $options; do
        grep -q -- "^ *${option}\b" "$work/tolmvesk.txt" || grep -q -- "[ (\[]${option}\b" "$work/tolmvesk.txt" \
            || { echo "FAILED: the option '$option' is not in tolmvesk.1" >&2; status=1; }
    done
    # And every option of the librarian's help is in its page.
    options=$(env -u DISPLAY "$work/prefix/bin/tolmvesk-librarian" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [[ -n "$options" ]] || fail "tolmvesk-librarian --help lists no option"
    for option in $options; do
        grep -q -- "${option}\b" "$work/tolmvesk-librarian.txt" \
            || { echo "FAILED: the option '$option' is not in tolmvesk-librarian.1" >&2; status=1; }
    done
    exit $status
    ;;

package)
    need cpack
    need dpkg-deb
    need dpkg-shlibdeps
    need lintian
    # The package of this build folder, made into a temporary folder, so that
    # it follows the packaging rules of these sources whatever the build type.
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
        || { cat "$work/cpack.log"; fail "cpack could not make the package"; }
    debs=("$work"/package/*.deb)
    [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made ${#debs[@]} packages, not one"
    deb=${debs[0]}
    dpkg-deb --info "$deb"
    field() { dpkg-deb --field "$deb" "$1"; }
    [[ $(field Package) == tolmvesk-librarian ]] || fail "the package is named '$(field Package)'"
    [[ $(field Version) == "$version"-* ]] || fail "the package's version is '$(field Version)', not $version"
    [[ $(field Section) == sound ]] || fail "the package's section is '$(field Section)'"
    # Depends is computed from the programs' shared libraries.
    [[ $(field Depends) == *libc6* && $(field Depends) == *libasound2* ]] \
        || fail "the package's Depends is '$(field Depends)', not its shared libraries"
    # The browser's engine is opened by name, not linked.
    [[ $(field Depends) == *libwebkit2gtk-4.0-dev* && $(field Depends) == *libgtk-3-dev* ]] \
        || fail "the package's Depends is '$(field Depends)', without the browser's engine"
    expected=(
        bin/tolmvesk
        bin/tolmvesk-librarian
        share/applications/$app_id.desktop
        share/icons/hicolor/scalable/apps/$app_id.svg
        share/metainfo/$app_id.metainfo.xml
        share/mime/packages/$app_id.xml
        share/man/man1/tolmvesk.1.gz
        share/man/man1/tolmvesk-librarian.1.gz
        share/bash-completion/completions/tolmvesk
        share/doc/tolmvesk-librarian/copyright
        share/doc/tolmvesk-librarian/changelog.Debian.gz
    )
    for size in 16 24 32 48 64 128 256 512; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    done
    diff -u <(printf './usr/%s\n' "${expected[@]}" | sort) \
        <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort) \
        || fail "the package's files differ from the expected list (- expected, + in the package)"
    # Lintian's warnings are shown; an error fails.
    lintian --no-tag-display-limit "$deb" 2>&1 | tee "$work/lintian.log"
    ! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
    ;;

*)
    fail "unknown check '$check'"
    ;;
esac
