#!/usr/bin/env python3
"""Serves the browser build's folder as a host should (README, "In a browser"):
each file with its type; its compressed twin (FILE.br, else FILE.gz, written by
the build) when the browser takes that encoding and the twin is the smaller,
sent with Content-Encoding and Vary: Accept-Encoding; the packages (named
after their bytes) cached for a year, every other file checked again at each
visit (Last-Modified, so an unchanged one costs a "304 Not Modified").

    scripts/web-serve.py [--host HOST] [--port PORT] [FOLDER]    (port 0: any free one; the first line
                                                                  printed is the address)
"""
import argparse
import email.utils
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
ENCODINGS = ((".br", "br"), (".gz", "gzip"))
# A package's name carries the hash of its bytes: a new build is a new name.
FOR_GOOD = re.compile(r"^/data/.+-[0-9a-f]{12}\.data$")


def accepted(header):
    """The encodings the request takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        if name and not re.search(r"q\s*=\s*0(\.0*)?\s*$", params):
            taken.add(name.strip().lower())
    return taken


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # one connection for many files

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # a redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".br", ".gz")):
            self.send_error(404)
            return None
        taken = accepted(self.headers.get("Accept-Encoding"))
        chosen, encoding = path, None
        for suffix, name in ENCODINGS:
            twin = path + suffix
            if name in taken and os.path.isfile(twin) and os.path.getsize(twin) < os.path.getsize(chosen):
                chosen, encoding = twin, name
                break
        self._type, self._encoding = TYPES.get(os.path.splitext(path)[1], "application/octet-stream"), encoding
        self._immutable = bool(FOR_GOOD.match(self.path.split("?")[0]))
        self._real = path
        return self._open(chosen)

    def _open(self, file):
        stat = os.stat(self._real)
        since = self.headers.get("If-Modified-Since")
        if since and not self._immutable:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= int(stat.st_mtime):
                    self.send_response(304)
                    self._headers()
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        f = open(file, "rb")
        self.send_response(200)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self._headers()
        self.end_headers()
        return f

    def _headers(self):
        self.send_header("Content-Type", self._type)
        if self._encoding:
            self.send_header("Content-Encoding", self._encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if self._immutable else "no-cache")

    def log_message(self, format, *args):
        if os.environ.get("WEDDING_WEB_QUIET") != "1":
            super().log_message(format, *args)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("folder", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "build", "web"))
    args = ap.parse_args()
    folder = os.path.abspath(args.folder)
    server = http.server.ThreadingHTTPServer((args.host, args.port), lambda *a: Handler(*a, directory=folder))
    print(f"http://{args.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        sys.exit(0)


if __name__ == "__main__":
    main()
