#!/usr/bin/env python3
"""Device simulators of the deboning station: scale, bar-code reader, label printer.

  device_sim.py scale   [--pty LINK]... [--tcp HOST:PORT] [--format F] [--load SCRIPT | --script FILE] ...
  device_sim.py reader  --pty LINK [--start TEXT] [--stop TEXT] [--code CODE]... [--interval S]
  device_sim.py printer (--fifo PATH [--out FILE] [--jobs DIR [--preview TOOL]] | --file PATH)

Scale formats (--format):
  toledo    continuous: STX, status words A B C (motion bit in B), six weight
            digits, six tare digits, CR, and with --checksum a checksum byte
  generic   positional: start char, stability char (--stable-char when
            settled, --motion-char in motion), six weight digits, stop char
  lider     start char, weight with decimal comma, stability char, stop char
  digitron  stability char, blank, six weight digits, stop char (no start)
  prix      finished weighings: one generic frame when a new load settles;
            the next one only after the read command (--command, ENQ) arrives

Loads follow a script (--load "place 12.345 1.5; wait 3; remove; wait 2; loop"
or --script FILE, one command a line) and commands typed on standard input or
written to the --input FIFO:
  place KG [SETTLE_S]   a load goes on; it wobbles for SETTLE_S (default 1) s
  remove [SETTLE_S]     the load comes off
  zero                  empty and settled at once
  wait S                (scripts) pause
  loop                  (scripts) start the script again
  quit
Short forms: "p KG", "r", "z", "q".

The reader sends each code given with --code, in --script FILE (one a line),
typed on standard input or written to the --input FIFO, framed by --start and --stop (escapes \\r \\n \\t \\xHH).

The printer collects everything it receives in --out. With --jobs it also
keeps each label job in DIR as job-NNNN.zpl (a job ends with the last ^XZ in
what arrived; data without ^XA, such as graphics sent alone, is a job of its
own once the line is quiet) and, with --preview, runs TOOL (build/tools/zpl_png)
to save job-NNNN.png beside it; graphics jobs are kept in graficos.zpl and
handed to TOOL, as a printer keeps the graphics it was sent.

Each simulator prints one line "ready ..." with its devices once they exist,
keeps running until SIGTERM/SIGINT or "quit", and removes its links and
--pidfile on the way out. Pseudo-terminals are raw; the simulator keeps the
device side open too, so the link works whether or not the station has it
open.
"""

import argparse
import math
import os
import random
import selectors
import signal
import socket
import stat
import subprocess
import sys
import time
import tty

STX, ETX, CR = 2, 3, 13


def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n in "rnt\\":
                out += {"r": b"\r", "n": b"\n", "t": b"\t", "\\": b"\\"}[n]
                i += 2
                continue
            if n == "x" and i + 3 < len(text):
                try:
                    out.append(int(text[i + 2:i + 4], 16))
                    i += 4
                    continue
                except ValueError:
                    pass
        out += c.encode("latin-1", "replace")
        i += 1
    return bytes(out)


class Pty:
    """A raw pseudo-terminal whose device path is linked at `link`."""

    def __init__(self, link):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        os.set_blocking(self.master, False)
        self.path = os.ttyname(self.slave)
        self.link = link
        if link:
            os.makedirs(os.path.dirname(os.path.abspath(link)), exist_ok=True)
            if os.path.islink(link):
                os.unlink(link)
            elif os.path.exists(link):
                raise SystemExit(f"{link} exists and is not a link")
            os.symlink(self.path, link)

    def write(self, data):
        try:
            os.write(self.master, data)
        except (BlockingIOError, OSError):
            pass  # nobody reads and the queue is full: the frame is lost, as on a line

    def read(self):
        try:
            return os.read(self.master, 1024)
        except (BlockingIOError, OSError):
            return b""

    def close(self):
        if self.link and os.path.islink(self.link) and os.readlink(self.link) == self.path:
            os.unlink(self.link)
        os.close(self.master)
        os.close(self.slave)


