#!/usr/bin/env python3
"""Hostile-client probes of quintara-server for server/bench/load.sh, loopback only.

  probes.py slowloris PORT [--connections N] [--addresses N] [--seconds S]
      N connections (spread over several loopback source addresses, as many
      clients would be) send their request headers one byte per second, while
      a separate client asks GET /health once every 100 ms. Prints the /health
      latencies and how long the slow connections were held open.

  probes.py chunked PORT PID [--megabytes M] [--chunk BYTES]
      Streams a chunked POST body of M megabytes as fast as the server takes it
      and reports what the server answered, how much it accepted before closing,
      and the growth of its peak resident memory (VmHWM, reset beforehand
      through /proc/PID/clear_refs).

  probes.py flood PORT [--extra N]
      As fast as one client sends them, N requests more than the default
      hourly limit of each unauthenticated write (registration, code e-mails,
      support messages, anonymous keys, heartbeats); prints how many were
      served and refused per endpoint.

  probes.py passwords PORT [--guesses N] [--email ADDRESS]
      Registers an account (password "correct horse"), sends N wrong passwords
      at once from 50 addresses, then the right one; prints the answers counted
      by status.

Each probe prints one line of "name=value" pairs.
"""
import argparse
import concurrent.futures
import json
import selectors
import socket
import statistics
import sys
import time


