"""tools/web/serve.py: pre-compressed files sent with their encoding, cache
lives by name, nothing outside the site, and one stalled TLS client holding
up nobody (python3 -m unittest, run by tools/web/test.sh)."""
import gzip
import os
import re
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVE = os.path.join(ROOT, "tools", "web", "serve.py")
WASM = "phonecase.0123456789ab.wasm"


class Served:
    """serve.py on a free port over a small site, stopped on exit."""

    def __init__(self, site, *extra):
        self.process = subprocess.Popen([sys.executable, SERVE, "--root", site, "--port", "0", *extra],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        env={**os.environ, "PHONECASE_SERVE_QUIET": "1"})
        line = self.process.stdout.readline()
        match = re.search(r"open (https?)://([\d.]+):(\d+)/", line)
        if not match:
            self.process.kill()
            raise RuntimeError(f"serve.py did not start: {line!r}")
        self.scheme, self.host, self.port = match.group(1), match.group(2), int(match.group(3))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait(timeout=10)
        self.process.stdout.close()


def get(served, path, encodings=None, timeout=5):
    request = urllib.request.Request(f"{served.scheme}://{served.host}:{served.port}{path}")
    if encodings is not None:
        request.add_header("Accept-Encoding", encodings)
    context = ssl._create_unverified_context() if served.scheme == "https" else None
    try:
        with urllib.request.urlopen(request, timeout=timeout, context=context) as r:
            return r.status, r.headers, r.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers, b""


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.site = os.path.join(cls.dir.name, "site")
        os.makedirs(cls.site)
        cls.wasm = bytes(range(256)) * 64
        cls.packed = gzip.compress(cls.wasm, mtime=0)
        files = {"index.html": b"<!doctype html><title>x</title>" * 20, WASM: cls.wasm,
                 WASM + ".gz": cls.packed, WASM + ".br": b"pretend brotli",
                 "sw.js": b"// worker\n"}
        for name, data in files.items():
            with open(os.path.join(cls.site, name), "wb") as f:
                f.write(data)
        with open(os.path.join(cls.dir.name, "secret.txt"), "w") as f:
            f.write("outside the site")

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_encoding_type_and_cache_life(self):
        with Served(self.site) as s:
            cases = [  # Accept-Encoding, expected encoding, body
                ("gzip, deflate, br", "br", b"pretend brotli"),
                ("gzip", "gzip", self.packed),
                ("br;q=0, gzip", "gzip", self.packed),
                ("identity", None, self.wasm),
                (None, None, self.wasm),
            ]
            for accept, encoding, body in cases:
                with self.subTest(accept=accept):
                    status, headers, data = get(s, "/" + WASM, accept)
                    self.assertEqual(status, 200)
                    self.assertEqual(headers.get("Content-Encoding"), encoding)
                    self.assertEqual(headers.get("Content-Type"), "application/wasm")
                    self.assertEqual(data, body)
                    self.assertEqual(int(headers.get("Content-Length")), len(body))
                    self.assertIn("immutable", headers.get("Cache-Control"))
                    self.assertEqual(headers.get("Vary"), "Accept-Encoding")
            for path in ["/", "/index.html", "/sw.js", "/?automation"]:
                with self.subTest(path=path):
                    status, headers, _ = get(s, path, "gzip")
                    self.assertEqual(status, 200)
                    self.assertEqual(headers.get("Cache-Control"), "no-cache")

    def test_nothing_outside_the_site(self):
        with Served(self.site) as s:
            for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/missing.wasm"]:
                with self.subTest(path=path):
                    status, _, data = get(s, path, "gzip")
                    self.assertNotEqual(data, b"outside the site")
                    self.assertEqual(status, 404)

    def test_a_stalled_tls_client_holds_up_nobody(self):
        with Served(self.site, "--tls", os.path.join(self.dir.name, "tls")) as s:
            self.assertEqual(s.scheme, "https")
            # Connects and never says a word: no handshake, no request.
            stalled = [socket.create_connection((s.host, s.port)) for _ in range(3)]
            try:
                start = time.monotonic()
                for _ in range(3):
                    status, _, data = get(s, "/" + WASM, "identity", timeout=5)
                    self.assertEqual((status, data), (200, self.wasm))
                self.assertLess(time.monotonic() - start, 5)
            finally:
                for c in stalled:
                    c.close()


if __name__ == "__main__":
    unittest.main()
