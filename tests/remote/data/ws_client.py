#!/usr/bin/env python3
"""Completes a WebSocket handshake with the server and echoes one message: ws_client.py PORT"""
import asyncio
import sys

import websockets


async def main(port):
    async with websockets.connect(f"ws://127.0.0.1:{port}/remote", open_timeout=5) as ws:
        await ws.send("hello")
        print(await asyncio.wait_for(ws.recv(), 5), flush=True)


asyncio.run(main(int(sys.argv[1])))
