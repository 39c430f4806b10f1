#!/usr/bin/env python3
"""The window as a screen reader sees it: korvan starts under its own virtual X server, with
its own session bus and accessibility bus, on a small game folder; the tree it shows through
AT-SPI is walked. Every control that takes the keyboard has a name, no two controls side by
side share one, and every button, link, tab and menu item offers an action.

    accessibility-test.py KORVAN

Exit 0 when the tree holds, 1 with the problems listed, 77 (a skip) only where the buses or
the X server cannot be started on this machine."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
TIMEOUT = 90  # seconds for the whole test
# Roles whose widgets act when chosen.
ACTING = {"push button", "toggle button", "check box", "radio button", "link", "menu item",
          "page tab", "check menu item", "radio menu item", "combo box"}


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


def crlf(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"".join(line.encode() + b"\r\n" for line in lines))


def game_folder(root):
    """A game folder with the data directory and a release of most kinds, a race chosen."""
    k = os.path.join(root, "Korvan")
    for f, text in [("totala.exe", "game"), ("totala1.hpi", "archive")]:
        with open(os.path.join(root, f), "w") as out:
            out.write(text)
    crlf(os.path.join(k, "TC-Cavedog TA", "info.txt"), ["The game as shipped."])
    crlf(os.path.join(k, "AI-Cavedog AI", "info.txt"), ["The game's own AI."])
    crlf(os.path.join(k, "TC-Big War", "info.txt"), ["A total conversion."])
    crlf(os.path.join(k, "TC-Big War", "ccodes.txt"), ["OTA"])
    crlf(os.path.join(k, "Race-Red", "info.txt"), ["A red race."])
    crlf(os.path.join(k, "Race-Red", "readme.txt"), ["Read me."])
    os.makedirs(os.path.join(k, "Race-Red", "units"))
    crlf(os.path.join(k, "Map-Misc", "Isle.txt"), ["An isle."])
    with open(os.path.join(k, "Map-Misc", "Isle.ufo"), "w") as out:
        out.write("map")
    os.makedirs(os.path.join(k, "Unit-Misc"))
    for f in ["selTC.txt", "selAI.txt", "selMods.txt", "selMaps.txt", "selUnits.txt",
              "selZoXM.txt"]:
        crlf(os.path.join(k, "KVN-Sel", f), [""])
    crlf(os.path.join(k, "KVN-Sel", "selRaces.txt"), ["Red"])
    crlf(os.path.join(k, "KVN-Changes", "Internal.txt"), ["MKDIRS", "MOVES"])
    crlf(os.path.join(k, "KVN-Changes", "Human.txt"), [])


def read_line_from(fd, seconds):
    """The first line a child writes to the pipe `fd`, or None when it writes none in time."""
    end = time.time() + seconds
    data = b""
    os.set_blocking(fd, False)
    while time.time() < end and b"\n" not in data:
        try:
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            data += chunk
        except BlockingIOError:
            time.sleep(0.05)
    return data.split(b"\n")[0].decode().strip() if b"\n" in data else None


class Children:
    """The processes this test starts, ended in reverse order whatever happens."""

    def __init__(self):
        self.procs = []

    def start(self, args, **kw):
        p = subprocess.Popen(args, stdin=subprocess.DEVNULL, start_new_session=True, **kw)
        self.procs.append(p)
        return p

    def end(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                    p.wait(timeout=5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    try:
                        os.killpg(p.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass


def start_buses(children, env, log):
    """Xvfb, a session bus and the accessibility bus; skips when one cannot start."""
    for tool in ("Xvfb", "dbus-daemon", "dbus-send"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                 "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.access(p, os.X_OK)), None)
    if not launcher:
        skip("at-spi-bus-launcher (at-spi2-core) is not installed")

    r, w = os.pipe()
    children.start(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x900x24",
                    "-nolisten", "tcp"], pass_fds=[w], stdout=log, stderr=log)
    os.close(w)
    display = read_line_from(r, 20)
    os.close(r)
    if not display:
        skip("the virtual X server did not start")
    env["DISPLAY"] = ":" + display

    r, w = os.pipe()
    children.start(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % w],
                   pass_fds=[w], stdout=log, stderr=log, env=env)
    os.close(w)
    address = read_line_from(r, 20)
    os.close(r)
    if not address:
        skip("no session bus could be started")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    children.start([launcher, "--launch-immediately"], stdout=log, stderr=log, env=env)
    # The launcher answers with the accessibility bus's address once that bus runs.
    end = time.time() + 20
    while time.time() < end:
        asked = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=env, capture_output=True, text=True)
        if asked.returncode == 0 and "unix:" in asked.stdout:
            return env
        time.sleep(0.2)
    skip("the accessibility bus did not start")


def desktop_app(pyatspi, name, seconds):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def main_frame(pyatspi, app, title, seconds):
    """The main window once it shows its list (the startup's reset has ended)."""
    end = time.time() + seconds
    while time.time() < end:
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.name == title and \
                    frame.getState().contains(pyatspi.STATE_SHOWING):
                if find(frame, lambda a: a.getRoleName() == "list"):
                    return frame
        time.sleep(0.2)
    return None


def find(node, wanted):
    if wanted(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            hit = find(child, wanted)
            if hit:
                return hit
    return None


def actions(node):
    try:
        return node.queryAction().nActions
    except NotImplementedError:
        return 0


def walk(pyatspi, frame):
    """The tree's problems, each naming the node by its path of roles and names."""
    problems = []
    seen = 0

    def visit(node, path):
        nonlocal seen
        seen += 1
        state = node.getState()
        role = node.getRoleName()
        name = (node.name or "").strip()
        here = path + " > %s %r" % (role, name)
        # A closed menu's items are not on the screen, but a screen reader offers them.
        shown = state.contains(pyatspi.STATE_SHOWING) or role in ("menu item", "menu")
        if shown and state.contains(pyatspi.STATE_FOCUSABLE) and not name:
            problems.append("focusable but nameless: " + here)
        # A greyed control offers nothing until it applies again.
        enabled = state.contains(pyatspi.STATE_SENSITIVE)
        if shown and enabled and role in ACTING and actions(node) == 0:
            problems.append("no action: " + here)
        names = {}
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            cs = child.getState()
            interactive = cs.contains(pyatspi.STATE_FOCUSABLE) or child.getRoleName() in ACTING
            key = (child.name or "").strip().rstrip(":").replace("&", "").lower()
            if interactive and key and (cs.contains(pyatspi.STATE_SHOWING) or
                                        child.getRoleName() == "menu item"):
                if key in names:
                    problems.append("two siblings named %r: %s and %s under %s" % (
                        child.name, names[key], child.getRoleName(), here))
                names[key] = child.getRoleName()
            visit(child, here)

    visit(frame, "frame")
    return problems, seen


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    korvan = os.path.abspath(sys.argv[1])
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(TimeoutError()))
    signal.alarm(TIMEOUT)
    tmp = tempfile.mkdtemp(prefix="korvan-a11y-")
    children = Children()
    log = open(os.path.join(tmp, "log.txt"), "w+")
    try:
        game = os.path.join(tmp, "game")
        os.makedirs(game)
        game_folder(game)
        home = os.path.join(tmp, "home")
        os.makedirs(home, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM")}
        env.update(HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        start_buses(children, env, log)
        os.environ.update(env)
        try:
            import pyatspi  # only now: it reaches the buses started above
        except ImportError:
            print("python3-pyatspi is missing for %s (scripts/deps.sh installs it)"
                  % sys.executable)
            return 1

        env.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", KORVAN_TA_DIR=game, KORVAN_LANG="en",
                   KORVAN_LAUNCHER="true")
        app_proc = children.start([korvan], stdout=log, stderr=log, env=env)
        app = desktop_app(pyatspi, "Korvan", 30)
        if app is None:
            if app_proc.poll() is not None:
                print("korvan ended early (%s)" % app_proc.returncode)
            print("korvan did not appear on the accessibility bus")
            return 1
        frame = main_frame(pyatspi, app, "Korvan v3.1 BETA", 30)
        if frame is None:
            print("the main window did not show its list")
            return 1
        problems, seen = walk(pyatspi, frame)
        # The controls that had no name or action before, by the names they carry now.
        for role, name in [("push button", "(Edit About Text)"),
                           ("push button", "(Edit CCodes)"),
                           ("push button", "(Rename This Total Conversion)"),
                           ("text", "Filter the list"),
                           ("list", "Available Total Conversions"),
                           ("text", "Compatibility codes of this release"),
                           ("text", "Chosen total conversion"), ("text", "Chosen races")]:
            node = find(frame, lambda a: a.getRoleName() == role and a.name == name)
            if node is None:
                problems.append("missing: %s %r" % (role, name))
            elif role == "push button" and node.getState().contains(pyatspi.STATE_SENSITIVE) and \
                    actions(node) == 0:
                problems.append("no action: %s %r" % (role, name))
        for p in problems:
            print(p)
        print("%d nodes walked, %d problems" % (seen, len(problems)))
        if os.environ.get("KORVAN_A11Y_TREE"):
            def show(node, depth):
                print("  " * depth + "%s %r" % (node.getRoleName(), node.name))
                for i in range(node.childCount):
                    if node.getChildAtIndex(i) is not None:
                        show(node.getChildAtIndex(i), depth + 1)
            show(frame, 0)
        return 1 if problems else 0
    except TimeoutError:
        print("timed out after %d seconds" % TIMEOUT)
        return 1
    finally:
        signal.alarm(0)
        children.end()
        log.seek(0)
        said = log.read().strip()
        if said and os.environ.get("KORVAN_A11Y_LOG"):
            print(said)
        log.close()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
