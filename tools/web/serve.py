#!/usr/bin/env python3
"""Serves the browser build (make serve-web) and prints the address to open.

Only the site folder is served, read-only. The default host is 127.0.0.1;
--host 0.0.0.0 makes it reachable from a phone on the same network, and the
addresses to type on the phone are printed too. --tls DIR serves https
with a self-signed certificate made once in DIR (the phone asks to accept
it): browsers play sound through an AudioWorklet only on secure pages.
"""
import argparse
import functools
import http.server
import os
import socket
import ssl
import subprocess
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


def tls_context(folder, addresses):
    """A context with this machine's own self-signed certificate."""
    os.makedirs(folder, exist_ok=True)
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    if not (os.path.isfile(cert) and os.path.isfile(key)):
        names = ",".join(["DNS:localhost", "IP:127.0.0.1"] + [f"IP:{ip}" for ip in addresses])
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "825",
                        "-subj", "/CN=Phone Case Atelier (local)", "-addext", f"subjectAltName={names}",
                        "-keyout", key, "-out", cert], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--root", required=True)
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--tls", metavar="DIR", help="serve https with a self-signed certificate kept in DIR")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.root, "index.html")):
        sys.exit(f"serve-web: no page in {a.root} (run make web)")
    handler = functools.partial(Handler, directory=a.root)
    try:
        server = http.server.ThreadingHTTPServer((a.host, a.port), handler)
    except OSError as e:
        sys.exit(f"serve-web: cannot listen on {a.host}:{a.port}: {e.strerror} (set WEB_PORT=...)")
    lan = lan_addresses() if a.host in ("0.0.0.0", "") else []
    scheme = "http"
    if a.tls:
        try:
            server.socket = tls_context(a.tls, lan).wrap_socket(server.socket, server_side=True)
        except (OSError, subprocess.CalledProcessError, ssl.SSLError) as e:
            sys.exit(f"serve-web: cannot set up https in {a.tls}: {e}")
        scheme = "https"
    port = server.server_address[1]
    print(f"Phone Case Atelier: open {scheme}://{'127.0.0.1' if a.host in ('0.0.0.0', '') else a.host}:{port}/", flush=True)
    for ip in lan:
        print(f"  on a phone on the same network: {scheme}://{ip}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
