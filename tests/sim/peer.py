#!/usr/bin/env python3
"""A client's side of the appliance's network, for the shell tests in the sandbox.

  peer.py discover ADDRESS   the discovery query to ADDRESS (a broadcast too): prints the
                             address of each appliance that replies within half a second
  peer.py status ADDRESS     the status query: prints the sender of each status reply
  peer.py ttl ADDRESS        the discovery query: prints the sender of each reply and the TTL it
                             arrived with (one less for each router it passed)
  peer.py connect ADDRESS PORT
                             a TCP connection: prints "open", "refused" or "silent" (no answer
                             within a second), or the error's name
  peer.py awake ADDRESS PORT SECONDS
                             tries TCP connections (each for a tenth of a second) until one is
                             taken: prints the seconds that took, or "silent" after SECONDS
  peer.py wake MAC ADDRESS [PORT [PASSWORD]]
                             a Wake-on-LAN magic packet for MAC to ADDRESS (a broadcast too),
                             UDP port 9 unless given, with a SecureOn password in hex if given
"""
import errno
import socket
import sys
import time

DISCOVERY = b"KXNS\x00\x00\x01\x00ENDP"
STATUS = b"KXNS\x00\x04\x03\x00\x00\x00\x02\x00ENDP"


def udp():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    return s


def query(address, datagram, with_ttl=False):
    s = udp()
    s.setsockopt(socket.IPPROTO_IP, getattr(socket, "IP_RECVTTL", 12), 1)
    s.sendto(datagram, (address, 15582))
    end = time.monotonic() + 0.5
    while (left := end - time.monotonic()) > 0:
        s.settimeout(left)
        try:
            _, ancillary, _, (sender, _) = s.recvmsg(2048, socket.CMSG_SPACE(4))
        except socket.timeout:
            break
        ttl = [int.from_bytes(data[:4], sys.byteorder) for level, kind, data in ancillary
               if level == socket.IPPROTO_IP and kind == socket.IP_TTL]
        print(f"{sender} {ttl[0] if ttl else '?'}" if with_ttl else sender)


def attempt(address, port, timeout):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.settimeout(timeout)
        try:
            s.connect((address, int(port)))
            return "open"
        except socket.timeout:
            return "silent"
        except OSError as e:
            return "refused" if e.errno == errno.ECONNREFUSED else errno.errorcode.get(e.errno, str(e))


def connect(address, port):
    print(attempt(address, port, 1.0))


def awake(address, port, seconds):
    start = time.monotonic()
    while time.monotonic() - start < float(seconds):
        if attempt(address, port, 0.1) == "open":
            print(f"{time.monotonic() - start:.2f}")
            return
        time.sleep(0.02)
    print("silent")


def wake(mac, address, port="9", password=""):
    mac_bytes = bytes.fromhex(mac.replace("-", "").replace(":", ""))
    assert len(mac_bytes) == 6, mac
    udp().sendto(b"\xff" * 6 + mac_bytes * 16 + bytes.fromhex(password), (address, int(port)))


def main(argv):
    commands = {"discover": lambda a: query(a, DISCOVERY), "status": lambda a: query(a, STATUS),
                "ttl": lambda a: query(a, DISCOVERY, with_ttl=True),
                "connect": connect, "awake": awake, "wake": wake}
    if len(argv) < 2 or argv[0] not in commands:
        sys.exit(__doc__)
    commands[argv[0]](*argv[1:])


if __name__ == "__main__":
    main(sys.argv[1:])
