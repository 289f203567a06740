#!/usr/bin/env bash
# Builds the web version and serves it on 127.0.0.1, printing the address to open.
#   web/serve.sh [PORT]      (default 8080, else the next free one; VX_WEB_PORT sets it too)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
web/build.sh
exec node web/serve.mjs "$@"
