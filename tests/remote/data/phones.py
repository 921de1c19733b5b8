#!/usr/bin/python3
"""Phones outside the program under test, for the remote server's tests.

Usage: phones.py PORT PLAN_JSON

PLAN is {"phones": [{"addr": "127.0.0.1", "key": "...", "send": ["..."], "expect": N,
                      "until": "type", "listen": seconds}],
         "hold": seconds}. The phones connect one after another, each from its own source
address; each waits for its first N messages (default 2: hello and approval), then, with
"until", for messages up to the first of that type (while the program's operator answers),
or the end of its connection; then it sends its "send" texts and waits for one reply each,
and with "listen" keeps every further message until the connection ends or none came for
that many seconds. After all have connected they stay open for "hold" seconds. Printed:
one JSON line per phone, {"state": "open"|"closed"|"failed", "code": close code,
"messages": [...]}.
"""
import asyncio
import json
import sys

import websockets


async def open_phone(port, phone):
    headers = {}
    if phone.get("key"):
        headers["Authorization"] = "Bearer " + phone["key"]
    result = {"state": "failed", "code": None, "messages": []}
    try:
        ws = await asyncio.wait_for(
            websockets.connect(
                "ws://127.0.0.1:%d/" % port,
                extra_headers=headers,
                local_addr=(phone.get("addr", "127.0.0.1"), 0),
                max_size=None,
                open_timeout=5,
            ),
            timeout=6,
        )
    except Exception:
        return None, result
    result["state"] = "open"
    try:
        for _ in range(phone.get("expect", 2)):
            result["messages"].append(await asyncio.wait_for(ws.recv(), timeout=5))
        if phone.get("until"):
            while json.loads(result["messages"][-1]).get("type") != phone["until"]:
                result["messages"].append(await asyncio.wait_for(ws.recv(), timeout=5))
        for text in phone.get("send", []):
            await ws.send(text)
            result["messages"].append(await asyncio.wait_for(ws.recv(), timeout=5))
        if phone.get("listen"):
            while True:
                result["messages"].append(await asyncio.wait_for(ws.recv(), timeout=phone["listen"]))
    except websockets.ConnectionClosed as closed:
        result["state"] = "closed"
        result["code"] = closed.rcvd.code if closed.rcvd else 1006
    except asyncio.TimeoutError:
        pass
    if result["state"] == "open" and not result["messages"]:
        # Opened and then dropped before any message: the server aborted it.
        try:
            await asyncio.wait_for(ws.wait_closed(), timeout=1)
            result["state"] = "closed"
            result["code"] = ws.close_code
        except asyncio.TimeoutError:
            pass
    return ws, result


async def main():
    port = int(sys.argv[1])
    plan = json.loads(sys.argv[2])
    sockets = []
    results = []
    for phone in plan["phones"]:
        ws, result = await open_phone(port, phone)
        sockets.append(ws)
        results.append(result)
    await asyncio.sleep(plan.get("hold", 0))
    for ws in sockets:
        if ws is not None:
            await ws.close()
    for result in results:
        print(json.dumps(result))


asyncio.run(main())
