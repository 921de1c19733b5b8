#!/usr/bin/python3
# Writes a zip from a JSON description on stdin:
# {"path": ..., "piped": bool, "entries": [{"name": ..., "data": base64, "stored": bool} | {"name": ..., "zeros": n, "stored": bool}]}
# "piped" writes through a stream that cannot seek, as to a pipe: every entry then carries
# a data descriptor.
import base64, json, sys, zipfile


class Unseekable:
    def __init__(self, out):
        self.out = out

    def write(self, data):
        return self.out.write(data)

    def flush(self):
        self.out.flush()


request = json.load(sys.stdin)
with open(request["path"], "wb") as target:
    sink = Unseekable(target) if request.get("piped") else target
    with zipfile.ZipFile(sink, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry in request["entries"]:
            method = zipfile.ZIP_STORED if entry.get("stored") else zipfile.ZIP_DEFLATED
            info = zipfile.ZipInfo(entry["name"])
            info.compress_type = method
            if "zeros" in entry:
                chunk = bytes(16 << 20)
                left = entry["zeros"]
                with archive.open(info, "w", force_zip64=True) as out:
                    while left > 0:
                        out.write(chunk[:min(left, len(chunk))])
                        left -= len(chunk)
                continue
            archive.writestr(info, base64.b64decode(entry["data"]))
