"""The page's folder served on 127.0.0.1, and the three browser engines that the page's tests drive.

- Chromium: headless, through chromium-driver (Debian's chromium, chromium-driver).
- WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver (Debian's webkit2gtk-driver), on a
  virtual display of its own (Xvfb), since it has no headless mode.
- Gecko: headless Firefox ESR (Debian's firefox-esr), through puppeteer-core over WebDriver BiDi,
  in Node (gecko_bridge.js): Debian has no geckodriver.

Each offers what the page's tests do in any engine (class Browser); Chromium also gives its
selenium driver and the DevTools protocol. Shared by the page's tests (tests/web/page_test.py),
its benchmark (bench/web/run-web-bench) and scripts/screenshot-page. Run with Debian's own python3,
which has python3-selenium.
"""

import collections
import fcntl
import functools
import http
import http.server
import json
import os
import pathlib
import queue
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import warnings

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'
WEBKITDRIVER = '/usr/bin/WebKitWebDriver'
FIREFOX = '/usr/bin/firefox-esr'

# Quiet on the network: without the background services' flags Chromium keeps trying to reach its
# own servers, which a machine without a network refuses. Also for a Chromium shown on a display.
CHROMIUM_QUIET_FLAGS = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
]
CHROMIUM_FLAGS = ['--headless=new'] + CHROMIUM_QUIET_FLAGS


