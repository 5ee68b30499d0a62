#!/usr/bin/env bash
# Builds the Debian package and checks it the way a user would meet it: the installed desktop
# entry and AppStream metadata validate, the package holds the expected files and passes
# lintian without errors, installs with its dependencies, starts, and purges leaving nothing.
# Needs root or sudo: it installs and removes the package on this machine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

APP_ID=org.example.Brovin
dir="${BROVIN_PACKAGE_DIR:-$BROVIN_ROOT/build-package}"
stage="$dir/stage"

ensure_packages "${BROVIN_PACKAGES[@]}" desktop-file-utils appstream lintian dpkg-dev file

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Built as Debian builds its packages: the distribution's hardening flags, no build type of ours.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
configure_and_build "$dir" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DBROVIN_BUILD_TESTS=OFF -DBROVIN_BUILD_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"

say "Installing into a staging folder"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$dir" >&2 || fail "cmake --install failed"

share="$stage/usr/share"
desktop="$share/applications/$APP_ID.desktop"
metainfo="$share/metainfo/$APP_ID.metainfo.xml"
png="$share/icons/hicolor/64x64/apps/$APP_ID.png"
svg="$share/icons/hicolor/scalable/apps/$APP_ID.svg"
for f in "$stage/usr/bin/brovin" "$stage/usr/bin/brovin-calc" "$desktop" "$metainfo" "$png" "$svg"; do
  [ -f "$f" ] || fail "cmake --install did not install ${f#"$stage"}"
done

say "Validating the desktop entry and the AppStream metadata"
desktop-file-validate "$desktop" || fail "desktop-file-validate found errors in ${desktop#"$stage"}"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli found problems in ${metainfo#"$stage"}"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the desktop entry does not name the icon $APP_ID"
grep -qx "Exec=brovin %f" "$desktop" || fail "the desktop entry does not pass the file it opens"
grep -qx "MimeType=text/csv;" "$desktop" || fail "the desktop entry does not offer to open CSV files"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
  || fail "the metadata does not launch $APP_ID.desktop"
file -b "$png" | grep -q '^PNG image data, 64 x 64' || fail "the hicolor 64x64 icon is not a 64x64 PNG: $(file -b "$png")"
file -b "$svg" | grep -q 'SVG' || fail "the scalable icon is not an SVG: $(file -b "$svg")"

say "Building the Debian package"
rm -f "$dir"/brovin_*.deb
(cd "$dir" && cpack -G DEB >&2) || fail "cpack could not build the package"
deb="$(ls "$dir"/brovin_*.deb)"
[ -f "$deb" ] || fail "cpack built no brovin_*.deb"
say "Built ${deb#"$dir/"}"
dpkg-deb --info "$deb" >&2
dpkg-deb -c "$deb" >&2

say "Checking the package's contents"
contents="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for f in ./usr/bin/brovin ./usr/bin/brovin-calc \
         "./usr/share/applications/$APP_ID.desktop" \
         "./usr/share/metainfo/$APP_ID.metainfo.xml" \
         "./usr/share/icons/hicolor/64x64/apps/$APP_ID.png" \
         "./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" \
         ./usr/share/man/man1/brovin.1.gz ./usr/share/man/man1/brovin-calc.1.gz \
         ./usr/share/doc/brovin/copyright \
         ./usr/share/doc/brovin/changelog.gz; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for p in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-liberation; do
  grep -q "\b$p\b" <<<"$depends" || fail "the computed dependencies lack $p: $depends"
done

say "Running lintian"
lintian --fail-on error --info "$deb" >&2 || fail "lintian reports errors (see above)"

say "Installing the package"
if dpkg-query -W -f='${Status}' brovin 2>/dev/null | grep -q 'ok installed'; then
  say "Purging the brovin package installed before this check"
  "${sudo[@]}" dpkg -P brovin >&2 || fail "could not purge the brovin package already installed"
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "$deb" >&2 || fail "apt-get could not install $deb"
mapfile -t installed < <(dpkg -L brovin)
[ "$(command -v brovin)" = /usr/bin/brovin ] || fail "brovin is not on the PATH after installing"

say "Starting the installed program offscreen"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 brovin >&2 || status=$?
# 124: still running when the timeout ended it, so it started fine.
[ "$status" -eq 124 ] || fail "the installed brovin exited early with status $status"

say "Running the installed brovin-calc on a small series, with a plot"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'series,date,severity\nplot 1,1.7,1\nplot 1,11.7,5\nplot 1,21.7,25\n' >"$work/in.csv"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY brovin-calc --year 2024 --plot plots in.csv >out.csv) \
  || fail "the installed brovin-calc failed"
grep -q '^plot 1,3,completed,' "$work/out.csv" || fail "brovin-calc did not compute the series: $(cat "$work/out.csv")"
[ -s "$work/plots/plot_1.svg" ] || fail "brovin-calc wrote no plot"

say "Purging the package"
"${sudo[@]}" dpkg -P brovin >&2 || fail "dpkg could not purge brovin"
! dpkg-query -W -f='${Status}' brovin 2>/dev/null | grep -q 'ok installed' \
  || fail "brovin is still installed after the purge"
left=()
for f in "${installed[@]}"; do
  # Shared folders (/usr, /usr/share/applications, ...) stay; the package's own files do not.
  if [ -e "$f" ] && ! [ -d "$f" ]; then left+=("$f"); fi
done
[ -d /usr/share/doc/brovin ] && left+=(/usr/share/doc/brovin)
[ "${#left[@]}" -eq 0 ] || fail "the purge left behind: ${left[*]}"

echo "package check: 1 passed, 0 failed"
