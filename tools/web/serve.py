#!/usr/bin/env python3
"""Serves the browser build (make serve-web) and prints the address to open.

Only the site folder is served, read-only. The default host is 127.0.0.1;
--host 0.0.0.0 makes it reachable from a phone on the same network, and the
addresses to type on the phone are printed too.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        # A rebuilt game is picked up on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("PHONECASE_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def lan_addresses():
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent; picks the outgoing interface
            return [s.getsockname()[0]]
    except OSError:
        return []


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--root", required=True)
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.root, "index.html")):
        sys.exit(f"serve-web: no page in {a.root} (run make web)")
    handler = functools.partial(Handler, directory=a.root)
    try:
        server = http.server.ThreadingHTTPServer((a.host, a.port), handler)
    except OSError as e:
        sys.exit(f"serve-web: cannot listen on {a.host}:{a.port}: {e.strerror} (set WEB_PORT=...)")
    port = server.server_address[1]
    print(f"Phone Case Atelier: open http://{'127.0.0.1' if a.host in ('0.0.0.0', '') else a.host}:{port}/", flush=True)
    if a.host in ("0.0.0.0", ""):
        for ip in lan_addresses():
            print(f"  on a phone on the same network: http://{ip}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
