#!/usr/bin/env python3
"""What the program costs while it sits there: starts it (first argument, default: build/quorin)
on the simulated keyboards under an X server of its own, in a home of its own, waits until the
stream to the selected keyboard runs, then samples every thread from /proc for a window and
prints per-thread and total CPU (% of one core) and wake-ups per second (voluntary context
switches). Several windows give medians.

  bench/idle/bench_idle_cost.py [program] [--seconds 30] [--windows 1] [--warmup 10] [--hide]
                                [--per-thread]

The firmware window that opens at the start is closed with its close button, as a person would.
--tab lighting clicks the lighting tab (Wave streams on screen too), --tab music also picks the
Musical Rhythm effect; the clicks are at the places they have in the main window at its first
size. --hide closes the main window to the tray before sampling. --keyboards N plugs N simulated
keyboards instead of one of each model. --tone starts a PulseAudio server of its own with a null
sink and plays a tone into it while sampling (what Musical Rhythm listens to). --dialog leaves a
dialog open over the key tab while sampling: offer (the firmware window that opened at the start),
settings, macro (the macro editor) or advanced (the advanced keys, on the magnetic keyboard);
--magnetic selects the magnetic keyboard first (its key tab alone is what the advanced keys' row
compares with). Compare each dialog's row with the page alone, same build; --dialog-rows runs the
program once for each of these rows in turn and prints the main thread's and the whole process's
CPU of each, with its ratio to the page under it. Load average is printed,
since the figures are only comparable on a quiet machine; run old and new builds back to back."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TICK = os.sysconf("SC_CLK_TCK")
PER_TID = False


def threads(pid):
    out = {}
    base = f"/proc/{pid}/task"
    for tid in os.listdir(base):
        try:
            with open(f"{base}/{tid}/stat") as f:
                stat = f.read()
            with open(f"{base}/{tid}/status") as f:
                status = f.read()
        except OSError:
            continue
        comm = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        cpu = int(fields[11]) + int(fields[12])  # utime + stime, ticks
        vol = 0
        for line in status.splitlines():
            if line.startswith("voluntary_ctxt_switches:"):
                vol = int(line.split()[1])
        out[tid] = (comm, cpu, vol)
    return out


def sample(pid, seconds):
    a = threads(pid)
    t0 = time.monotonic()
    time.sleep(seconds)
    b = threads(pid)
    dt = time.monotonic() - t0
    rows = {}
    for tid, (comm, cpu, vol) in b.items():
        ca, va = a.get(tid, (comm, 0, 0))[1:]
        r = rows.setdefault(f"{comm}:{tid}" if PER_TID else comm, [0.0, 0.0, 0])
        r[0] += (cpu - ca) / TICK / dt * 100.0
        r[1] += (vol - va) / dt
        r[2] += 1
    return rows


def geometry(window):
    """(x, y, width, height) of an X window."""
    g = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True).stdout
    try:
        x, y = g.split("Position:")[1].split()[0].split(",")
        w, h = g.split("Geometry:")[1].split()[0].split("x")
        return int(x), int(y), int(w), int(h)
    except (IndexError, ValueError):
        return 0, 0, 0, 0


def click_window(pid, name, x, y):
    """Clicks at (x, y) in the program's visible window of that name (None: its widest one)."""
    found = subprocess.run(["xdotool", "search", "--pid", str(pid), "--onlyvisible", "--name",
                            name or "."], capture_output=True, text=True).stdout.split()
    if not found:
        print(f"no window {name or 'main'} to click", file=sys.stderr)
        return
    if name:
        named = [w for w in found if subprocess.run(["xdotool", "getwindowname", w], capture_output=True,
                                                    text=True).stdout.strip() == name]
        if not named:
            print(f"no window {name} to click", file=sys.stderr)
            return
        window = named[0]
    else:
        window = max(found, key=lambda w: geometry(w)[2])
    wx, wy = geometry(window)[:2]
    subprocess.run(["xdotool", "mousemove", "--sync", str(wx + x), str(wy + y)])
    time.sleep(0.5)
    subprocess.run(["xdotool", "mousedown", "1"])
    time.sleep(0.1)
    subprocess.run(["xdotool", "mouseup", "1"])
    time.sleep(2)


def window_shown(pid, name):
    found = subprocess.run(["xdotool", "search", "--pid", str(pid), "--onlyvisible", "--name", name],
                           capture_output=True, text=True).stdout.split()
    return any(subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
               == name for w in found)


