#!/usr/bin/python3
# Browses the remote control's service type on the loopback interface and prints what
# the first instance found resolves to, as one JSON object. Exits 1 when none is found.
import json
import queue
import sys

from zeroconf import IPVersion, ServiceBrowser, ServiceListener, Zeroconf

SERVICE_TYPE = "_ryxremote._tcp.local."


class Listener(ServiceListener):
    def __init__(self):
        self.found = queue.Queue()

    def add_service(self, zc, type_, name):
        self.found.put(name)

    def update_service(self, zc, type_, name):
        pass

    def remove_service(self, zc, type_, name):
        pass


def main():
    timeout = float(sys.argv[1]) if len(sys.argv) > 1 else 15.0
    zc = Zeroconf(interfaces=["127.0.0.1"], ip_version=IPVersion.V4Only)
    try:
        listener = Listener()
        ServiceBrowser(zc, SERVICE_TYPE, listener)
        try:
            name = listener.found.get(timeout=timeout)
        except queue.Empty:
            print("no instance found", file=sys.stderr)
            return 1
        info = zc.get_service_info(SERVICE_TYPE, name, timeout=5000)
        if info is None:
            print("instance %s did not resolve" % name, file=sys.stderr)
            return 1
        print(json.dumps({
            "name": name,
            "port": info.port,
            "addresses": info.parsed_addresses(),
            "server": info.server,
            "properties": {k.decode(): (v.decode() if v is not None else None)
                           for k, v in info.properties.items()},
        }))
        return 0
    finally:
        zc.close()


if __name__ == "__main__":
    sys.exit(main())
