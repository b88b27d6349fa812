#!/usr/bin/env bash
# Serves build/web/ (scripts/web.sh builds it) on 127.0.0.1 with the right types for WebAssembly, the
# manifest and the content packages. Usage: scripts/web-serve.sh [PORT] [FOLDER]   (default 8026, build/web)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8026}
folder=${2:-build/web}
[ -f "$folder/index.html" ] || { echo "web-serve: no $folder/index.html; run scripts/web.sh first" >&2; exit 1; }
echo "web-serve: http://127.0.0.1:$port/"
exec python3 - "$port" "$folder" <<'PY'
import functools, http.server, sys
port, folder = int(sys.argv[1]), sys.argv[2]
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".json": "application/json",
                      ".html": "text/html", ".png": "image/png", ".script": "text/plain"}
    def end_headers(self):
        # The page and its worker are checked again on every visit; the worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
server.serve_forever()
PY
