#!/usr/bin/env bash
# Installs what the web build and its browser test need, when any is missing: Debian's
# emscripten, chromium, node, brotli and zopfli; the sources of zlib, libspng and pugixml from Debian's
# source packages (unpacked into build-web/third_party); puppeteer-core from npm (into
# build-web/node). Safe to run again: it does nothing once everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
# brotli and zopfli (zopflipng) shrink the published files at build time.
for p in emscripten chromium dpkg-dev brotli zopfli; do
  installed "$p" || missing+=("$p")
done
# A working node and npm is what counts, wherever they came from.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

third_party=build-web/third_party
need_sources=0
for lib in zlib libspng pugixml; do
  compgen -G "$third_party/$lib-*/" >/dev/null || need_sources=1
done
update=0
# Source packages need a deb-src line for the suite this machine runs.
if [ "$need_sources" -eq 1 ] &&
  ! grep -rqsE "^(Types:.*deb-src|deb-src )" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "web-deps: adding a deb-src line for Debian's source packages ($suite)"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/makeover-web-src.sources >/dev/null
  update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ "$update" -eq 1 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-deps: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$need_sources" -eq 1 ]; then
  echo "web-deps: fetching the sources of zlib, libspng and pugixml"
  rm -rf "$third_party"
  mkdir -p "$third_party"
  (cd "$third_party" && apt-get source -qq zlib libspng pugixml >/dev/null 2>&1) || {
    echo "web-deps: apt-get source zlib libspng pugixml failed" >&2
    exit 1
  }
fi

node_dir=build-web/node
if [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  echo "web-deps: installing puppeteer-core from npm"
  mkdir -p "$node_dir"
  [ -f "$node_dir/package.json" ] || echo '{"private": true}' >"$node_dir/package.json"
  npm install --prefix "$node_dir" --no-audit --no-fund --loglevel=error puppeteer-core@24 >/dev/null
fi
