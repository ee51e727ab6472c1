#!/bin/sh
# Installs what building and testing Kestrel needs on Debian 12 (run as root).
# Packages already present are left alone; the package lists are refreshed
# only when something is missing.
set -eu
PACKAGES="cmake ninja-build g++ pkg-config binutils git
lib2geom-dev libboost-dev libglib2.0-dev libcairo2-dev libdouble-conversion-dev libgsl-dev
libpugixml-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
librsvg2-dev libjemalloc-dev libcpp-httplib-dev chromium
clang libclang-rt-14-dev
libfontconfig-dev libfreetype-dev libharfbuzz-dev fonts-dejavu-core fonts-liberation2"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
# Node and npm for the browser tests: Debian's, unless some node is there already.
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
  echo "installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
fi

# The browser tests' npm packages (tests/browser/package-lock.json). Playwright
# drives the system's chromium: no browser is downloaded.
browser="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
if ! cmp -s "$browser/package-lock.json" "$browser/node_modules/.kestrel-installed-lock"; then
  (cd "$browser" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cp "$browser/package-lock.json" "$browser/node_modules/.kestrel-installed-lock"
fi
