#!/usr/bin/env python3
"""slow_clients.py PORT CONNECTIONS SECONDS: each connection, from one of eight loopback
addresses, sends one byte of a request head every 100 ms."""
import socket
import sys
import time

port, count, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
head = b"GET /preview/next.png HTTP/1.1\r\nhost: phone\r\n" + b"x-pad: " + b"a" * 4000
sockets = []
for i in range(count):
    s = socket.socket()
    s.bind((f"127.0.0.{1 + i % 8}", 0))
    s.connect(("127.0.0.1", port))
    sockets.append(s)
print("CONNECTED", flush=True)
deadline = time.monotonic() + seconds
position = 0
while time.monotonic() < deadline:
    for s in sockets:
        try:
            s.send(head[position % len(head):position % len(head) + 1])
        except OSError:
            pass
    position += 1
    time.sleep(0.1)
