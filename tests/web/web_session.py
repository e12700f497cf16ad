"""The page's folder served on 127.0.0.1, and headless Chromium driving it through chromium-driver.

Shared by the page's tests (tests/web/page_test.py) and its benchmark (bench/web/run-web-bench).
Needs Debian's chromium, chromium-driver and python3-selenium, run with Debian's own python3.
"""

import functools
import http.server
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'

# Headless, and quiet on the network: without the background services' flags Chromium keeps
# trying to reach its own servers, which a machine without a network refuses.
CHROMIUM_FLAGS = [
    '--headless=new',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
]


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as any web server keeps them.
    protocol_version = 'HTTP/1.1'

    def log_message(self, format, *args):
        pass

    def log_request(self, code='-', size='-'):
        self.server.requested.append(self.path)


class StaticServer:
    """A folder served over HTTP on 127.0.0.1, on a free port that the system picks."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=str(folder))
        self._server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self._server.daemon_threads = True
        self._server.requested = []
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.url = 'http://127.0.0.1:%d/' % self._server.server_address[1]

    @property
    def requested(self):
        """The path of every request answered so far, in order."""
        return list(self._server.requested)

    def stop(self):
        """Closes the port: from here on the page's address is as good as offline."""
        if self._thread is not None:
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._thread = None


class Chromium:
    """A headless Chromium with a profile of its own, removed when it quits.

    language: the page's language (navigator.language), e.g. 'de-DE'.
    width, height: the window's size in CSS pixels.
    """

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

    def wait_for(self, script, timeout=10.0, what='the page'):
        """Runs `script` (a JavaScript expression's body, `return ...`) until it gives a true value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.driver.execute_script(script)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError('%s: still false after %.0f s: %s' % (what, timeout, script))
            time.sleep(0.02)

    def wait_until_ready(self, timeout=10.0):
        """Waits until the page's module has loaded, so that Enter converts."""
        self.wait_for("return performance.getEntriesByName('zolvani-ready').length > 0", timeout,
                      'the module')

    def browser_errors(self):
        """The console's errors since the last call (warnings and messages left out)."""
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']