class TcpServer:
    def __init__(self, address):
        host, _, port = address.rpartition(":")
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind((host or "127.0.0.1", int(port)))
        self.sock.listen(8)
        self.sock.setblocking(False)
        self.clients = []
        self.address = "%s:%d" % self.sock.getsockname()

    def accept(self):
        try:
            c, _ = self.sock.accept()
        except BlockingIOError:
            return None
        c.setblocking(False)
        self.clients.append(c)
        return c

    def write(self, data):
        for c in list(self.clients):
            try:
                c.send(data)
            except BlockingIOError:
                pass
            except OSError:
                self.drop(c)

    def drop(self, c):
        if c in self.clients:
            self.clients.remove(c)
        c.close()

    def close(self):
        for c in self.clients:
            c.close()
        self.sock.close()


class Scale:
    def __init__(self, args):
        self.args = args
        self.target = 0.0
        self.motion_until = 0.0
        self.motion_amplitude = 0.0
        self.load_id = 0
        self.sent_load = 0
        self.armed = True

    def place(self, kg, settle):
        self.target = kg
        self.motion_until = time.monotonic() + settle
        self.motion_amplitude = max(0.05, abs(kg) * 0.02)
        self.load_id += 1

    def remove(self, settle):
        self.place(0.0, settle)

    def zero(self):
        self.target = 0.0
        self.motion_until = 0.0

    def reading(self):
        now = time.monotonic()
        if now < self.motion_until:
            left = self.motion_until - now
            wobble = self.motion_amplitude * math.sin(now * 17.0) * min(1.0, left) + random.uniform(-0.01, 0.01)
            return self.target + wobble, False
        return self.target, True

    def digits(self, kg):
        value = int(round(abs(kg) * 10 ** self.args.decimals))
        return "%06d" % min(value, 999999)

    def frame(self):
        a = self.args
        kg, stable = self.reading()
        start = bytes([a.start]) if a.start else b""
        stop = bytes([a.stop]) if a.stop else b""
        mark = (a.stable_char if stable else a.motion_char).encode("latin-1")
        if a.format == "toledo":
            code = {0: 2, 1: 3, 2: 4, 3: 5, 4: 6, 5: 7}[a.decimals]
            swa = 0x20 | 0x08 | code
            swb = 0x20 | 0x10 | (0 if stable else 0x08) | (0x02 if kg < 0 else 0)
            swc = 0x20
            body = bytes([STX, swa, swb, swc]) + self.digits(kg).encode() + self.digits(a.tare).encode() + bytes([CR])
            if a.checksum:
                body += bytes([(-sum(body)) & 0x7F])
            return body
        if a.format in ("generic", "prix"):
            text = self.digits(kg) if kg >= 0 else "-" + self.digits(kg)[1:]
            return start + mark + text.encode() + stop
        if a.format == "lider":
            text = ("%8.*f" % (a.decimals, kg)).replace(".", ",")
            return start + text.encode() + mark + stop
        if a.format == "digitron":
            text = self.digits(kg) if kg >= 0 else "-" + self.digits(kg)[1:]
            return mark + b" " + text.encode() + stop
        raise SystemExit("unknown format " + a.format)

    def due_frame(self):
        """The frame to send now, or None (finished weighings only when due)."""
        if self.args.format != "prix":
            return self.frame()
        kg, stable = self.reading()
        if stable and kg > 0 and self.armed and self.load_id != self.sent_load:
            self.sent_load = self.load_id
            self.armed = False
            return self.frame()
        return None

    def command(self, data):
        if self.args.format == "prix" and bytes([self.args.command]) in data:
            self.armed = True


class Script:
    def __init__(self, lines):
        self.lines = [l.strip() for l in lines if l.strip() and not l.strip().startswith("#")]
        self.pos = 0
        self.wake = 0.0

    def step(self, scale):
        while self.pos < len(self.lines) and time.monotonic() >= self.wake:
            line = self.lines[self.pos]
            self.pos += 1
            words = line.split()
            if words[0] == "loop":
                self.pos = 0
                if not any(l.split()[0] == "wait" for l in self.lines):
                    self.pos = len(self.lines)  # a loop without waits would spin
            elif words[0] == "wait":
                self.wake = time.monotonic() + float(words[1])
            else:
                apply_command(scale, words)


