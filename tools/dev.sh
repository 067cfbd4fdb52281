#!/usr/bin/env bash
# One entry point for building, running and testing on Debian 12.
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, build, run the whole test suite, then again
#                       under the sanitizers
#   tools/dev.sh bench  install what is missing, build, run the benchmarks
#   tools/dev.sh deb    install what is missing, build, make the Debian package in build/default
#   tools/dev.sh screenshot  install what is missing, build, render docs/screenshot.png under Xvfb
#   tools/dev.sh fuzz [seconds]  install what is missing, build, fuzz the JPEG decoder (default 60 s)
#   tools/dev.sh web    install what is missing, build the web edition: its page in build/web,
#                       the page zipped in build/sprezolin-web.zip, the build tree in build/web-build
#   tools/dev.sh serve  build the web edition, serve build/web on a free port of 127.0.0.1
#   tools/dev.sh bench-web  install what is missing, build both editions, run the browser benchmarks
#   tools/dev.sh windows  install what is missing, build the Windows edition in build/windows:
#                       sprezolin.exe, the portable zip and the installer
#   tools/dev.sh bench-windows  install what is missing, build both editions, measure the Windows
#                       edition under Wine beside an empty Win32 window (start, a run's CPU, size)
#   tools/dev.sh soak-webkit [runs]  build both editions, run whole runs in a row in WebKit
#                       (default 50, every fifth with both information windows) and say if it held
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config qt6-base-dev qt6-wayland-dev libxcb1-dev libjpeg62-turbo-dev libjpeg-turbo-progs
  libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
  fonts-liberation2 fonts-dejavu-core python3 python3-fonttools python3-brotli strace
  desktop-file-utils appstream lintian dpkg-dev file
  clang libclang-rt-14-dev valgrind
  weston qt6-wayland
  emscripten nodejs chromium
  firefox-esr webkit2gtk-driver locales iproute2
  g++-mingw-w64-x86-64-posix nasm nsis wine wine64 fonts-wine
  orca speech-dispatcher python3-speechd at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-daemon libglib2.0-bin
  openbox
)
# npm comes with some builds of Node and is Debian's own package beside Debian's.
command -v npm >/dev/null || packages+=(npm)

# Debian's em++ needs Node to find Debian's JavaScript modules (acorn among them).
export NODE_PATH=/usr/share/nodejs

sudo=()
((EUID == 0)) || sudo=(sudo)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The locales the browser tests show the page in: WebKit takes the browser's language from the
# environment's locale, and only from one that glibc has.
make_locales() {
  local installed
  installed=$(locale -a)
  for name in pl_PL en_US de_CH pt_BR; do
    grep -qix "$name.utf8" <<<"$installed" || "${sudo[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
}

# The browser drivers' npm packages (browsers/: the tests, benchmarks and tools drive the browsers
# through them), as pinned by their lock file, when missing or older than it.
browser_packages() {
  [[ browsers/node_modules/.package-lock.json -nt browsers/package-lock.json ]] ||
    (cd browsers && npm ci --no-audit --no-fund)
}

# build [preset]: configure once, then build incrementally. The web preset's build tree is
# build/web-build; build/web is its page alone.
build() {
  local preset=${1:-default}
  local tree=build/$preset
  [[ $preset == web ]] && tree=build/web-build
  [[ -f $tree/CMakeCache.txt ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
      echo "No display: start the program from a desktop session." >&2
      exit 2
    fi
    exec build/default/app/sprezolin
    ;;
  test)
    # The whole suite twice: on the build that ships, then under AddressSanitizer and
    # UndefinedBehaviorSanitizer, where any report fails the test that made it.
    install_missing
    make_locales
    build
    build web
    build windows
    browser_packages
    ctest --preset default -j "$(nproc)"
    build sanitize
    ctest --preset sanitize -j "$(nproc)"
    ;;
  bench)
    install_missing
    build
    exec build/default/bench/sprezolin_bench
    ;;
  deb)
    install_missing
    build
    exec cpack --config build/default/CPackConfig.cmake -B build/default
    ;;
  screenshot)
    install_missing
    build
    exec python3 tools/make/screenshot.py build/default/app/sprezolin
    ;;
  fuzz)
    # The limits are those of the fuzz_jpeg_corpus test. New inputs are kept in
    # build/default/fuzz/corpus, an input that fails is written to build/default/fuzz/.
    install_missing
    build
    mkdir -p build/default/fuzz/corpus
    exec build/default/fuzz/jpeg_fuzzer -max_total_time="${2:-60}" -timeout=5 -rss_limit_mb=1024 \
      -malloc_limit_mb=512 -dict=fuzz/jpeg.dict -artifact_prefix=build/default/fuzz/ \
      build/default/fuzz/corpus fuzz/corpus
    ;;
  web)
    install_missing
    build web
    ;;
  serve)
    # Port 0: the system picks a free one, and the server prints the address it got.
    install_missing
    build web
    exec python3 -u -m http.server 0 --bind 127.0.0.1 --directory build/web
    ;;
  bench-web)
    # In Chromium: one frame beside the native one, as a ratio; then the page's budgets side by
    # side (folder size, first frame beside a blank canvas page, CPU and memory of a run beside a
    # timer that fills a rectangle), each as a ratio against its budget.
    install_missing
    build
    build web
    browser_packages
    node bench/web/frame_bench.mjs
    node bench/web/budgets_bench.mjs
    ;;
  windows)
    install_missing
    build windows
    ls -l build/windows/sprezolin.exe build/windows/sprezolin-*-windows.zip build/windows/sprezolin-*-setup.exe
    ;;
  bench-windows)
    install_missing
    build
    build windows
    exec python3 bench/windows/budgets_bench.py
    ;;
  soak-webkit)
    install_missing
    make_locales
    build
    build web
    browser_packages
    exec node tools/prove/soak_webkit.mjs "${2:-50}"
    ;;
  *)
    echo "usage: tools/dev.sh run|test|bench|deb|screenshot|fuzz [seconds]|web|serve|bench-web|windows|bench-windows|soak-webkit [runs]" >&2
    exit 2
    ;;
esac
