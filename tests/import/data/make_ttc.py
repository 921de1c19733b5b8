#!/usr/bin/python3
# make_ttc.py OUT FONT...: a font collection holding the faces of the given font files.
import struct, sys

out, fonts = sys.argv[1], [open(path, "rb").read() for path in sys.argv[2:]]
counts = [struct.unpack(">H", font[4:6])[0] for font in fonts]
position = 12 + 4 * len(fonts)
directory_offsets = []
for count in counts:
    directory_offsets.append(position)
    position += 12 + 16 * count
tables_start = position
body = bytearray()
directories = bytearray()
for font, count in zip(fonts, counts):
    directories += font[:12]
    for i in range(count):
        tag, checksum, offset, length = struct.unpack(">4sIII", font[12 + 16 * i:28 + 16 * i])
        while len(body) % 4:
            body += b"\0"
        directories += struct.pack(">4sIII", tag, checksum, tables_start + len(body), length)
        body += font[offset:offset + length]
header = b"ttcf" + struct.pack(">HHI", 1, 0, len(fonts)) + b"".join(struct.pack(">I", o) for o in directory_offsets)
with open(out, "wb") as f:
    f.write(header + directories + body)
