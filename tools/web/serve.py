#!/usr/bin/env python3
"""Serves the browser build (make serve-web) and prints the address to open.

Only the site folder is served, read-only. The default host is 127.0.0.1;
--host 0.0.0.0 makes it reachable from a phone on the same network, and the
addresses to type on the phone are printed too. --tls DIR serves https
with a self-signed certificate made once in DIR (the phone asks to accept
it): only secure pages get the audio worklet, offline play and the home
screen's install.

Each connection has a thread of its own, TLS handshake included, so one
slow or stalled client never holds up the others. A file that the build
also wrote compressed (NAME.br, NAME.gz) is sent so to a browser that takes
that encoding. Names with a content hash are kept by browsers for a year;
the page, its manifest and its service worker are checked on every visit.
"""
import argparse
import functools
import http.server
import os
import re
import socket
import ssl
import subprocess
import sys


# "phonecase.3f2a9c01b4de.wasm": tools/web/site.py's content-hashed names.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[A-Za-z0-9]+$")
# Best first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
# A client that has not sent its request (or finished its handshake) by then
# is dropped.
CLIENT_TIMEOUT_S = 20


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            k, _, v = p.strip().partition("=")
            if k == "q":
                try:
                    q = float(v)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            allowed.add(name.strip().lower())
    return allowed


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }
    timeout = CLIENT_TIMEOUT_S
    tls = None  # an ssl.SSLContext when serving https

    def setup(self):
        # The handshake runs here, in this connection's own thread; a client
        # that fails it or stalls is dropped without a word.
        self.refused = False
        if self.tls is not None:
            self.request.settimeout(CLIENT_TIMEOUT_S)
            try:
                self.request = self.tls.wrap_socket(self.request, server_side=True)
            except (OSError, ssl.SSLError):
                self.refused = True
        super().setup()

    def handle(self):
        if not self.refused:
            super().handle()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            allowed = accepted_encodings(self.headers.get("Accept-Encoding"))
            for coding, suffix in ENCODINGS:
                if coding in allowed and os.path.isfile(path + suffix):
                    return self.send_encoded(path, path + suffix, coding)
        return super().send_head()

    def send_encoded(self, path, packed, coding):
        """The pre-compressed file, typed as the original."""
        try:
            f = open(packed, "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def end_headers(self):
        name = self.path.split("?", 1)[0]
        if HASHED.search(name):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            # The page and what names the build's files: checked on every visit.
            self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("PHONECASE_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A client that goes away mid-answer (a reload, a closed tab) is normal.
        if isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError, ssl.SSLError)):
            return
        super().handle_error(request, client_address)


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
    lan = lan_addresses() if a.host in ("0.0.0.0", "") else []
    tls = None
    if a.tls:
        try:
            tls = tls_context(a.tls, lan)
        except (OSError, subprocess.CalledProcessError, ssl.SSLError) as e:
            sys.exit(f"serve-web: cannot set up https in {a.tls}: {e}")
    handler = type("SiteHandler", (Handler,), {"tls": tls})
    handler = functools.partial(handler, directory=a.root)
    try:
        server = Server((a.host, a.port), handler)
    except OSError as e:
        sys.exit(f"serve-web: cannot listen on {a.host}:{a.port}: {e.strerror} (set WEB_PORT=...)")
    scheme = "https" if tls else "http"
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
