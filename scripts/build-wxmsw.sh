#!/usr/bin/env bash
# Builds wxWidgets for Windows (static, release with wx's default debug level,
# only what the window uses) with Debian's MinGW-w64 compiler, from Debian's
# own source packages, and prints the folder it is installed in.
#
# The build takes a quarter of an hour on two cores, so it is done once per
# machine into a cache folder outside the clone, named after the source
# versions, the options and the compiler; a later run finds it there and
# prints it at once. Sources come through apt with a private configuration
# (under the cache folder) that adds deb-src entries for the machine's own
# Debian sources; the machine's apt configuration is left as it is.
# The build's output goes to a log beside the cache folder; it is shown only
# when the build fails.
set -euo pipefail

wx_source=3.2.2+dfsg-2
# The newest security revision of libpng1.6 is listed but its source is not
# served; this one is.
png_source=1.6.39-2+deb12u5
host=x86_64-w64-mingw32
cc=$host-gcc-posix
cxx=$host-g++-posix
mingw_root=/usr/$host

# The window has no use for HTML, web views, media, OpenGL, XRC, JPEG, TIFF
# or XML, so they are left out; the debug level stays as Debian's GTK build
# has it, so that failed checks are reported alike on both.
wx_options=(--with-msw --disable-shared --with-libpng=sys --with-zlib=sys
    --without-libjpeg --without-libtiff --without-expat --disable-xrc
    --with-regex=builtin --enable-accessibility
    --disable-html --disable-htmlhelp --disable-webview --disable-mediactrl
    --disable-stc --disable-aui --disable-richtext --disable-propgrid
    --disable-ribbon --disable-webrequest --disable-secretstore
    --without-opengl)
png_options=(--disable-shared --enable-static)

compiler=$($cxx -dumpfullversion)
options_digest=$(printf '%s\n' "${wx_options[@]}" "${png_options[@]}" | sha256sum | cut -c1-8)
name=wxmsw-${wx_source%%+*}-png${png_source}-static-$options_digest-mingw-gcc$compiler
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tessarine
prefix=$cache/$name

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One build at a time: a second run waits for the first and then reuses it.
exec 9>"$cache/$name.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/$name.build
log=$cache/$name.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
: >"$log"
trap 'echo "build-wxmsw.sh: failed; the last lines of $log:" >&2; tail -n 40 "$log" >&2' ERR
step() { echo "build-wxmsw.sh: $*" >&2; echo "=== $*" >>"$log"; }

step "fetching the sources of wxwidgets3.2 $wx_source and libpng1.6 $png_source"
apt_dir=$work/apt
mkdir -p "$apt_dir"/{sources.list.d,lists/partial,cache/archives/partial}
# deb-src beside each of the machine's Debian package sources.
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$list"
done >"$apt_dir/sources.list.d/debian-src.list"
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] || continue
    grep -q 'debian' "$sources" || continue
    sed 's/^Types:.*$/Types: deb-src/' "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
done
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::State::status "/var/lib/dpkg/status";
EOF
export APT_CONFIG=$apt_dir/apt.conf
apt-get update -q >>"$log" 2>&1
(cd "$work" && apt-get source -q "wxwidgets3.2=$wx_source" "libpng1.6=$png_source" >>"$log" 2>&1)
unset APT_CONFIG

jobs=$(nproc)
step "building libpng"
(cd "$work"/libpng1.6-*/ &&
    ./configure --host=$host --prefix="$prefix" CC=$cc \
        CPPFLAGS="-I$mingw_root/include" LDFLAGS="-L$mingw_root/lib" \
        "${png_options[@]}" &&
    make -j"$jobs" && make install) >>"$log" 2>&1

step "building wxWidgets (about a quarter of an hour on two cores)"
mkdir -p "$work/wx-build"
(cd "$work/wx-build" &&
    "$(echo "$work"/wxwidgets3.2-*/)configure" --host=$host --prefix="$prefix" \
        CC=$cc CXX=$cxx \
        CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
        PKG_CONFIG_PATH="$prefix/lib/pkgconfig" \
        "${wx_options[@]}" &&
    make -j"$jobs" && make install) >>"$log" 2>&1

printf 'wxwidgets3.2 %s\nlibpng1.6 %s\n%s\n' "$wx_source" "$png_source" "$($cxx --version | head -n1)" \
    >"$prefix/.complete"
rm -rf "$work"
step "installed in $prefix"
echo "$prefix"
