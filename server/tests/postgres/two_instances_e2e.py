#!/usr/bin/env python3
"""Two quintara-server instances on one PostgreSQL database behind nginx,
configured from the shipped site: an account registered through one instance
signs in and reads its keys through the other, the sign-in limit holds
across both, and draws imported meanwhile reach both.

usage: two_instances_e2e.py STATE_DIR SERVER_BINARY NGINX_SITE SEED_DIR
Exits 77 (skipped) when there is no PostgreSQL test server or no nginx.
"""
import http.client
import json
import os
import re
import shutil
import ssl
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def free_port():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Balancer:
    def __init__(self, port):
        self.port = port
        self.context = ssl.create_default_context()
        self.context.check_hostname = False
        self.context.verify_mode = ssl.CERT_NONE  # our own throwaway certificate

    def call(self, method, path, body=None, token=None):
        connection = http.client.HTTPSConnection("127.0.0.1", self.port, context=self.context, timeout=30)
        headers = {"Content-Type": "application/json"}
        if token:
            headers["Authorization"] = "Bearer " + token
        connection.request(method, path, json.dumps(body) if body is not None else None, headers)
        reply = connection.getresponse()
        data = reply.read()
        upstream = reply.getheader("X-Quintara-Upstream")
        self.cache_status = reply.getheader("X-Cache-Status")
        connection.close()
        return reply.status, json.loads(data) if data else {}, upstream


def check(condition, what):
    if not condition:
        raise AssertionError(what)
    print("ok:", what)


def start_instance(binary, data_dir, seed_dir, database, log_path):
    log = open(log_path, "w")
    process = subprocess.Popen(
        [binary, "--data-dir", data_dir, "--seed-dir", seed_dir, "--database", database, "--port", "0",
         "--trusted-proxies", "127.0.0.1"], stdout=subprocess.PIPE, stderr=log, text=True)
    line = process.stdout.readline()
    match = re.search(r":(\d+)$", line.strip())
    if not match:
        process.kill()
        raise RuntimeError("instance did not start: " + open(log_path).read())
    return process, int(match.group(1))


def site_for_test(site, ports, listen_port, cert, key):
    text = open(site).read()
    # Only the HTTPS server: the redirect from port 80 is not under test.
    text = re.sub(r"server \{\s*listen 80;.*?\n\}\n", "", text, flags=re.S)
    upstreams = "".join(f"    server 127.0.0.1:{p} max_fails=3 fail_timeout=10s;\n" for p in ports)
    text = re.sub(r"(    server 127\.0\.0\.1:\d+ [^\n]*\n)+", upstreams, text)
    text = re.sub(r"listen 443 ssl http2;", f"listen 127.0.0.1:{listen_port} ssl;", text)
    text = re.sub(r"\s*listen \[::\]:443 ssl http2;", "", text)
    text = re.sub(r"ssl_certificate\s+\S+;", f"ssl_certificate {cert};", text)
    text = re.sub(r"ssl_certificate_key\s+\S+;", f"ssl_certificate_key {key};", text)
    # The draw cache in the run's own folder.
    text = re.sub(r"proxy_cache_path \S+", "proxy_cache_path " + os.path.join(os.path.dirname(cert), "draw-cache"), text)
    # Which instance answered, for the test to see.
    text = text.replace("proxy_pass http://quintara_service;",
                        "proxy_pass http://quintara_service;\n        add_header X-Quintara-Upstream $upstream_addr always;")
    check("least_conn" in text and "X-Forwarded-For $remote_addr" in text, "the shipped site was used")
    # Two instances answer turn about, so the test sees both.
    return text.replace("least_conn;", "")


