# Sourced by the scripts beside it.
# shellcheck shell=bash
set -euo pipefail
shopt -s inherit_errexit

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
linux_i386_packages=(g++-multilib libexpat1-dev:i386 libpcre3-dev:i386)

say() { echo "== $*" >&2; }

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Whether the Debian package NAME[:ARCHITECTURE][>=VERSION] is installed.
has_package() {
  local name=${1%>=*} least=0 names version
  if [[ $1 == *'>='* ]]; then least=${1#*>=}; fi
  names=("$name")
  [[ $name == *:* ]] || names=("$name:all" "$name:$(dpkg --print-architecture)")
  version=$(dpkg-query -W -f '${db:Status-Status} ${Version}\n' "${names[@]}" 2>/dev/null |
    sed -n 's/^installed //p')
  dpkg --compare-versions "$version" ge "$least"
}

# Installs those of the packages that are missing or too old.
need() {
  command -v apt-get >/dev/null || fail "this is not Debian; install the likes of: $*"
  local package missing=()
  for package; do
    has_package "$package" || missing+=("${package%>=*}")
  done
  ((${#missing[@]} > 0)) || return 0

  say "Installing ${missing[*]}"
  if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
  # One unreachable source fails the update, though the packages may well come from another.
  as_root apt-get update -qq >&2 || true
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null ||
    fail "could not install ${missing[*]}"
}

# Installs what a preset needs, then configures and builds it. More arguments go to CMake.
build() {
  local preset=$1
  shift
  # An older Expat overflows the stack on a long chain of entities.
  local packages=(cmake ninja-build g++ 'libexpat1-dev>=2.5.0-1+deb12u2' libpcre3-dev)
  case $preset in
    linux) ;;
    linux-i386) packages+=("${linux_i386_packages[@]}") ;;
    windows-x64) packages+=(dpkg-dev g++-mingw-w64-x86-64-win32) ;;
    windows-x86) packages+=(dpkg-dev g++-mingw-w64-i686-win32) ;;
    macos-x86_64) packages+=(dpkg-dev clang-14 llvm-14 lld-14) ;;
    macos-i386) packages+=(dpkg-dev clang-14 llvm-14 lld-13) ;;
    sanitize | fuzz) packages+=(clang-14 llvm-14 libclang-rt-14-dev) ;;
    *) fail "there is no preset \"$preset\"; see CMakePresets.json" ;;
  esac
  need "${packages[@]}"

  say "Building $preset"
  cmake -S "$root" --preset "$preset" --no-warn-unused-cli \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@" >&2
  cmake --build "$root/build/$preset" >&2
}
