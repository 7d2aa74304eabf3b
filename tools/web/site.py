#!/usr/bin/env python3
"""Lays out the browser build's site folder (tools/web/build.sh runs it).

Every file but the page itself, its manifest and its service worker gets the
hash of its contents in its name ("phonecase.3f2a9c01b4de.wasm"), so the
server can let browsers keep it for a year; the page is given the names and
sizes (its loading bar counts the bytes), the service worker the list to
cache and a version. Text and binary files that shrink are also written
pre-compressed beside themselves (.gz, and .br where brotli is installed),
for tools/web/serve.py to send as they are.

  site.py --module DIR --web DIR --icons DIR --out SITE
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# Served as they are named: the address the player opens and the files that
# name the others.
FIXED = {"index.html", "sw.js", "manifest.webmanifest"}
MODULE = ["phonecase.js", "phonecase.wasm", "phonecase.data"]
COMPRESSED = (".js", ".wasm", ".data", ".css", ".html", ".webmanifest", ".json")
SITE_MARK = "<!--site-->"
SW_MARK = re.compile(r"/\*site\*/.*?/\*site\*/", re.S)

MANIFEST = {
    "name": "Phone Case Atelier",
    "short_name": "Case Atelier",
    "description": "Decorate phone cases: spray, wipe, glue, paint, laser patterns, stickers and charms.",
    "id": "./",
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "orientation": "portrait",
    "theme_color": "#5b3a6e",
    "background_color": "#ffd6e8",
}
ICONS = [("icons/icon-192.png", "192x192", "any"), ("icons/icon-512.png", "512x512", "any"),
         ("icons/icon-maskable-512.png", "512x512", "maskable")]


def hashed_name(name, data):
    stem, dot, ext = name.rpartition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}.{ext}" if dot else name


def brotli_compress(data):
    """Brotli bytes, or None when neither the tool nor the module is here."""
    if shutil.which("brotli"):
        return subprocess.run(["brotli", "-q", "11", "-c"], input=data, check=True, capture_output=True).stdout
    try:
        import brotli  # noqa: PLC0415 (optional)
    except ImportError:
        return None
    return brotli.compress(data, quality=11)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--module", required=True, help="folder with phonecase.js, .wasm and .data")
    ap.add_argument("--web", required=True, help="the page's sources (web/)")
    ap.add_argument("--icons", required=True, help="the icons drawn by phonecase-icons")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()

    sources = {}  # name in the site -> bytes
    for name in MODULE:
        with open(os.path.join(a.module, name), "rb") as f:
            sources[name] = f.read()
    for name in sorted(os.listdir(a.web)):
        if name.endswith((".html", ".js", ".css")):
            with open(os.path.join(a.web, name), "rb") as f:
                sources[name] = f.read()
    for name in sorted(os.listdir(a.icons)):
        if name.endswith(".png"):
            with open(os.path.join(a.icons, name), "rb") as f:
                sources["icons/" + name] = f.read()
    for needed in ["index.html", "sw.js"] + [i[0] for i in ICONS]:
        if needed not in sources:
            sys.exit(f"site.py: {needed} is missing")

    files = {n: hashed_name(n, d) for n, d in sources.items() if n not in FIXED}
    sizes = {n: len(sources[n]) for n in files}
    version = hashlib.sha256("".join(f"{n}={files[n]}\n" for n in sorted(files)).encode()).hexdigest()[:12]

    manifest = dict(MANIFEST, icons=[{"src": files[src], "sizes": size, "type": "image/png", "purpose": purpose}
                                     for src, size, purpose in ICONS])
    out = {hashed: sources[name] for name, hashed in files.items()}
    out["manifest.webmanifest"] = (json.dumps(manifest, indent=2) + "\n").encode()

    page = sources["index.html"].decode()
    if SITE_MARK not in page:
        sys.exit(f"site.py: index.html has no {SITE_MARK}")
    # The names in the page's own links and scripts, then the list for the loader.
    for name, hashed in files.items():
        page = page.replace(f'"{name}"', f'"{hashed}"')
    site = {"version": version, "files": files, "sizes": sizes}
    page = page.replace(SITE_MARK, f"<script>self.PHONECASE_SITE = {json.dumps(site, sort_keys=True)};</script>")
    out["index.html"] = page.encode()

    worker = sources["sw.js"].decode()
    if not SW_MARK.search(worker):
        sys.exit("site.py: sw.js has no /*site*/ block")
    listed = sorted(["manifest.webmanifest"] + list(files.values()))
    worker = SW_MARK.sub(lambda _: f"const VERSION = {json.dumps(version)};\nconst FILES = {json.dumps(listed, indent=2)};",
                         worker)
    out["sw.js"] = worker.encode()

    staging = a.out.rstrip("/") + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    no_brotli = False
    for name, data in sorted(out.items()):
        path = os.path.join(staging, name)
        write(path, data)
        if not name.endswith(COMPRESSED):
            continue
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        if len(packed) < len(data):
            write(path + ".gz", packed)
        squeezed = brotli_compress(data)
        no_brotli = no_brotli or squeezed is None
        if squeezed is not None and len(squeezed) < len(data):
            write(path + ".br", squeezed)
    # The old site goes only once the new one is whole.
    shutil.rmtree(a.out, ignore_errors=True)
    os.rename(staging, a.out)

    def wire(name):
        path = os.path.join(a.out, files[name])
        return min(os.path.getsize(p) for p in (path, path + ".gz", path + ".br") if os.path.exists(p))
    total = sum(wire(n) for n in MODULE)
    print(f"site: build {version}; module, data and script {sum(sizes[n] for n in MODULE) / 1e6:.2f} MB, "
          f"{total / 1e6:.2f} MB compressed{' (gzip only: brotli is not installed)' if no_brotli else ''}")


if __name__ == "__main__":
    main()
