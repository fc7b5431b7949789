"""A cloud service on 127.0.0.1 for the upload tests: the password-grant login, the three REST calls and tus 1.0.0.

    cloud_server.py PORT FOLDER [DIE_AFTER] [--refuse-chunks=STATUS]

Uploads are kept as files in FOLDER, so a server started again on the same folder resumes them. With DIE_AFTER the
server ends itself, in the middle of a chunk, once it holds that many bytes of an upload. With --refuse-chunks it
answers every chunk with STATUS and keeps none of it. It prints "ready" when it listens.
"""
import http.server
import json
import os
import sys
import urllib.parse

OPTIONS = dict(argument[2:].split("=", 1) for argument in sys.argv[1:] if argument.startswith("--"))
POSITIONAL = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
PORT, FOLDER = int(POSITIONAL[0]), POSITIONAL[1]
DIE_AFTER = int(POSITIONAL[2]) if len(POSITIONAL) > 2 else None
REFUSED_CHUNKS = int(OPTIONS["refuse-chunks"]) if "refuse-chunks" in OPTIONS else None
TOKEN = "token-of-surveyor"
BASE = f"http://127.0.0.1:{PORT}"


def path_of(upload):
    return os.path.join(FOLDER, os.path.basename(upload))


def length_of(upload):
    with open(path_of(upload) + ".length") as file:
        return int(file.read())


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=None):
        self.send_response(status)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def json(self, value):
        self.answer(200, json.dumps(value).encode(), {"Content-Type": "application/json"})

    def authorised(self):
        if self.headers.get("Authorization") == "Bearer " + TOKEN:
            return True
        self.answer(401)
        return False

    def body(self):
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def do_POST(self):
        if self.path == "/oauth/token":
            form = urllib.parse.parse_qs(self.body().decode())
            if form.get("grant_type") == ["password"] and form.get("username") == ["surveyor"] and \
                    form.get("password") == ["s3cret&more"]:
                return self.json({"access_token": TOKEN, "token_type": "bearer"})
            return self.answer(400, b'{"error": "invalid_grant"}')
        if not self.authorised():
            return
        if self.path == "/api/v1/create-survey-upload":
            request = json.loads(self.body())
            return self.json({"uploadId": "upload-" + request["projectId"]})
        if self.path == "/api/v1/add-survey-files-tus":
            self.body()
            return self.json({"tusUrl": BASE + "/files/"})
        if self.path == "/files/":
            name = "file%d" % len([n for n in os.listdir(FOLDER) if n.endswith(".length")])
            with open(path_of(name) + ".length", "w") as file:
                file.write(self.headers["Upload-Length"])
            open(path_of(name), "wb").close()
            return self.answer(201, headers={"Location": "/files/" + name, "Tus-Resumable": "1.0.0"})
        self.answer(404)

    def do_GET(self):
        if not self.authorised():
            return
        if self.path == "/api/v1/user":
            return self.json({"name": "surveyor", "projects": [{"id": "p7", "name": "Site"}]})
        self.answer(404)

    def do_HEAD(self):
        if not self.authorised():
            return
        self.answer(200, headers={"Upload-Offset": str(os.path.getsize(path_of(self.path))),
                                  "Upload-Length": str(length_of(self.path)), "Tus-Resumable": "1.0.0"})

    def do_PATCH(self):
        if not self.authorised():
            return
        if REFUSED_CHUNKS is not None:
            self.body()
            return self.answer(REFUSED_CHUNKS)
        offset = int(self.headers["Upload-Offset"])
        if offset != os.path.getsize(path_of(self.path)):
            return self.answer(409)
        remaining = int(self.headers["Content-Length"])
        with open(path_of(self.path), "ab") as file:
            while remaining:
                data = self.rfile.read(min(remaining, 1 << 20))
                if not data:
                    return
                file.write(data)
                remaining -= len(data)
                if DIE_AFTER is not None and file.tell() >= DIE_AFTER:
                    file.flush()
                    os._exit(3)
            offset = file.tell()
        self.answer(204, headers={"Upload-Offset": str(offset), "Tus-Resumable": "1.0.0"})


server = http.server.HTTPServer(("127.0.0.1", PORT), Handler)
print("ready", flush=True)
server.serve_forever()