def main():
    state, binary, site, seed_dir = sys.argv[1:5]
    url_file = os.path.join(state, "url")
    nginx = shutil.which("nginx") or ("/usr/sbin/nginx" if os.path.exists("/usr/sbin/nginx") else None)
    if not os.path.exists(url_file) or not open(url_file).read().strip():
        print("SKIPPED: no PostgreSQL test server (PostgreSQL 15 is not installed)")
        return SKIPPED
    if not nginx:
        print("SKIPPED: nginx is not installed")
        return SKIPPED
    server_url = open(url_file).read().strip()
    psql = "/usr/lib/postgresql/15/bin/psql"
    name = f"e2e_{os.getpid()}"
    subprocess.run([psql, "-q", server_url, "-c", f"CREATE DATABASE {name}"], check=True)
    database = re.sub(r"/[^/]*$", "/" + name, server_url)

    work = tempfile.mkdtemp(prefix="quintara-e2e.")
    processes = []
    try:
        data_dir = os.path.join(work, "data")  # shared: configuration and server key
        # One after the other: the first creates the schema and the shared files.
        for i in range(2):
            processes.append(start_instance(binary, data_dir, seed_dir, database, os.path.join(work, f"i{i}.log")))
        ports = [port for _, port in processes]

        cert, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-keyout", key, "-out", cert], check=True, capture_output=True)
        listen_port = free_port()
        with open(os.path.join(work, "site.conf"), "w") as out:
            out.write(site_for_test(site, ports, listen_port, cert, key))
        with open(os.path.join(work, "nginx.conf"), "w") as out:
            out.write(f"""daemon off;
master_process off;
pid {work}/nginx.pid;
error_log {work}/nginx-error.log;
events {{ worker_connections 256; }}
http {{
    access_log off;
    client_body_temp_path {work}/body;
    proxy_temp_path {work}/proxy;
    fastcgi_temp_path {work}/fastcgi;
    uwsgi_temp_path {work}/uwsgi;
    scgi_temp_path {work}/scgi;
    include {work}/site.conf;
}}
""")
        balancer_process = subprocess.Popen([nginx, "-p", work, "-c", os.path.join(work, "nginx.conf")])
        processes.append((balancer_process, listen_port))
        balancer = Balancer(listen_port)
        for _ in range(100):
            try:
                if balancer.call("GET", "/health")[0] == 200:
                    break
            except OSError:
                time.sleep(0.1)
        instances = {f"127.0.0.1:{p}" for p in ports}

        email, password = "ana@example.pt", "correct horse battery"
        status, body, registered_on = balancer.call("POST", "/api/auth/register",
                                                    {"email": email, "password": password})
        check(status == 200 and body.get("token") and registered_on in instances, "registered through nginx")

        def on_other(method, path, body, token, other_than):
            for _ in range(6):
                answer = balancer.call(method, path, body, token)
                if answer[2] != other_than:
                    return answer
            raise AssertionError("nginx never chose the other instance")

        status, body, signed_in_on = on_other("POST", "/api/auth/login", {"email": email, "password": password},
                                              None, registered_on)
        check(status == 200 and signed_in_on != registered_on, "signed in on the other instance")
        token = body["token"]

        key = {"numbers": [3, 17, 22, 40, 45], "stars": [2, 9], "source": "local", "device_id": "device-1",
               "generated_at": "2026-09-01T08:00:00.000"}
        status, _, submitted_on = balancer.call("POST", "/api/keys/submit", key, token)
        check(status == 200, "key submitted")
        status, body, read_on = on_other("GET", "/api/keys/history?email=" + email, None, token, submitted_on)
        check(status == 200 and read_on != submitted_on and body.get("count") == 1
              and body["history"][0]["numbers"] == key["numbers"], "key history read on the other instance")

        answered = set()
        for attempt in range(5):
            status, _, upstream = balancer.call("POST", "/api/auth/login", {"email": email, "password": "wrong guess"})
            check(status == 401, f"wrong password {attempt + 1} refused")
            answered.add(upstream)
        check(answered == instances, "the five failures were spread over both instances")
        blocked = set()
        for _ in range(4):
            status, body, upstream = balancer.call("POST", "/api/auth/login", {"email": email, "password": password})
            check(status == 429 and body.get("detail"), "the right password is blocked after five failures")
            blocked.add(upstream)
        check(blocked == instances, "both instances enforce the one limit")
        # A draw imported by the operator command reaches both running instances.
        draws = os.path.join(work, "new-draws.csv")
        with open(draws, "w") as out:
            out.write("draw_date,draw_number,draw_number_in_year,n1,n2,n3,n4,n5,s1,s2,jackpot_euros\n"
                      "2026-08-25,1975,68,3,8,22,31,50,9,11,0\n")
        subprocess.run([binary, "--data-dir", data_dir, "--seed-dir", seed_dir, "--database", database,
                        "import-draws", draws], check=True, capture_output=True)
        updated = set()
        deadline = time.monotonic() + 20
        probe = 0
        while updated != instances and time.monotonic() < deadline:
            probe += 1  # an address of its own each time: past nginx's cache, to an instance
            status, body, upstream = balancer.call("GET", f"/public/draws/latest?probe={probe}")
            if status == 200 and body.get("draw_number") == 1975:
                updated.add(upstream)
            else:
                time.sleep(0.2)
        check(updated == instances, "both instances answer with the draw imported meanwhile")

        # nginx keeps the public draw answers the instances mark as shareable...
        status, first, _ = balancer.call("GET", "/public/draws/resultados?limit=3")
        first_status = balancer.cache_status
        status, again, upstream = balancer.call("GET", "/public/draws/resultados?limit=3")
        check(status == 200 and first_status in ("MISS", "EXPIRED") and balancer.cache_status == "HIT"
              and again == first and not upstream, "a draw list read twice is answered by nginx the second time")
        # ...but nothing asked with credentials, and nothing outside the public draws.
        for _ in range(2):
            status, _, upstream = balancer.call("GET", "/public/draws/resultados?limit=3", token=token)
            check(status == 200 and upstream in instances and balancer.cache_status == "BYPASS",
                  "a draw list asked with a session token comes from an instance")
        for _ in range(2):
            status, _, upstream = balancer.call("GET", "/api/keys/history?email=" + email, None, token)
            check(status == 200 and upstream in instances and not balancer.cache_status,
                  "the key history always comes from an instance")
        print("two instances behind nginx: all checks passed")
        return 0
    finally:
        for process, _ in reversed(processes):
            process.terminate()
        for process, _ in processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        subprocess.run([psql, "-q", server_url, "-c", f"DROP DATABASE IF EXISTS {name} WITH (FORCE)"])
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