def start_pulse(home, env, seconds):
    """A PulseAudio server in the program's home with a null sink as default output, and a player
    of a 440 Hz tone into it; sets PULSE_SERVER in env. Returns the processes (empty: none)."""
    if not shutil.which("pulseaudio") or not shutil.which("pacat"):
        print("no pulseaudio/pacat: no tone", file=sys.stderr)
        return []
    import math
    import struct
    sock = os.path.join(home, "pulse-native")
    penv = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=env["XDG_RUNTIME_DIR"])
    penv.pop("PULSE_SERVER", None)
    server = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                               "--use-pid-file=no", "-L", f"module-native-protocol-unix socket={sock}",
                               "-L", "module-null-sink sink_name=quorin_bench"], env=penv,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    penv["PULSE_SERVER"] = f"unix:{sock}"
    for _ in range(100):
        if os.path.exists(sock) and subprocess.run(["pactl", "info"], env=penv, capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    subprocess.run(["pactl", "set-default-sink", "quorin_bench"], env=penv, capture_output=True)
    env["PULSE_SERVER"] = penv["PULSE_SERVER"]
    tone = os.path.join(home, "tone.raw")
    with open(tone, "wb") as f:
        one = b"".join(struct.pack("<hh", v, v) for v in
                       (int(12000 * math.sin(2 * math.pi * 440 * i / 44100)) for i in range(44100)))
        for _ in range(int(seconds) + 1):
            f.write(one)
    player = subprocess.Popen(["pacat", "--playback", "--raw", "--format=s16le", "--rate=44100",
                               "--channels=2", "--device=quorin_bench", tone], env=penv,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return [server, player]


def dialog_rows(args):
    """Runs this script once per row and prints the main thread's and the process's CPU (median of
    the windows) with each dialog's ratio to its page alone."""
    rows = [("key tab", []), ("firmware offer", ["--dialog", "offer"]), ("settings", ["--dialog", "settings"]),
            ("macro editor", ["--dialog", "macro"]), ("magnetic key tab", ["--magnetic"]),
            ("advanced keys", ["--dialog", "advanced"])]
    common = [os.path.abspath(args.program), "--seconds", str(args.seconds), "--windows", str(args.windows),
              "--warmup", str(args.warmup)]
    figures = {}
    for name, extra in rows:
        out = subprocess.run([sys.executable, os.path.abspath(__file__), *common, *extra], capture_output=True,
                             text=True).stdout
        main_cpu = total = None
        for line in out.splitlines():
            parts = line.split()
            if parts and parts[0] == "quorin":
                main_cpu = float(parts[2])
            elif parts and parts[0] == "total":
                total = float(parts[1])
        figures[name] = (main_cpu, total)
    print(f"program: {os.path.abspath(args.program)}")
    print(f"windows: {args.windows} x {args.seconds:.0f} s, load average {os.getloadavg()[0]:.2f}")
    print(f"{'row':<18} {'main %':>7} {'ratio':>6} {'process %':>10} {'ratio':>6}")
    for name, extra in rows:
        page = figures["magnetic key tab" if name == "advanced keys" else "key tab"]
        main_cpu, total = figures[name]
        if main_cpu is None or total is None:
            print(f"{name:<18} {'(no figures)':>7}")
            continue
        main_ratio = main_cpu / page[0] if page[0] else float("nan")
        total_ratio = total / page[1] if page[1] else float("nan")
        print(f"{name:<18} {main_cpu:>7.2f} {main_ratio:>6.2f} {total:>10.2f} {total_ratio:>6.2f}")


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("program", nargs="?", default=os.path.join(here, "..", "..", "build", "quorin"))
    ap.add_argument("--seconds", type=float, default=30)
    ap.add_argument("--windows", type=int, default=1)
    ap.add_argument("--warmup", type=float, default=10)
    ap.add_argument("--hide", action="store_true")
    ap.add_argument("--tab", choices=("keys", "lighting", "music"), default="keys")
    ap.add_argument("--shot", help="a screenshot (PNG) of the screen before sampling")
    ap.add_argument("--per-thread", action="store_true", help="one row per thread instead of per name")
    ap.add_argument("--keyboards", type=int, help="simulated keyboards (default: one of each model)")
    ap.add_argument("--tone", action="store_true", help="a private sound server playing a tone")
    ap.add_argument("--dialog", choices=("offer", "settings", "macro", "advanced"),
                    help="a dialog left open over the key tab while sampling")
    ap.add_argument("--magnetic", action="store_true", help="select the magnetic keyboard first")
    ap.add_argument("--dialog-rows", action="store_true",
                    help="one run per dialog and per page under it, with the ratios")
    ap.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    global PER_TID
    PER_TID = args.per_thread
    if args.dialog_rows:
        dialog_rows(args)
        return

    if not args.inner and "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1600x1000x24", sys.executable,
                               os.path.abspath(__file__), *sys.argv[1:], "--inner"])

    home = tempfile.mkdtemp(prefix="quorin-idle-")
    env = dict(os.environ, QUORIN_DEVICE_BACKEND="sim", HOME=home)
    for k, d in (("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"), ("XDG_STATE_HOME", "state"),
                 ("XDG_RUNTIME_DIR", "run"), ("XDG_CACHE_HOME", "cache")):
        os.makedirs(os.path.join(home, d), mode=0o700)
        env[k] = os.path.join(home, d)
    if args.keyboards:
        env["QUORIN_SIM_KEYBOARDS"] = str(args.keyboards)
    pulse = start_pulse(home, env, args.warmup + args.windows * args.seconds + 30) if args.tone else []
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) \
        if shutil.which("openbox") else None
    proc = subprocess.Popen([os.path.abspath(args.program)], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        time.sleep(args.warmup)
        if proc.poll() is not None:
            sys.exit("the program ended during the warm-up")
        # The firmware window opens a moment after the start; on a busy machine after the warm-up.
        for _ in range(60):
            if window_shown(proc.pid, "Update Firmware"):
                break
            time.sleep(0.5)
        if args.dialog != "offer":
            # A click that a busy machine loses is given again: the rows compare with the page alone.
            for _ in range(3):
                if not window_shown(proc.pid, "Update Firmware"):
                    break
                click_window(proc.pid, "Update Firmware", 735, 21)
            if window_shown(proc.pid, "Update Firmware"):
                sys.exit("the firmware window did not close")
        elif not window_shown(proc.pid, "Update Firmware"):
            sys.exit("no firmware window to leave open")
        if args.magnetic or args.dialog == "advanced":
            # Its row in the device list (the third model).
            click_window(proc.pid, None, 113, 463)
        if args.dialog == "settings":
            click_window(proc.pid, None, 1150, 25)
        elif args.dialog == "macro":
            # The last button of the key tab's row (the magnetic keyboard has two more before it).
            click_window(proc.pid, None, 492 if args.magnetic else 403, 434)
        elif args.dialog == "advanced":
            click_window(proc.pid, None, 351, 434)
        if args.tab in ("lighting", "music"):
            # The first click on these buttons can be lost to the hover tip that opens over them;
            # a second one on the same button does no harm.
            click_window(proc.pid, None, 306, 434)
            click_window(proc.pid, None, 306, 434)
        if args.tab == "music":
            click_window(proc.pid, None, 1100, 481)
            click_window(proc.pid, None, 1100, 481)
        if args.hide:
            # The main window's close button hides it to the tray.
            click_window(proc.pid, None, 1258, 25)
        if args.shot:
            if shutil.which("import"):
                subprocess.run(["import", "-window", "root", args.shot])
            else:
                with open(args.shot, "wb") as png:
                    xwd = subprocess.Popen(["xwd", "-root", "-silent"], stdout=subprocess.PIPE)
                    pnm = subprocess.Popen(["xwdtopnm"], stdin=xwd.stdout, stdout=subprocess.PIPE,
                                           stderr=subprocess.DEVNULL)
                    subprocess.run(["pnmtopng"], stdin=pnm.stdout, stdout=png)
                    pnm.wait()
                    xwd.wait()
        windows = [sample(proc.pid, args.seconds) for _ in range(args.windows)]
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        if wm:
            wm.terminate()
        for p in reversed(pulse):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(home, ignore_errors=True)

    names = sorted({n for w in windows for n in w},
                   key=lambda n: -statistics.median(w.get(n, [0, 0, 0])[0] for w in windows))
    print(f"program: {os.path.abspath(args.program)}")
    print(f"windows: {args.windows} x {args.seconds:.0f} s, load average {os.getloadavg()[0]:.2f}")
    print(f"{'thread':<24} {'n':>3} {'cpu %':>8} {'wakeups/s':>10}")
    for n in names:
        cpu = statistics.median(w.get(n, [0, 0, 0])[0] for w in windows)
        wk = statistics.median(w.get(n, [0, 0, 0])[1] for w in windows)
        cnt = max(w.get(n, [0, 0, 0])[2] for w in windows)
        print(f"{n:<24} {cnt:>3} {cpu:>8.2f} {wk:>10.1f}")
    totals = [(sum(r[0] for r in w.values()), sum(r[1] for r in w.values())) for w in windows]
    print(f"{'total':<24} {'':>3} {statistics.median(t[0] for t in totals):>8.2f} "
          f"{statistics.median(t[1] for t in totals):>10.1f}")


if __name__ == "__main__":
    main()
