#!/usr/bin/env bash
# One entry point for setting up, building, running and testing.
#   tools/ordu.sh example   install what is missing, build, run the example design
#   tools/ordu.sh test      install what is missing, build (warnings are errors),
#                           build the fuzzers, run every test
#   tools/ordu.sh build     build only (packages must be there)
#   tools/ordu.sh package   install what is missing, build, make the Debian
#                           package build/ordu_<version>_amd64.deb
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${ORDU_BUILD_DIR:-$here/build}"
# The fuzzers come from a build folder of their own, compiled with clang and
# the sanitizers (ORDU_FUZZ in CMakeLists.txt).
fuzz="$build/fuzz"

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-pdf-dev qt6-translations-l10n
  libuemf-dev
  fonts-liberation2 fonts-urw-base35
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  poppler-utils
  dpkg-dev file lintian desktop-file-utils appstream
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$build"
}

build_fuzzers() {
  cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DORDU_FUZZ=ON "$@" >/dev/null
  cmake --build "$fuzz" --target ordu_fuzzers
}

# The shipped example design in a fresh program folder: ordu-batch copies the
# shipped files in, prints the design input and the section values, writes
# the section bitmap and trace files there, the results of every check, and
# the report as PDF.
run_example() {
  local work="$build/example"
  local pdf="$work/example.pdf"
  rm -rf "$work"
  mkdir -p "$work"
  local code=0
  "$build/apps/ordu-batch/ordu-batch" --folder "$work" --pdf "$pdf" "$@" || code=$?
  if [ "$code" -ne 0 ]; then
    echo "ordu-batch stopped with exit code $code" >&2
    return "$code"
  fi
  echo
  echo "Example report: $pdf"
}

run_tests() {
  export QT_QPA_PLATFORM=offscreen
  ctest --test-dir "$build" --output-on-failure -j2
  ctest --test-dir "$fuzz" --output-on-failure -j2
}

# The Debian package by CPack (cmake/OrduPackage.cmake), from the build above.
package_deb() {
  rm -f "$build"/ordu_*.deb
  (cd "$build" && cpack -G DEB >/dev/null)
  echo "Package: $(ls "$build"/ordu_*.deb)"
}

case "${1:-}" in
  example) shift; install_missing; build_all; run_example "$@" ;;
  test)
    install_missing; build_all -DORDU_WERROR=ON; build_fuzzers -DORDU_WERROR=ON; run_tests
    package_deb; "$here/tools/check-package.sh" "$build"/ordu_*.deb ;;
  build) build_all ;;
  package) install_missing; build_all; package_deb ;;
  deps) install_missing ;;
  *) echo "usage: $0 example|test|build|package|deps" >&2; exit 2 ;;
esac
