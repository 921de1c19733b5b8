#!/usr/bin/python3
# Writes a zip from a JSON description on stdin:
# {"path": ..., "entries": [{"name": ..., "data": base64, "stored": bool} | {"name": ..., "zeros": n}]}
import base64, json, sys, zipfile

request = json.load(sys.stdin)
with zipfile.ZipFile(request["path"], "w", zipfile.ZIP_DEFLATED) as archive:
    for entry in request["entries"]:
        if "zeros" in entry:
            chunk = bytes(16 << 20)
            left = entry["zeros"]
            info = zipfile.ZipInfo(entry["name"])
            info.compress_type = zipfile.ZIP_DEFLATED
            with archive.open(info, "w", force_zip64=True) as out:
                while left > 0:
                    out.write(chunk[:min(left, len(chunk))])
                    left -= len(chunk)
            continue
        method = zipfile.ZIP_STORED if entry.get("stored") else zipfile.ZIP_DEFLATED
        info = zipfile.ZipInfo(entry["name"])
        info.compress_type = method
        archive.writestr(info, base64.b64decode(entry["data"]))