def health_latency_ms(port, source="127.0.0.1", timeout=5.0):
    start = time.perf_counter()
    with socket.create_connection(("127.0.0.1", port), timeout=timeout, source_address=(source, 0)) as s:
        s.sendall(b"GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
        data = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    if not data.startswith(b"HTTP/1.1 200"):
        raise RuntimeError("health answered: %r" % data[:40])
    return (time.perf_counter() - start) * 1000


def slowloris(args):
    selector = selectors.DefaultSelector()
    request = b"GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + b"a" * 4096
    slow = []
    refused = 0
    for i in range(args.connections):
        source = "127.0.0.%d" % (10 + i % args.addresses)
        try:
            s = socket.create_connection(("127.0.0.1", args.port), timeout=2, source_address=(source, 0))
        except OSError:
            refused += 1
            continue
        s.setblocking(False)
        slow.append({"socket": s, "opened": time.monotonic(), "closed": None, "sent": 0})
        selector.register(s, selectors.EVENT_READ, slow[-1])

    latencies = []
    failures = 0
    started = time.monotonic()
    next_byte = started
    next_probe = started + 1.0
    while time.monotonic() - started < args.seconds:
        now = time.monotonic()
        if now >= next_byte:
            for c in slow:
                if c["closed"] is None:
                    try:
                        c["socket"].send(request[c["sent"] % len(request):][:1])
                        c["sent"] += 1
                    except OSError:
                        c["closed"] = now
            next_byte += 1.0
        if now >= next_probe:
            try:
                latencies.append(health_latency_ms(args.port, source="127.0.0.2"))
            except (OSError, RuntimeError):
                failures += 1
            next_probe += 0.1
        for key, _ in selector.select(timeout=0.01):
            c = key.data
            try:
                data = c["socket"].recv(65536)
            except OSError:
                data = b""
            if c["closed"] is None and not data:
                c["closed"] = time.monotonic()
                selector.unregister(c["socket"])
            elif c["closed"] is None and data.startswith(b"HTTP/1.1 503"):
                c["refused"] = True
    held = [(c["closed"] or time.monotonic()) - c["opened"] for c in slow]
    still_open = sum(1 for c in slow if c["closed"] is None)
    refused += sum(1 for c in slow if c.get("refused"))
    for c in slow:
        c["socket"].close()
    latencies.sort()
    print("slow_connections=%d addresses=%d refused_at_once=%d still_open_after_%ds=%d longest_held_s=%.1f "
          "health_requests=%d health_failures=%d health_median_ms=%.2f health_p99_ms=%.2f health_max_ms=%.2f" % (
              args.connections, args.addresses, refused, args.seconds, still_open, max(held) if held else 0,
              len(latencies), failures, statistics.median(latencies) if latencies else -1,
              latencies[int(len(latencies) * 0.99) - 1] if latencies else -1, latencies[-1] if latencies else -1))


def memory_kb(pid, field):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError("no %s for process %d" % (field, pid))


def chunked(args):
    with open("/proc/%d/clear_refs" % args.pid, "w") as refs:
        refs.write("5")  # the peak resident size starts again from the current one
    before = memory_kb(args.pid, "VmRSS")
    total = args.megabytes * 1024 * 1024
    s = socket.create_connection(("127.0.0.1", args.port), timeout=10)
    s.sendall(b"POST /api/support/send HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
              b"Transfer-Encoding: chunked\r\n\r\n")
    block = b"a" * min(args.chunk, 65536)
    sent = 0
    started = time.perf_counter()
    answer = b""
    s.settimeout(10)
    try:
        while sent < total:
            size = min(args.chunk, total - sent)
            s.sendall(b"%x\r\n" % size)
            left = size
            while left > 0:
                n = min(left, len(block))
                s.sendall(block[:n])
                left -= n
                sent += n
            s.sendall(b"\r\n")
        s.sendall(b"0\r\n\r\n")
    except OSError:
        pass  # the server closed the connection
    try:
        while True:
            data = s.recv(65536)
            if not data:
                break
            answer += data
    except OSError:
        pass
    elapsed = time.perf_counter() - started
    s.close()
    time.sleep(0.2)
    peak = memory_kb(args.pid, "VmHWM")
    status = answer.split(b"\r\n", 1)[0].decode("latin-1") if answer else "none (connection reset)"
    print("body_mb=%d chunk_bytes=%d sent_before_close_kb=%d seconds=%.2f answer=%s rss_before_mb=%.1f "
          "peak_growth_mb=%.2f" % (args.megabytes, args.chunk, sent // 1024, elapsed, status.replace(" ", "_"),
                                   before / 1024, (peak - before) / 1024))


def post(port, path, body, source="127.0.0.1"):
    """One POST on a fresh connection; returns the status and the Retry-After header."""
    payload = json.dumps(body).encode()
    with socket.create_connection(("127.0.0.1", port), timeout=30, source_address=(source, 0)) as s:
        s.sendall(b"POST %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/json\r\n"
                  b"Content-Length: %d\r\n\r\n%s" % (path.encode(), len(payload), payload))
        data = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    head = data.split(b"\r\n\r\n", 1)[0].decode("latin-1").split("\r\n")
    status = int(head[0].split()[1]) if head and len(head[0].split()) > 1 else 0
    retry = next((line.split(":", 1)[1].strip() for line in head if line.lower().startswith("retry-after:")), "")
    return status, retry


def flood(args):
    # path: (default limit per hour, body of the i-th request)
    bodies = {
        "/api/auth/register": (20, lambda i: {"email": "flood%d@example.invalid" % i, "password": "long enough"}),
        "/api/auth/magic-link": (20, lambda i: {"email": "flood%d@example.invalid" % i, "lang": "pt"}),
        "/api/support/send": (10, lambda i: {"topic": "general", "subject": "flood %d" % i, "message": "x" * 9000}),
        "/api/keys/submit": (1000, lambda i: {"numbers": [1 + i % 46, 47, 48, 49, 50], "stars": [1, 2],
                                              "source": "local", "device_id": "flood",
                                              "generated_at": "2026-09-01T08:%02d:00.000" % (i // 46 % 60)}),
        "/api/heartbeat": (1200, lambda i: {"email": "", "device_id": "flood-%d" % i, "platform": "windows"}),
    }
    results = []
    for path, (limit, body) in bodies.items():
        counts = {}
        retry = ""
        requests = limit + args.extra
        started = time.perf_counter()
        for i in range(requests):
            status, after = post(args.port, path, body(i))
            counts[status] = counts.get(status, 0) + 1
            retry = after or retry
        elapsed = time.perf_counter() - started
        results.append("%s=%s(retry_after=%ss,%.0f_req/s)" % (
            path, "+".join("%dx%d" % (n, code) for code, n in sorted(counts.items())), retry or "-",
            requests / elapsed))
    print(" ".join(results))


def passwords(args):
    email = args.email
    status, _ = post(args.port, "/api/auth/register", {"email": email, "password": "correct horse"}, "127.0.0.3")
    if status != 200:
        raise RuntimeError("registration answered %d" % status)
    started = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.guesses) as pool:
        answers = list(pool.map(
            lambda i: post(args.port, "/api/auth/login", {"email": email, "password": "guess %d" % i},
                           source="127.0.0.%d" % (20 + i % 50))[0], range(args.guesses)))
    elapsed = time.perf_counter() - started
    right, retry = post(args.port, "/api/auth/login", {"email": email, "password": "correct horse"}, "127.0.0.3")
    counts = {code: answers.count(code) for code in sorted(set(answers))}
    print("guesses=%d answers=%s seconds=%.2f right_password_then=%d retry_after_s=%s" % (
        args.guesses, "+".join("%dx%d" % (n, code) for code, n in counts.items()), elapsed, right, retry))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    p = commands.add_parser("slowloris")
    p.add_argument("port", type=int)
    p.add_argument("--connections", type=int, default=300)
    p.add_argument("--addresses", type=int, default=10)
    p.add_argument("--seconds", type=int, default=15)
    p.set_defaults(run=slowloris)
    p = commands.add_parser("chunked")
    p.add_argument("port", type=int)
    p.add_argument("pid", type=int)
    p.add_argument("--megabytes", type=int, default=200)
    p.add_argument("--chunk", type=int, default=8192)
    p.set_defaults(run=chunked)
    p = commands.add_parser("flood")
    p.add_argument("port", type=int)
    p.add_argument("--extra", type=int, default=280)
    p.set_defaults(run=flood)
    p = commands.add_parser("passwords")
    p.add_argument("port", type=int)
    p.add_argument("--guesses", type=int, default=100)
    p.add_argument("--email", default="burst@example.invalid")
    p.set_defaults(run=passwords)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    sys.exit(main())