def apply_command(scale, words):
    cmd = words[0].lower()
    if cmd in ("place", "p"):
        scale.place(float(words[1]), float(words[2]) if len(words) > 2 else 1.0)
    elif cmd in ("remove", "r"):
        scale.remove(float(words[1]) if len(words) > 1 else 1.0)
    elif cmd in ("zero", "z"):
        scale.zero()
    elif cmd in ("quit", "q"):
        raise KeyboardInterrupt
    else:
        print("unknown command: " + " ".join(words), file=sys.stderr, flush=True)


class Runner:
    """Select loop shared by the simulators; stops on SIGTERM/SIGINT."""

    def __init__(self, pidfile):
        self.sel = selectors.DefaultSelector()
        self.pidfile = pidfile
        self.cleanups = []
        signal.signal(signal.SIGTERM, self.stop)
        signal.signal(signal.SIGINT, self.stop)
        signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        if pidfile:
            with open(pidfile, "w") as f:
                f.write("%d\n" % os.getpid())
            self.cleanups.append(lambda: os.path.exists(pidfile) and os.unlink(pidfile))

    @staticmethod
    def stop(*_):
        raise KeyboardInterrupt

    def stdin_lines(self, handler, fifo=None):
        """Commands, one a line, from standard input or from a FIFO (created
        when missing) that anyone may write to while the simulator runs."""
        if fifo:
            if not os.path.exists(fifo):
                os.mkfifo(fifo, 0o600)
                self.cleanups.append(lambda: os.path.exists(fifo) and os.unlink(fifo))
            fd = os.open(fifo, os.O_RDWR | os.O_NONBLOCK)  # read-write: no end-of-file between writers
            self.cleanups.append(lambda: os.close(fd))
        else:
            if sys.stdin is None or sys.stdin.closed:
                return
            fd = sys.stdin.fileno()
        os.set_blocking(fd, False)
        pending = bytearray()

        def readable():
            try:
                data = os.read(fd, 4096)
            except BlockingIOError:
                return
            if not data:
                self.sel.unregister(fd)
                return
            pending.extend(data)
            while b"\n" in pending:
                line, _, rest = bytes(pending).partition(b"\n")
                pending[:] = rest
                if line.strip():
                    handler(line.decode("utf-8", "replace").strip())

        try:
            self.sel.register(fd, selectors.EVENT_READ, readable)
        except (ValueError, PermissionError, OSError):
            pass  # /dev/null or a regular file: no commands

    def run(self, tick, interval):
        try:
            next_tick = time.monotonic()
            while True:
                timeout = max(0.0, next_tick - time.monotonic())
                for key, _ in self.sel.select(timeout):
                    key.data()
                if time.monotonic() >= next_tick:
                    tick()
                    next_tick += interval
                    if next_tick < time.monotonic():
                        next_tick = time.monotonic() + interval
        except KeyboardInterrupt:
            pass
        finally:
            for c in reversed(self.cleanups):
                try:
                    c()
                except OSError:
                    pass


