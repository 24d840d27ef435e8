#!/usr/bin/env bash
# Builds the System Information launcher and its GoogleTest tests for 64-bit Windows with
# MinGW-w64 and runs them under Wine against a real registry, in a throwaway Wine prefix
# that is removed again at the end. Installs the cross compiler, Wine and GoogleTest's
# sources when they are missing (as root). Quiet unless something fails: each test program
# says in one line how many tests passed.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# GoogleTest needs std::mutex, which only the POSIX thread model of MinGW-w64's GCC 12
# has; it comes with the same package as the default Win32 one.
cxx=x86_64-w64-mingw32-g++-posix
wine=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64
gtest=/usr/src/googletest/googletest

install_missing() {
    local missing=() package
    command -v "$cxx" >/dev/null || missing+=(g++-mingw-w64-x86-64)
    [[ -x $wine && -x $WINESERVER ]] || missing+=(wine64)
    [[ -f $gtest/src/gtest-all.cc ]] || missing+=(googletest)
    ((${#missing[@]})) || return 0
    echo "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    for package in "${missing[@]}"; do
        if ! apt-cache show "$package" >/dev/null 2>&1; then
            apt-get update -qq
            break
        fi
    done
    local log
    if ! log=$(apt-get install -y -qq --no-install-recommends "${missing[@]}" 2>&1); then
        echo "$log" >&2
        return 1
    fi
}
install_missing

tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefix WINEARCH=win64 WINEDEBUG=-all DISPLAY=
# No Mono or Gecko installer, no menu entries or file associations in the desktop.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
# Whatever Wine writes for the user stays inside the temporary folder too; Debian's Wine
# also keeps its server's socket in a new folder below TMPDIR.
export TMPDIR=$tmp/tmp HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config \
    XDG_DATA_HOME=$tmp/home/.local/share XDG_CACHE_HOME=$tmp/home/.cache
unset WAYLAND_DISPLAY
mkdir -p "$TMPDIR" "$HOME" "$WINEPREFIX"

cleanup() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# One server for the whole run, instead of one for each Wine command below.
"$WINESERVER" -p
# The prefix is made while the programs compile.
"$wine" wineboot --init >"$tmp/wineboot.log" 2>&1 &
boot=$!

# GoogleTest is compiled once, while the tests compile beside it; its headers are the
# system's, so that only our own code is held to -Wall -Wextra.
flags=(-std=c++20 -O1 -isystem "$gtest/include" -I"$repo")
ours=("${flags[@]}" -Wall -Wextra)
objects=$tmp/objects
mkdir -p "$objects"
sysinfo_sources=(
    "$repo"/info/sysinfo/{GetKeyValue,StartSysInfo,WindowsRegistry,WindowsHost}.cpp
    "$repo/info/sysinfo/StartSysInfoOnThisSystemWindows.cpp"
    "$repo/tests/sysinfo/RegistryLog.cpp"
    "$repo"/tests/wine/{RecordingRegistry,SysInfoWineTest}.cpp
)
sysinfo_objects=("${sysinfo_sources[@]##*/}")
sysinfo_objects=("${sysinfo_objects[@]/#/$objects/}")
sysinfo_objects=("${sysinfo_objects[@]/%.cpp/.o}")
(cd "$objects" && "$cxx" "${flags[@]}" -I"$gtest" -c "$gtest"/src/{gtest-all,gtest_main}.cc) &
gtest_build=$!
(cd "$objects" && "$cxx" "${ours[@]}" -c "${sysinfo_sources[@]}") &
test_build=$!
"$cxx" "${ours[@]}" -static -o "$tmp/marker.exe" "$repo/tests/wine/Marker.cpp" &
marker_build=$!

# The program's resource script, configured as CMake configures it for the Windows build,
# compiled by windres and linked into a program that reads its resources back.
version=$(sed -n 's/^project(Torvel VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
IFS=. read -r major minor patch <<<"$version"
sed -e "s|@PROJECT_SOURCE_DIR@|$repo|g" -e "s|@PROJECT_VERSION_MAJOR@|$major|g" \
    -e "s|@PROJECT_VERSION_MINOR@|$minor|g" -e "s|@PROJECT_VERSION_PATCH@|$patch|g" \
    "$repo/app/torvel.rc.in" >"$tmp/torvel.rc"
if grep -n '@[A-Za-z_]*@' "$tmp/torvel.rc"; then
    echo "torvel.rc.in uses a variable that this script does not fill in" >&2
    exit 1
fi
x86_64-w64-mingw32-windres -O coff -o "$objects/torvel.res.o" "$tmp/torvel.rc"
"$cxx" "${ours[@]}" -c -o "$objects/ResourcesWineTest.o" "$repo/tests/wine/ResourcesWineTest.cpp"
wait "$test_build"
wait "$gtest_build"
"$cxx" -static -o "$tmp/sysinfo_wine_test.exe" "${sysinfo_objects[@]}" \
    "$objects"/{gtest-all,gtest_main}.o -ladvapi32 &
test_link=$!
"$cxx" -static -o "$tmp/resources_wine_test.exe" "$objects"/{ResourcesWineTest,torvel.res,gtest-all}.o \
    -lversion -lshell32 -lgdi32 &
resources_link=$!
wait "$marker_build"
wait "$test_link"
wait "$resources_link"
if ! wait "$boot"; then
    cat "$tmp/wineboot.log" >&2
    exit 1
fi

# Files: C:\torvel holds the tool in several folders, hidden, a system file or shadowed
# by a folder.
drive=$WINEPREFIX/drive_c/torvel
mkdir -p "$drive"/{tool,folder,hidden,system,nested/MSINFO32.EXE,"shared tools"}
cp "$tmp/marker.exe" "$drive/tool/marker.exe"
for folder in folder hidden system "shared tools"; do
    cp "$tmp/marker.exe" "$drive/$folder/MSINFO32.EXE"
done
"$wine" attrib +h 'C:\torvel\hidden\MSINFO32.EXE' >/dev/null
"$wine" attrib +s 'C:\torvel\system\MSINFO32.EXE' >/dev/null

reg() { "$wine" reg "$@" >/dev/null; }
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
# The bytes of a text as a .reg file writes them: "61,62,63".
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -s ' \n' ',,' | sed 's/^,//; s/,$//'; }

values='HKLM\SOFTWARE\TorvelTest\Values'
reg add "$values" /v Text /t REG_SZ /d 'C:\torvel\tool\marker.exe' /f
reg add "$values" /v Empty /t REG_SZ /d '' /f
reg add "$values" /v Dword /t REG_DWORD /d 0x1F /f
reg add "$values" /v DwordHigh /t REG_DWORD /d 0x89ABCDEF /f
reg add "$values" /v Long1023 /t REG_SZ /d "$(repeat x 1023)" /f
reg add "$values" /v Long1024 /t REG_SZ /d "$(repeat x 1024)" /f
reg add "$values" /v Binary /t REG_BINARY /d 0102 /f
reg add "$values" /v Expandable /t REG_EXPAND_SZ /d '%SystemRoot%' /f
reg add "$values" /v Unterminated /t REG_BINARY /d "$(repeat A 2048)" /f
# reg add cannot store a string with a NUL inside; an import can.
cat >"$drive/strings.reg" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\TorvelTest\Values]
"InnerNul"=hex(1):$(hex 'C:\torvel\tool\marker.exe'),00,$(hex junk),00

[HKEY_LOCAL_MACHINE\SOFTWARE\TorvelTest\Scenarios\PathInnerNul\SOFTWARE\Microsoft\Shared Tools\MSINFO]
"PATH"=hex(1):$(hex 'C:\torvel\tool\marker.exe'),00,$(hex 'C:\torvel\gone.exe'),00
REG
reg import 'C:\torvel\strings.reg'

# Each scenario is a whole set-up of the launcher's two keys below a key of its own.
scenario() { # NAME PATH|FOLDER TYPE DATA, or NAME PATHKEY for the first key alone
    local key
    key="HKLM\\SOFTWARE\\TorvelTest\\Scenarios\\$1\\SOFTWARE\\Microsoft"
    case $2 in
    PATHKEY) reg add "$key\\Shared Tools\\MSINFO" /f ;;
    PATH) reg add "$key\\Shared Tools\\MSINFO" /v PATH /t "$3" /d "$4" /f ;;
    FOLDER) reg add "$key\\Shared Tools Location" /v MSINFO /t "$3" /d "$4" /f ;;
    esac
}
folder='C:\torvel\folder'
scenario PathFound PATH REG_SZ 'C:\torvel\tool\marker.exe'
scenario PathFound FOLDER REG_SZ "$folder"
scenario FolderFound FOLDER REG_SZ "$folder"
scenario PathKeyWithoutValue PATHKEY
scenario PathKeyWithoutValue FOLDER REG_SZ "$folder"
scenario PathTooLong PATH REG_SZ "$(repeat x 1024)"
scenario PathTooLong FOLDER REG_SZ "$folder"
scenario FolderWithoutTool FOLDER REG_SZ 'C:\torvel\tool'
scenario FolderHidingTool FOLDER REG_SZ 'C:\torvel\hidden'
scenario FolderWithSystemTool FOLDER REG_SZ 'C:\torvel\system'
scenario FolderHoldingFolder FOLDER REG_SZ 'C:\torvel\nested'
scenario PathMissingProgram PATH REG_SZ 'C:\torvel\gone.exe'
scenario PathMissingProgram FOLDER REG_SZ "$folder"
scenario PathDword PATH REG_DWORD 0x1F
scenario PathDword FOLDER REG_SZ "$folder"
scenario PathBinary PATH REG_BINARY 0102
scenario PathBinary FOLDER REG_SZ "$folder"
scenario PathUnterminated PATH REG_BINARY "$(repeat A 2048)"
scenario PathUnterminated FOLDER REG_SZ "$folder"
scenario FolderBinary FOLDER REG_BINARY 0102
scenario PathInnerNul FOLDER REG_SZ "$folder"

# Runs a test program under Wine: one line when every test passes, else all it said about
# the tests that failed.
status=0
run_tests() { # NAME PROGRAM [ARGUMENT...]
    local name=$1 log=$tmp/$1.log
    shift
    if "$wine" "$@" --gtest_brief=1 >"$log" 2>&1; then
        # Windows ends its lines with CR LF.
        echo "$name: $(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \(.*\)\.$/\1/p') passed"
    else
        cat "$log" >&2
        echo "$name: FAILED" >&2
        status=1
    fi
}

# The machine's own keys are set by each case that uses them.
run_tests sysinfo_wine_test "$tmp/sysinfo_wine_test.exe"
cp "$repo/assets/pictures/frame-icon.ico" "$drive/frame-icon.ico"
run_tests resources_wine_test "$tmp/resources_wine_test.exe" 'C:\torvel\frame-icon.ico' "$version"
exit "$status"
