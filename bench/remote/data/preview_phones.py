#!/usr/bin/env python3
"""preview_phones.py PORT SECONDS KEY...: one phone per key, each from its own loopback
address, fetching both pictures named by every "preview" message it receives. Prints
"READY" once every phone is greeted and, at the end, "FETCHED <count> FAILED <count>"."""
import asyncio
import json
import sys
import urllib.parse

import websockets

port, seconds, keys = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3:]
fetched = 0
failed = 0


async def fetch(url, key, local):
    global fetched, failed
    parts = urllib.parse.urlsplit(url)
    target = parts.path + ("?" + parts.query if parts.query else "")
    try:
        reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(local, 0))
        writer.write(f"GET {target} HTTP/1.1\r\nhost: 127.0.0.1:{port}\r\n"
                     f"authorization: Bearer {key}\r\nconnection: close\r\n\r\n".encode())
        answer = await reader.read()
        writer.close()
        if answer.startswith(b"HTTP/1.1 200"):
            fetched += 1
        else:
            failed += 1
    except OSError:
        failed += 1


async def phone(index, key, greeted):
    local = f"127.0.0.{2 + index}"
    async with websockets.connect(f"ws://127.0.0.1:{port}/", local_addr=(local, 0),
                                  extra_headers={"authorization": f"Bearer {key}"},
                                  max_size=None) as socket:
        loop = asyncio.get_running_loop()
        end = loop.time() + seconds
        first = True
        while loop.time() < end:
            try:
                text = await asyncio.wait_for(socket.recv(), timeout=max(0.01, end - loop.time()))
            except asyncio.TimeoutError:
                break
            message = json.loads(text)
            if message.get("type") != "preview":
                continue
            if first:
                first = False
                greeted.release()
            pictures = [message[name]["url"] for name in ("current", "next") if name in message]
            await asyncio.gather(*(fetch(url, key, local) for url in pictures))


async def main():
    greeted = asyncio.Semaphore(0)
    phones = [asyncio.create_task(phone(i, key, greeted)) for i, key in enumerate(keys)]
    for _ in keys:
        await greeted.acquire()
    print("READY", flush=True)
    await asyncio.gather(*phones, return_exceptions=True)
    print(f"FETCHED {fetched} FAILED {failed}", flush=True)


asyncio.run(main())
