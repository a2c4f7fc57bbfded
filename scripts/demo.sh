#!/usr/bin/env bash
# Sets up, builds and runs the main job: the bundled demo of the stand-in host.
# Builds only contact-host and the modules, in the same default build (same
# settings) that scripts/test.sh then completes without compiling them again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
echo "=== configure: build/default"
cmake --preset default >/dev/null
echo "=== build: contact-host and the modules"
cmake --build --preset default -j "$(nproc)" --target contact-host modules
echo "=== demo"
exec build/default/bin/contact-host demo
