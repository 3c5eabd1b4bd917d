#!/usr/bin/env python3
"""A burst of password sign-ins at once against quintara-server on loopback,
for server/bench/sign_ins.sh.

  sign_in_burst.py PORT CLIENTS ACCOUNTS

CLIENTS connections are opened first; then every one sends its sign-in (the
right password of account load<i % ACCOUNTS>) in the same instant. Prints one
line: "answers=N ok=N refused=N other=N p50_ms=X p99_ms=X max_ms=X", the times
counted from the moment the requests left to each complete answer, 503s
included.
"""
import selectors
import socket
import sys
import time


def main():
    port, clients, accounts = (int(v) for v in sys.argv[1:4])
    selector = selectors.DefaultSelector()
    conns = []
    for i in range(clients):
        s = socket.create_connection(("127.0.0.1", port), timeout=10)
        s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        body = ('{"email":"load%d@example.invalid","password":"correct horse"}' % (i % accounts)).encode()
        request = (b"POST /api/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                   b"Connection: close\r\nContent-Length: %d\r\n\r\n" % len(body)) + body
        conns.append((s, request))
    start = time.perf_counter()
    for s, request in conns:
        s.sendall(request)
    for s, _ in conns:
        s.setblocking(False)
        selector.register(s, selectors.EVENT_READ, [b"", None])
    done = 0
    results = []
    deadline = start + 30
    while done < clients and time.perf_counter() < deadline:
        for key, _ in selector.select(timeout=1):
            state = key.data
            chunk = key.fileobj.recv(65536)
            if chunk:
                state[0] += chunk
                continue
            results.append((time.perf_counter() - start, state[0][9:12]))
            selector.unregister(key.fileobj)
            key.fileobj.close()
            done += 1
    times = sorted(t for t, _ in results)
    statuses = [status for _, status in results]

    def at(q):
        return 1000 * times[min(len(times) - 1, int(q * (len(times) - 1)))] if times else float("nan")

    print("answers=%d ok=%d refused=%d other=%d p50_ms=%.0f p99_ms=%.0f max_ms=%.0f" % (
        len(results), statuses.count(b"200"), statuses.count(b"503"),
        len(results) - statuses.count(b"200") - statuses.count(b"503"), at(0.5), at(0.99), at(1.0)))


if __name__ == "__main__":
    main()