def wait_until(condition, timeout=10.0, what='the page'):
    """Asks `condition` again and again until it gives a true value; gives that value. The timeout
    is for a failure only: it raises TimeoutError once `condition` has stayed false that long."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError('%s: still not so after %.0f s' % (what, timeout))
        time.sleep(0.02)


Request = collections.namedtuple('Request', 'method path file referrer status')
Request.__doc__ = """One request that the server answered: `file` is the folder's file that it served (None where
it served none), `referrer` the path of the address that asked for it (None where the browser named
none): the page for the page's own requests, `/service-worker.js` for its service worker's."""

# Where browsers report what breaks the page's Content-Security-Policy; no file of the page has this name.
CSP_REPORTS = '/.csp-reports'

_POLICY = re.compile(rb'<meta http-equiv="Content-Security-Policy" content="([^"]*)"')


class _Handler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as any web server keeps them.
    protocol_version = 'HTTP/1.1'

    def log_message(self, format, *args):
        pass

    def served_file(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / 'index.html'
        return path if path.is_file() else None

    def log_request(self, code='-', size='-'):
        file = self.served_file() if self.command in ('GET', 'HEAD') and code == 200 else None
        referrer = self.headers.get('Referer')
        self.server.log(Request(self.command, urllib.parse.urlsplit(self.path).path,
                                file and file.relative_to(self.directory).as_posix(),
                                referrer and urllib.parse.urlsplit(referrer).path, int(code)))

    def end_headers(self):
        # A page's own policy again, reported to the server rather than enforced: every engine
        # reports a violation, also one that prints nothing on its console.
        if self.command == 'GET' and self.path.split('?')[0].endswith(('/', '.html')):
            file = self.served_file()
            policy = file and _POLICY.search(file.read_bytes())
            if policy:
                self.send_header('Content-Security-Policy-Report-Only',
                                 policy.group(1).decode() + '; report-uri ' + CSP_REPORTS)
        super().end_headers()

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        self.server.wait_while_held(path)
        location = self.server.redirect_of(path)
        if location is None:
            super().do_GET()
            return
        self.send_response(http.HTTPStatus.PERMANENT_REDIRECT)
        self.send_header('Location', location)
        self.send_header('Content-Length', '0')
        self.end_headers()

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get('Content-Length', 0)))
        if self.path != CSP_REPORTS:
            self.send_error(http.HTTPStatus.NOT_FOUND)
            return
        self.server.report(json.loads(body))
        self.send_response(http.HTTPStatus.NO_CONTENT)
        self.end_headers()


class _Server(http.server.ThreadingHTTPServer):
    """Remembers its open connections, so that it can close them when it stops; waits for their
    threads when it closes (which, as daemons, keep no test from ending where it was not stopped)."""

    daemon_threads = True
    block_on_close = True

    def __init__(self, address, handler):
        self._lock = threading.Lock()
        self._connections = set()
        self._requests = []
        self._reports = []
        self._redirects = {}
        self._held = {}
        self._holding = collections.Counter()
        super().__init__(address, handler)

    def process_request(self, request, client_address):
        with self._lock:
            self._connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self._lock:
            self._connections.discard(request)
        super().shutdown_request(request)

    def close_connections(self):
        with self._lock:
            for connection in self._connections:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    def handle_error(self, request, client_address):
        # A browser that drops a connection, or one closed by stop(), is no fault of the server's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    def log(self, request):
        with self._lock:
            self._requests.append(request)

    def redirect(self, path, location):
        with self._lock:
            self._redirects[path] = location

    def redirect_of(self, path):
        with self._lock:
            return self._redirects.get(path)

    def hold(self, path):
        with self._lock:
            self._held.setdefault(path, threading.Event())

    def release(self, path=None):
        """Releases the held requests of `path`, or of every path."""
        with self._lock:
            paths = [path] if path else list(self._held)
            released = [self._held.pop(name) for name in paths if name in self._held]
        for event in released:
            event.set()

    def wait_while_held(self, path):
        with self._lock:
            held = self._held.get(path)
            if held is None:
                return
            self._holding[path] += 1
        held.wait()
        with self._lock:
            self._holding[path] -= 1

    def holding(self, path):
        with self._lock:
            return self._holding[path]

    def report(self, report):
        with self._lock:
            self._reports.append(report)

    def requests(self):
        with self._lock:
            return list(self._requests)

    def take_reports(self):
        with self._lock:
            reports, self._reports = self._reports, []
            return reports


class StaticServer:
    """A folder served over HTTP on 127.0.0.1, on a free port that the system picks.

    It logs every request it answers, and sends each page's own Content-Security-Policy again as a
    report-only policy whose reports come back to it.
    """

    def __init__(self, folder):
        handler = functools.partial(_Handler, directory=str(folder))
        self._server = _Server(('127.0.0.1', 0), handler)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = 'http://127.0.0.1:%d/' % self._server.server_address[1]

    def requests(self):
        """Every request answered so far, in order (`Request`)."""
        return self._server.requests()

    def redirect(self, path, location):
        """From now on answers a GET of `path` with a permanent redirect (308) to `location`, as hosts
        do that serve a folder's index.html only by the folder's own address."""
        self._server.redirect(path, location)

    def hold(self, path):
        """From now on answers a GET of `path` only once release(path) is called, as a slow network
        delivers a large file late."""
        self._server.hold(path)

    def holding(self, path):
        """How many GETs of `path` are waiting to be released."""
        return self._server.holding(path)

    def release(self, path):
        """Answers the GETs of `path` that are held, and from now on answers them at once."""
        self._server.release(path)

    def take_csp_reports(self):
        """The policy violations reported since the last call: each report's "csp-report" object."""
        return [report.get('csp-report', report) for report in self._server.take_reports()]

    def stop(self):
        """Closes the port and every connection open on it: from here on the page's address is as
        good as offline, also for a browser that keeps a connection open."""
        if self._thread is not None:
            self._server.shutdown()
            self._server.close_connections()
            # A held request ends on its closed connection, unanswered.
            self._server.release()
            self._server.server_close()
            self._thread.join()
            self._thread = None


class Browser:
    """A browser with one page open, as the page's tests drive it in every engine: scripts run in
    the page, and real clicks and key presses.

    language: the page's language (navigator.language), e.g. 'de-DE', from which it takes its
    decimal separator. width, height: the size of its window in CSS pixels, all of which WebKit
    and Firefox give the page (headless Chromium keeps some of the height for itself).
    """

    engine = None
    # Whether its sessions are private windows, whose service workers share no cache with the page.
    private = False

    def open(self, url):
        """Goes to `url` and waits for its load event."""
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def url(self):
        raise NotImplementedError

    def run(self, script, *args):
        """Runs `script`, a function's body (`return ...`, `arguments[0]`), in the page; gives what it
        returns as JSON gives it, and what a returned promise resolves to."""
        raise NotImplementedError

    def run_on_every_page(self, source):
        """Runs `source` in every page that opens from now on, before the page's own scripts."""
        raise NotImplementedError

    def resize(self, width, height):
        """Gives the page width x height CSS pixels, scrollbars included, as a window of that size
        would; once this returns, the page has its new size."""
        raise NotImplementedError

    def click_at(self, x, y):
        """A click of the mouse's left button at (x, y), CSS pixels from the viewport's top left."""
        raise NotImplementedError

    def send_keys(self, keys, shift=False):
        """Presses `keys` in order, into whatever has the focus: text, with selenium's `Keys` for
        named keys (Keys.ENTER, Keys.TAB, ...); with Shift held down throughout where asked."""
        raise NotImplementedError

    def errors(self):
        """The console's errors and the page's uncaught exceptions since the last call."""
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError

    def wait_for(self, script, timeout=10.0, what='the page'):
        """Runs `script` until it gives a true value; gives that value."""
        return wait_until(lambda: self.run(script), timeout, '%s (%s)' % (what, script))

    def wait_until_ready(self, timeout=10.0):
        """Waits until the page's module has loaded, so that Enter converts."""
        self.wait_for("return performance.getEntriesByName('zolvani-ready').length > 0", timeout,
                      'the module')


