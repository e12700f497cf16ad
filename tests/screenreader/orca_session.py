"""A desktop session of a test's own with Debian's screen reader, Orca, listening, and what it spoke.

OrcaSession starts, each in a process group of its own: Xvfb, openbox, a private session bus
(dbus-daemon), the accessibility bus (at-spi-bus-launcher, whose bus starts the registry), a
speech-dispatcher with the silent dummy module on a socket of its own (Orca's first call to a
shared one can block forever where no sound server runs), and Orca (run_orca.py), with in-memory
GSettings and a private HOME and XDG_RUNTIME_DIR, so nothing of the user's session is touched.
Programs that the test starts in it (start()) get the same environment. close() ends every process
of the session by its process group, and then any that escaped its group (the registry, which the
bus starts, and speech-dispatcher's module) by its process id, found by a variable of the session's
own in its environment.

What Orca spoke comes from its debug log (SpeechLog). Waits are on that log or on the processes;
their deadlines are for a failure only. Any test, of a native program or of a page in a browser,
can use it: start the program with start(), wait until Orca speaks what has the focus, then send
keys with keys() and type() and wait for what is to be spoken.

Needs Debian's orca, speech-dispatcher, at-spi2-core, openbox, xvfb, xdotool, x11-utils, dbus and
python3-selenium (which tests/web/web_session.py, whose wait it shares, imports), and is run with
Debian's own python3.
"""

import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'web'))
from web_session import wait_until  # noqa: E402  (the page tests' own wait, deadline for failure only)
SESSION_BUS_CONFIG = HERE.parent / 'window' / 'session_bus.conf'
BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'
MARKER = 'ZOLVANI_SCREEN_READER_SESSION'

# speech-dispatcher with only its dummy output module, which makes no sound; libao's null driver
# for anything that would still play.
SPEECHD_CONF = '''AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
'''


class SpeechLog:
    """The utterances that Orca's debug log records ("SPEECH OUTPUT: '...'"), in the order spoken.
    Orca writes the log a line at a time (run_orca.py), so each utterance can be waited for."""

    # The text, then the voice it is spoken in: "SPEECH OUTPUT: '212' {'established': False}".
    _LINE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(\{.*\})?$")
    # What a failed wait shows of the log after its mark: the events that Orca heard, what it made
    # of them, and what it spoke. Why something was not spoken is found there.
    _TOLD = re.compile(r'EVENT MANAGER: \S+ for |Ignoring|Skipping|WEB: |SPEECH OUTPUT: ')
    _TOLD_LINES = 150

    def __init__(self, path):
        self.path = path
        self._file = None
        self._partial = ''
        self._utterances = []

    def close(self):
        if self._file:
            self._file.close()

    def _read(self):
        if self._file is None:
            if not self.path.exists():
                return
            self._file = open(self.path, encoding='utf-8', errors='replace')
        text = self._partial + self._file.read()
        lines = text.split('\n')
        self._partial = lines.pop()
        for line in lines:
            found = self._LINE.search(line)
            if found:
                self._utterances.append(found.group(1))

    def utterances(self, since=0):
        """What Orca has spoken so far, from the mark `since` on."""
        self._read()
        return self._utterances[since:]

    def mark(self):
        """A mark for what is spoken from now on."""
        return len(self.utterances())

    def wait_for(self, matches, since, timeout=30, what=None):
        """Waits until an utterance after the mark `since` satisfies `matches`; gives that
        utterance's own mark (its index)."""
        def found():
            for index, utterance in enumerate(self.utterances(since), since):
                if matches(utterance):
                    return index + 1
            return None
        try:
            return wait_until(found, timeout, what or 'Orca speaking it') - 1
        except TimeoutError as error:
            raise TimeoutError('%s; it spoke %r\n%s' % (error, self._utterances[since:], self._told(since))) from None

    def _told(self, since):
        """The log's lines of events and speech from the utterance before the mark `since` on, read
        from the log again: only a failure needs them."""
        lines = self.path.read_text(encoding='utf-8', errors='replace').split('\n')
        speech = [index for index, line in enumerate(lines) if self._LINE.search(line)]
        start = speech[since - 1] if since > 0 else 0
        told = [line for line in lines[start:] if self._TOLD.search(line)]
        shown = told[-self._TOLD_LINES:]
        return "Orca's log from the utterance before the mark%s:\n%s" % (
            ', its last %d lines of events and speech' % len(shown) if len(shown) < len(told) else '',
            '\n'.join(shown))

    def wait_for_text(self, text, since, timeout=30):
        """Waits until an utterance after the mark `since` contains `text`; gives its index."""
        return self.wait_for(lambda utterance: text in utterance, since, timeout, 'Orca speaking %r' % text)


