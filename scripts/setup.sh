#!/usr/bin/env bash
# Installs what building, testing and playing Vexlorn needs on Debian 12, and nothing that is
# already there: the Debian packages below, then the art from package-lock.json into node_modules.
#
#   scripts/setup.sh          build, unit tests, scenarios, playing in a window
#   scripts/setup.sh --test   also what the window tests, screenshots and fuzzing need (Xvfb, clang, ...)
#
# Safe to run before every build: with everything present it prints one line and takes a moment.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comfortaa fonts-dejavu-core sound-theme-freedesktop
  nodejs npm clang-format
)
test_packages=(xvfb xdotool x11-apps imagemagick chromium emscripten sox libsox-fmt-base python3-fonttools
  clang libclang-rt-14-dev)

usage() { sed -n '2,8s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; }
die() {
  echo "setup.sh: $*" >&2
  exit 1
}

for arg in "$@"; do
  case "$arg" in
    --test) packages+=("${test_packages[@]}") ;;
    -h | --help) usage && exit 0 ;;
    *) echo "setup.sh: unknown option $arg" >&2 && usage >&2 && exit 2 ;;
  esac
done

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  die "this needs Debian 12 (dpkg-query and apt-get); install these by hand: ${packages[*]}"
fi

# Every installed package and every name it provides, one a line. A package counts as present when
# something provides it: NodeSource's nodejs, for one, provides and conflicts with Debian's npm.
installed_names() {
  dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' |
    awk -F'|' '$1 ~ /^.i/ {
      print $2
      n = split($3, provided, /, */)
      for (i = 1; i <= n; i++) { sub(/ .*/, "", provided[i]); print provided[i] }
    }'
}

declare -A present=()
while read -r name; do present[$name]=1; done < <(installed_names)
missing=()
for p in "${packages[@]}"; do
  [[ -n "${present[$p]:-}" ]] || missing+=("$p")
done

as_root() {
  if [[ $EUID -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    die "not root and no sudo; as root run: apt-get install --no-install-recommends ${missing[*]}"
  fi
}

if ((${#missing[@]})); then
  echo "setup.sh: installing missing Debian packages: ${missing[*]}"
  apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
  if ! as_root "${apt[@]}" update || ! as_root "${apt[@]}" install -y --no-install-recommends \
    "${missing[@]}"; then
    die "could not install ${missing[*]}; as root run: apt-get update && apt-get install" \
      "--no-install-recommends ${missing[*]}"
  fi
fi

# The art: reinstalled when node_modules is missing or older than the lock file.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
art_state="art up to date"
if [[ ! -d "$root/node_modules/@twemoji/svg" ||
  "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]]; then
  echo "setup.sh: installing the art (npm ci)"
  (cd "$root" && npm ci --no-audit --no-fund) || die "npm ci failed in $root"
  art_state="art installed"
fi

if ((${#missing[@]})); then
  echo "setup.sh: done: ${#missing[@]} Debian packages installed, $art_state"
else
  echo "setup.sh: all ${#packages[@]} Debian packages present, $art_state"
fi