class _SeleniumBrowser(Browser):
    """An engine driven through its WebDriver server with selenium (self.driver)."""

    driver = None

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def url(self):
        return self.driver.current_url

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click_at(self, x, y):
        # Selenium glides the pointer to its place over 250 ms unless told otherwise; the click is
        # the same without the glide.
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def send_keys(self, keys, shift=False):
        actions = ActionChains(self.driver)
        if shift:
            actions.key_down(Keys.SHIFT)
        actions.send_keys(keys)
        if shift:
            actions.key_up(Keys.SHIFT)
        actions.perform()


class Chromium(_SeleniumBrowser):
    """A headless Chromium with a profile of its own, removed when it quits."""

    engine = 'chromium'

    def __init__(self, language='en-US', width=800, height=600, extra_flags=()):
        self._profile = tempfile.mkdtemp(prefix='zolvani-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in CHROMIUM_FLAGS + ['--user-data-dir=' + self._profile, '--accept-lang=' + language,
                                      '--window-size=%d,%d' % (width, height)] + list(extra_flags):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self._profile, ignore_errors=True)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def resize(self, width, height):
        # Headless Chromium's window keeps some of its height for itself: the page's size is set
        # as a desktop screen's, at one device pixel to the CSS pixel.
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})

    def run_on_every_page(self, source):
        self.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': source})

    def errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']


# WebKit prints no console message for an automation session, and this driver can neither run a
# script before the page's own nor pass on log entries. So the page records its own errors, from
# the moment it is open: uncaught exceptions, refused promises, console.error.
RECORD_ERRORS = """
if (!window.zolvaniErrors) {
  window.zolvaniErrors = [];
  window.addEventListener('error', (event) => window.zolvaniErrors.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) => window.zolvaniErrors.push(String(event.reason)));
  const consoleError = console.error;
  console.error = (...parts) => { window.zolvaniErrors.push(parts.join(' ')); consoleError.apply(console, parts); };
}
"""


def _posix_locale(language):
    """The locale whose language WebKit reports as `language`: 'de-DE' is de_DE.UTF-8, 'C' is C.UTF-8."""
    return language.replace('-', '_') + '.UTF-8'


class _VirtualDisplay:
    """Xvfb on a display number that it picks itself (-displayfd): free of races with other
    displays on the machine."""

    def __init__(self, width=1280, height=1024):
        reading, writing = os.pipe()
        self._process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(writing), '-screen', '0', '%dx%dx24' % (width, height), '-nolisten', 'tcp'],
            pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writing)
        with os.fdopen(reading) as numbers:
            number = numbers.readline().strip()
        if not number:
            self._process.kill()
            raise RuntimeError('Xvfb did not start')
        self.name = ':' + number

    def stop(self):
        self._process.terminate()
        self._process.wait()