class OrcaSession:
    """The session, with Orca listening unless `orca` is false."""

    def __init__(self, startup_timeout=60, orca=True):
        self._timeout = startup_timeout
        self._processes = []
        self._folder = pathlib.Path(tempfile.mkdtemp(prefix='zolvani-orca-'))
        home = self._folder / 'home'
        runtime = self._folder / 'runtime'
        home.mkdir()
        runtime.mkdir(mode=0o700)
        (home / '.libao').write_text('default_driver=null\n')
        self.env = {
            'PATH': os.environ.get('PATH', '/usr/bin:/bin'),
            'HOME': str(home),
            'XDG_RUNTIME_DIR': str(runtime),
            'XDG_CONFIG_HOME': str(home / '.config'),
            'XDG_DATA_HOME': str(home / '.local' / 'share'),
            'XDG_CACHE_HOME': str(home / '.cache'),
            'GSETTINGS_BACKEND': 'memory',
            'LANG': 'en_US.UTF-8',
            MARKER: str(self._folder),
        }
        self.speech = SpeechLog(self._folder / 'orca-debug.log')
        # A test that its runner ends with SIGTERM still ends the session's processes on its way out.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        try:
            self._start_display()
            self._start_buses()
            if orca:
                self._start_speech()
                self._start_orca()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def start(self, argv, env=None, **popen):
        """Starts a program in the session, in a process group of its own that close() ends."""
        process = subprocess.Popen(argv, env=dict(self.env, **(env or {})), start_new_session=True,
                                   stdin=subprocess.DEVNULL, **popen)
        self._processes.append(process)
        return process

    def stop(self, process, timeout=10):
        """Ends a program started with start(), and the rest of its process group."""
        _end_group(process, timeout)
        self._processes.remove(process)

    def keys(self, *keys):
        """Real X key events, which both the program with the focus and Orca receive."""
        self._xdotool('key', *keys)

    def type(self, text):
        self._xdotool('type', text)

    def _xdotool(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=True, timeout=self._timeout)

    def _start_display(self, attempts=3):
        # On a busy machine a display server that starts at the same moment can take the number
        # that this one was given, and openbox then finds no display: it ends at once. Another
        # server then picks another number.
        for _ in range(attempts):
            server = self._start_server()
            openbox = self.start(['openbox', '--sm-disable'], stderr=subprocess.DEVNULL)
            wait_until(lambda: openbox.poll() is not None or self._window_manager_running(),
                       self._timeout, 'openbox managing the display')
            if openbox.poll() is None:
                return
            self.stop(openbox)
            self.stop(server)
        raise RuntimeError('openbox found no display in %d tries' % attempts)

    def _start_server(self):
        """Xvfb on a display number that it picks itself. -noreset: where another server removes
        this one's socket file, a server that resets when its last client leaves would turn every
        later program away."""
        read, write = os.pipe()
        try:
            server = self.start(['Xvfb', '-displayfd', str(write), '-screen', '0', '1024x768x24', '-nolisten', 'tcp',
                                 '-noreset'], pass_fds=[write], stderr=subprocess.DEVNULL)
            os.close(write)
            write = None
            with os.fdopen(read) as displayfd:
                read = None
                number = displayfd.readline().strip()
        finally:
            for fd in (read, write):
                if fd is not None:
                    os.close(fd)
        if not number:
            raise RuntimeError('Xvfb gave no display')
        self.env['DISPLAY'] = ':' + number
        return server

    def _window_manager_running(self):
        answer = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], env=self.env,
                                capture_output=True, text=True)
        return 'window id #' in answer.stdout

    def _start_buses(self):
        bus = self.start(['dbus-daemon', '--nofork', '--config-file', str(SESSION_BUS_CONFIG),
                          '--address', 'unix:dir=' + self.env['XDG_RUNTIME_DIR'], '--print-address'],
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError('dbus-daemon gave no address')
        self.env['DBUS_SESSION_BUS_ADDRESS'] = address
        self.start([BUS_LAUNCHER, '--launch-immediately'], stderr=subprocess.DEVNULL)
        subprocess.run(['gdbus', 'wait', '--session', '--timeout', str(self._timeout), 'org.a11y.Bus'],
                       env=self.env, check=True, timeout=self._timeout + 5)

    def _start_speech(self):
        config = self._folder / 'speech-dispatcher'
        config.mkdir()
        (config / 'speechd.conf').write_text(SPEECHD_CONF)
        socket = self._folder / 'speechd.sock'
        self.start(['speech-dispatcher', '--run-single', '--timeout', '0', '--communication-method', 'unix_socket',
                    '--socket-path', str(socket), '--config-dir', str(config), '--log-dir', str(self._folder)],
                   stderr=subprocess.DEVNULL)
        wait_until(socket.exists, self._timeout, "speech-dispatcher's socket")
        self.env['SPEECHD_ADDRESS'] = 'unix_socket:' + str(socket)
        # Nothing may start a shared speech-dispatcher instead.
        self.env['SPEECHD_CMD'] = '/bin/false'

    def _start_orca(self):
        with (self._folder / 'orca-output.txt').open('w') as output:
            self.start(['/usr/bin/python3', str(HERE / 'run_orca.py'), '--debug-file', str(self.speech.path)],
                       stdout=output, stderr=subprocess.STDOUT)
        self.speech.wait_for_text('Screen reader on.', 0, self._timeout)

    def close(self):
        """Ends every process of the session, and removes its folder."""
        for process in reversed(self._processes):
            _end_group(process, 10)
        self._processes = []
        for pid in _marked_processes(str(self._folder)):
            _end_pid(pid)
        self.speech.close()
        shutil.rmtree(self._folder, ignore_errors=True)


def _end_group(process, timeout):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout)
            break
        except subprocess.TimeoutExpired:
            continue
    for stream in (process.stdout, process.stderr):
        if stream:
            stream.close()


def _marked_processes(marker):
    """This user's processes whose environment carries the session's marker."""
    wanted = ('%s=%s' % (MARKER, marker)).encode()
    found = []
    for entry in pathlib.Path('/proc').iterdir():
        if not entry.name.isdigit() or int(entry.name) == os.getpid():
            continue
        try:
            if entry.stat().st_uid == os.getuid() and wanted in (entry / 'environ').read_bytes().split(b'\0'):
                found.append(int(entry.name))
        except OSError:
            pass
    return found


def _end_pid(pid):
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
