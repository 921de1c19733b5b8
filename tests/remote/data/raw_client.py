#!/usr/bin/env python3
"""A raw HTTP client for the server tests, outside the program under test.

raw_client.py PORT HEX [WAIT_S]   send the bytes, then print what arrives as
                                  "DATA <ms> <hex>" lines and "EOF <ms>" when the server
                                  closes, or "TIMEOUT" after WAIT_S seconds.
raw_client.py flood PORT COUNT SECONDS
                                  pipeline COUNT requests without ever reading, hold the
                                  connection SECONDS, print "SENT <bytes>".
"""
import socket
import sys
import time


def exchange(port, payload, wait):
    s = socket.create_connection(("127.0.0.1", port))
    start = time.monotonic()
    s.sendall(payload)
    s.settimeout(wait)
    try:
        while True:
            chunk = s.recv(65536)
            ms = int((time.monotonic() - start) * 1000)
            if not chunk:
                print(f"EOF {ms}", flush=True)
                return
            print(f"DATA {ms} {chunk.hex()}", flush=True)
    except socket.timeout:
        print("TIMEOUT", flush=True)
    except ConnectionResetError:
        print(f"RESET {int((time.monotonic() - start) * 1000)}", flush=True)


def flood(port, count, seconds):
    s = socket.create_connection(("127.0.0.1", port))
    s.setblocking(False)
    request = b"GET /big HTTP/1.1\r\nhost: x\r\n\r\n"
    pending = request * count
    sent = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if sent < len(pending):
            try:
                sent += s.send(pending[sent:sent + 65536])
                continue
            except BlockingIOError:
                pass
            except OSError:
                break
        time.sleep(0.01)
    print(f"SENT {sent}", flush=True)
    s.close()


if sys.argv[1] == "flood":
    flood(int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]))
else:
    exchange(int(sys.argv[1]), bytes.fromhex(sys.argv[2]), float(sys.argv[3]) if len(sys.argv) > 3 else 5.0)