class WebKit(_SeleniumBrowser):
    """WebKitGTK's MiniBrowser on a virtual display of its own, through WebKitWebDriver.

    It takes the page's language from the locale that it starts in (LANG, LC_ALL), one of
    locales-all's. Each session is private: no cache, storage or service worker outlives it.
    gtk_settings: GTK's settings for its window (settings.ini's [Settings]), such as
    {'gtk-overlay-scrolling': 'false'} for scrollbars that take room.
    """

    engine = 'webkit'
    private = True

    def __init__(self, language='en-US', width=800, height=600, gtk_settings=None):
        self._display = _VirtualDisplay()
        self._settings = tempfile.mkdtemp(prefix='zolvani-webkit-')
        # MiniBrowser's toolbar would keep its window 447 pixels wide at least: its buttons and
        # address field may shrink, so that the page can have a phone's width.
        (pathlib.Path(self._settings) / 'gtk-3.0').mkdir()
        (pathlib.Path(self._settings) / 'gtk-3.0' / 'gtk.css').write_text(
            'button, entry { min-width: 0; padding-left: 0; padding-right: 0; }\n')
        (pathlib.Path(self._settings) / 'gtk-3.0' / 'settings.ini').write_text(
            '[Settings]\n' + ''.join('%s = %s\n' % setting for setting in (gtk_settings or {}).items()))
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith('LC_') and name not in ('LANG', 'LANGUAGE')}
        locale = _posix_locale(language)
        environment.update(DISPLAY=self._display.name, LANG=locale, LC_ALL=locale, XDG_CONFIG_HOME=self._settings)
        self._service = WebKitService(WEBKITDRIVER, env=environment)
        try:
            self._service.start()
            # Browser arguments replace the driver's own --automation: it is passed again with them.
            options = WebKitOptions()
            options.add_argument('--automation')
            with warnings.catch_warnings():
                # Selenium's own capabilities for WebKitGTK still name the platform the old way.
                warnings.simplefilter('ignore', DeprecationWarning)
                self.driver = webdriver.Remote(command_executor=self._service.service_url, options=options)
            self.resize(width, height)
        except BaseException:
            self._stop()
            raise
        self._every_page = [RECORD_ERRORS]

    def resize(self, width, height):
        # The window's toolbar takes its share of the size asked for, and may take another share
        # at another size: the window grows by what the page lacks, twice at most.
        inner = self.driver.execute_script('return [innerWidth, innerHeight]')
        for _ in range(2):
            if inner == [width, height]:
                return
            outer = self.driver.get_window_size()
            inner = self._resize_window(outer['width'] + width - inner[0], outer['height'] + height - inner[1])
        if inner != [width, height]:
            raise RuntimeError('WebKit gives the page %d x %d pixels, not %d x %d' % (*inner, width, height))

    def _resize_window(self, width, height):
        """Gives the window this size, and gives the page's size once the page has taken its share:
        the driver answers as soon as the window has its size, and the page's size follows a moment
        later, with a resize event."""
        if self.driver.get_window_size() != {'width': width, 'height': height}:
            self.driver.execute_script(
                'window.zolvaniResized = false;'
                " addEventListener('resize', () => { window.zolvaniResized = true; }, {once: true});")
            self.driver.set_window_size(width, height)
            self.wait_for('return window.zolvaniResized', what='the page in its resized window')
        return self.driver.execute_script('return [innerWidth, innerHeight]')

    def _stop(self):
        self._service.stop()
        self._display.stop()
        shutil.rmtree(self._settings, ignore_errors=True)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self._stop()

    def open(self, url):
        super().open(url)
        self._prepare_page()

    def reload(self):
        super().reload()
        self._prepare_page()

    def run_on_every_page(self, source):
        self._every_page.append(source)
        self.run(source)

    def _prepare_page(self):
        for source in self._every_page:
            self.run(source)

    def errors(self):
        return self.run('const taken = window.zolvaniErrors || []; window.zolvaniErrors = [];'
                        ' return taken;')


# Selenium's named keys as the names that puppeteer knows them by.
_KEY_NAMES = {Keys.ENTER: 'Enter', Keys.RETURN: 'Enter', Keys.TAB: 'Tab', Keys.ESCAPE: 'Escape',
              Keys.BACKSPACE: 'Backspace', Keys.DELETE: 'Delete', Keys.HOME: 'Home', Keys.END: 'End',
              Keys.ARROW_LEFT: 'ArrowLeft', Keys.ARROW_RIGHT: 'ArrowRight', Keys.ARROW_UP: 'ArrowUp',
              Keys.ARROW_DOWN: 'ArrowDown', Keys.F6: 'F6'}


def _strokes(keys):
    """`keys` as runs of text and named keys: [['text', '100'], ['key', 'Enter']]."""
    strokes = []
    for key in keys:
        if key in _KEY_NAMES:
            strokes.append(['key', _KEY_NAMES[key]])
        elif '\ue000' <= key <= '\uf8ff':
            raise ValueError('no name for the key U+%04X' % ord(key))
        elif strokes and strokes[-1][0] == 'text':
            strokes[-1][1] += key
        else:
            strokes.append(['text', key])
    return strokes