def run_scale(args):
    runner = Runner(args.pidfile)
    scale = Scale(args)
    outputs = []
    described = []
    for link in args.pty or []:
        p = Pty(link)
        outputs.append(p)
        runner.cleanups.append(p.close)
        runner.sel.register(p.master, selectors.EVENT_READ, lambda p=p: scale.command(p.read()))
        described.append("pty=%s link=%s" % (p.path, link))
    if args.tcp:
        server = TcpServer(args.tcp)
        outputs.append(server)
        runner.cleanups.append(server.close)

        def on_client_data(c):
            try:
                data = c.recv(1024)
            except BlockingIOError:
                return
            except OSError:
                data = b""
            if not data:
                runner.sel.unregister(c)
                server.drop(c)
                return
            scale.command(data)

        def on_accept():
            c = server.accept()
            if c:
                runner.sel.register(c, selectors.EVENT_READ, lambda c=c: on_client_data(c))

        runner.sel.register(server.sock, selectors.EVENT_READ, on_accept)
        described.append("tcp=" + server.address)
    if not outputs:
        raise SystemExit("scale: give --pty and/or --tcp")

    script = None
    if args.script:
        with open(args.script) as f:
            script = Script(f.readlines())
    elif args.load:
        script = Script(args.load.split(";"))
    if args.weight is not None:
        scale.target = args.weight

    def command(line):
        apply_command(scale, line.split())

    runner.stdin_lines(command, args.input)

    def tick():
        if script:
            script.step(scale)
        frame = scale.due_frame()
        if frame:
            for o in outputs:
                o.write(frame)
            if args.verbose:
                print(repr(frame), file=sys.stderr, flush=True)

    print("ready scale " + " ".join(described), flush=True)
    runner.run(tick, args.interval)


def run_reader(args):
    runner = Runner(args.pidfile)
    p = Pty(args.pty)
    runner.cleanups.append(p.close)
    runner.sel.register(p.master, selectors.EVENT_READ, p.read)  # the station's feedback is ignored
    start, stop = unescape(args.start), unescape(args.stop)
    queue = list(args.code or [])
    if args.script:
        with open(args.script) as f:
            queue += [l.strip() for l in f if l.strip()]

    def send(code):
        if code.lower() in ("quit", "q"):
            raise KeyboardInterrupt
        p.write(start + code.encode("latin-1", "replace") + stop)
        if args.verbose:
            print("sent " + code, file=sys.stderr, flush=True)

    runner.stdin_lines(send, args.input)

    def tick():
        if queue:
            send(queue.pop(0))

    print("ready reader pty=%s link=%s" % (p.path, args.pty), flush=True)
    runner.run(tick, args.interval)


def run_printer(args):
    runner = Runner(args.pidfile)
    if args.file:
        os.makedirs(os.path.dirname(os.path.abspath(args.file)), exist_ok=True)
        open(args.file, "ab").close()
        print("ready printer file=" + args.file, flush=True)
        runner.run(lambda: None, 3600)
        return
    path = args.fifo
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    if os.path.exists(path) and not stat.S_ISFIFO(os.stat(path).st_mode):
        raise SystemExit(f"{path} exists and is not a FIFO")
    if not os.path.exists(path):
        os.mkfifo(path, 0o660)
        runner.cleanups.append(lambda: os.path.exists(path) and os.unlink(path))
    out = args.out or path + ".out"
    # Opened read-write, the FIFO never reports end-of-file between jobs and
    # writers never block waiting for a reader while the collector runs.
    fd = os.open(path, os.O_RDWR | os.O_NONBLOCK)
    runner.cleanups.append(lambda: os.close(fd))

    jobs = Jobs(args.jobs, args.preview, args.dpi) if args.jobs else None

    def collect():
        try:
            data = os.read(fd, 65536)
        except BlockingIOError:
            return
        with open(out, "ab") as f:
            f.write(data)
        if jobs:
            jobs.receive(data)

    runner.sel.register(fd, selectors.EVENT_READ, collect)
    print("ready printer fifo=%s out=%s" % (path, out), flush=True)
    runner.run(jobs.idle if jobs else (lambda: None), 0.2 if jobs else 3600)


