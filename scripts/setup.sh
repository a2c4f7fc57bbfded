#!/usr/bin/env bash
# Installs what the build needs from Debian's packages when it is missing.
# Usage: scripts/setup.sh [build|test]   (test adds clang's sanitizer and fuzzer runtimes)
set -euo pipefail

mode=${1:-build}
packages=(cmake ninja-build g++ libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev)
if [ "$mode" = test ]; then
  packages+=(clang libclang-rt-14-dev mdbtools)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