def _ready_profile(folder, bridge, environment):
    """The ready profile in `folder` for this build of Firefox (its build ID, which a newer Firefox's
    profile would not start an older one on), made first where it is missing. Tests that run at the
    same time make it once, under a lock."""
    build_id = re.search(r'^BuildID=(\w+)$', (pathlib.Path(FIREFOX).resolve().parent / 'application.ini').read_text(),
                         re.MULTILINE).group(1)
    ready = folder / build_id
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / 'lock', 'w') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not ready.is_dir():
            making = pathlib.Path(tempfile.mkdtemp(prefix='making-', dir=folder))
            try:
                subprocess.run(bridge + ['--make-profile', str(making)], env=environment, check=True,
                               timeout=Gecko.START_TIMEOUT)
                making.rename(ready)
            finally:
                shutil.rmtree(making, ignore_errors=True)
    return str(ready)


class Gecko(Browser):
    """Headless Firefox ESR, driven by puppeteer-core over WebDriver BiDi in gecko_bridge.js.

    node_modules: the folder where npm installed puppeteer-core ($ZOLVANI_NODE_MODULES by default).
    preferences: Firefox's own, set as it starts, such as {'ui.primaryPointerCapabilities': 1} for a
    finger as the pointer.
    ready_profiles: where ready profiles are kept, one for each build of Firefox, made by the first
    test that needs one ($ZOLVANI_GECKO_PROFILES by default); each Firefox starts on a copy of one.
    Without it, each starts on a new profile.
    """

    engine = 'gecko'

    # Firefox takes 6 to 9 s to start on a two-core machine.
    START_TIMEOUT = 60
    TIMEOUT = 60

    def __init__(self, language='en-US', width=800, height=600, node_modules=None, preferences=None,
                 ready_profiles=None):
        node_modules = node_modules or os.environ.get('ZOLVANI_NODE_MODULES', '')
        if not os.path.isdir(os.path.join(node_modules, 'puppeteer-core')):
            raise RuntimeError('puppeteer-core is missing from "%s" (scripts/test installs it with npm)'
                               % node_modules)
        bridge = [shutil.which('node') or 'node', str(pathlib.Path(__file__).with_name('gecko_bridge.js')), FIREFOX]
        environment = dict(os.environ, NODE_PATH=node_modules)
        ready_profiles = ready_profiles or os.environ.get('ZOLVANI_GECKO_PROFILES')
        profile = [_ready_profile(pathlib.Path(ready_profiles), bridge, environment)] if ready_profiles else []
        self._process = subprocess.Popen(
            bridge + [language, str(width), str(height), json.dumps(preferences or {})] + profile,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment)
        self._answers = queue.Queue()
        threading.Thread(target=self._read_answers, daemon=True).start()
        self._last = 0
        started = self._answer(self.START_TIMEOUT)
        if not started.get('ready'):
            self._process.wait()
            raise RuntimeError('Firefox did not start: %s' % started.get('error'))

    def _read_answers(self):
        for line in self._process.stdout:
            self._answers.put(json.loads(line))
        self._answers.put({'ready': False, 'error': 'the bridge to Firefox has ended'})

    def _answer(self, timeout):
        try:
            return self._answers.get(timeout=timeout)
        except queue.Empty:
            raise TimeoutError('Firefox gave no answer in %d s' % timeout) from None

    def _request(self, what, *args):
        self._last += 1
        self._process.stdin.write(json.dumps({'id': self._last, 'do': what, 'args': args}) + '\n')
        self._process.stdin.flush()
        answer = self._answer(self.TIMEOUT)
        if answer.get('id') != self._last:
            raise RuntimeError('Firefox: %s' % answer.get('error', answer))
        if 'error' in answer:
            raise RuntimeError('Firefox, %s: %s' % (what, answer['error']))
        return answer['value']

    def open(self, url):
        self._request('open', url)

    def reload(self):
        self._request('reload')

    def url(self):
        return self._request('url')

    def run(self, script, *args):
        return self._request('run', script, args)

    def run_on_every_page(self, source):
        self._request('runOnEveryPage', source)

    def resize(self, width, height):
        self._request('resize', width, height)

    def click_at(self, x, y):
        self._request('click', x, y)

    def send_keys(self, keys, shift=False):
        self._request('keys', _strokes(keys), shift)

    def errors(self):
        return self._request('errors')

    def version(self):
        return self._request('version')

    def quit(self):
        try:
            self._request('quit')
        finally:
            self._process.stdin.close()
            try:
                self._process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()


BROWSERS = {browser.engine: browser for browser in (Chromium, WebKit, Gecko)}