class Jobs:
    """Splits what a printer receives into jobs, saved one a file, with a
    picture of each made by the preview tool."""

    def __init__(self, folder, preview, dpi):
        self.folder = folder
        self.preview = preview
        self.dpi = dpi
        self.pending = bytearray()
        self.last = time.monotonic()
        self.children = []
        os.makedirs(folder, exist_ok=True)
        taken = [int(n[4:8]) for n in os.listdir(folder) if n.startswith("job-") and n[4:8].isdigit()]
        self.count = max(taken, default=0)
        self.graphics = os.path.join(folder, "graficos.zpl")

    def receive(self, data):
        self.pending.extend(data)
        self.last = time.monotonic()
        end = self.pending.rfind(b"^XZ")
        if end < 0:
            return
        end += 3
        while end < len(self.pending) and self.pending[end:end + 1] in (b"\r", b"\n"):
            end += 1
        job = bytes(self.pending[:end])
        del self.pending[:end]
        self.save(job)

    def idle(self):
        self.children = [c for c in self.children if c.poll() is None]
        if self.pending and b"^XA" not in self.pending and time.monotonic() - self.last > 0.5:
            with open(self.graphics, "ab") as f:
                f.write(bytes(self.pending))
            self.pending.clear()

    def save(self, job):
        if b"^XA" not in job:
            with open(self.graphics, "ab") as f:
                f.write(job)
            return
        self.count += 1
        name = os.path.join(self.folder, "job-%04d.zpl" % self.count)
        with open(name, "wb") as f:
            f.write(job)
        if not self.preview:
            return
        cmd = [self.preview, "--dpi", str(self.dpi)]
        if os.path.exists(self.graphics):
            cmd += ["--grf", self.graphics]
        cmd += [name]
        try:
            with open(name[:-4] + ".log", "wb") as log:
                self.children.append(subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT,
                                                      stdin=subprocess.DEVNULL))
        except OSError as e:
            print("preview failed: %s" % e, file=sys.stderr, flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="device", required=True)

    s = sub.add_parser("scale")
    s.add_argument("--pty", action="append", help="link to create for a pseudo-terminal (repeatable)")
    s.add_argument("--tcp", help="HOST:PORT to serve frames on (port 0: any free port)")
    s.add_argument("--format", default="generic", choices=["toledo", "generic", "lider", "digitron", "prix"])
    s.add_argument("--decimals", type=int, default=3, choices=range(0, 6))
    s.add_argument("--tare", type=float, default=0.0, help="tare shown in toledo frames")
    s.add_argument("--checksum", action="store_true", help="toledo: append the checksum byte")
    s.add_argument("--start", type=int, default=STX, help="start character code (0 = none)")
    s.add_argument("--stop", type=int, default=CR, help="stop character code (0 = none)")
    s.add_argument("--stable-char", default="E")
    s.add_argument("--motion-char", default="O")
    s.add_argument("--command", type=int, default=5, help="prix: read command character code")
    s.add_argument("--interval", type=float, default=0.1, help="seconds between frames")
    s.add_argument("--weight", type=float, help="initial settled load")
    s.add_argument("--load", help='script inline, commands separated by ";"')
    s.add_argument("--script", help="script file, one command a line")
    s.add_argument("--input", help="FIFO to read commands from instead of standard input")
    s.add_argument("--pidfile")
    s.add_argument("--verbose", action="store_true")

    r = sub.add_parser("reader")
    r.add_argument("--pty", required=True)
    r.add_argument("--start", default="")
    r.add_argument("--stop", default="\\r")
    r.add_argument("--code", action="append")
    r.add_argument("--script")
    r.add_argument("--interval", type=float, default=1.0)
    r.add_argument("--input", help="FIFO to read codes from instead of standard input")
    r.add_argument("--pidfile")
    r.add_argument("--verbose", action="store_true")

    p = sub.add_parser("printer")
    g = p.add_mutually_exclusive_group(required=True)
    g.add_argument("--fifo")
    g.add_argument("--file")
    p.add_argument("--out", help="fifo: file collecting the jobs (default FIFO.out)")
    p.add_argument("--jobs", help="fifo: folder keeping each job as job-NNNN.zpl")
    p.add_argument("--preview", help="with --jobs: tool saving job-NNNN.png beside each job (zpl_png)")
    p.add_argument("--dpi", type=int, default=203, choices=[203, 300, 600], help="resolution of the pictures")
    p.add_argument("--pidfile")

    args = ap.parse_args()
    {"scale": run_scale, "reader": run_reader, "printer": run_printer}[args.device](args)


if __name__ == "__main__":
    main()
