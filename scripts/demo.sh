#!/usr/bin/env bash
# Sets up, builds and runs the main job: the bundled demo of the stand-in host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/bin/contact-host demo
