#!/usr/bin/python3
"""The page tests' server (web_session.StaticServer), over a small folder of its own: what it
logs, the policy reports it asks for and records, and that stopping it leaves nothing answering."""

import http.client
import json
import os
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_session import CSP_REPORTS, Request, StaticServer, wait_until  # noqa: E402

POLICY = "default-src 'none'; script-src 'self'"
PAGE = '<!DOCTYPE html>\n<meta http-equiv="Content-Security-Policy" content="%s">\n<title>t</title>\n' % POLICY


class StaticServerTest(unittest.TestCase):

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix='zolvani-server-'))
        (self.folder / 'index.html').write_text(PAGE)
        (self.folder / 'style.css').write_text('body {}\n')
        (self.folder / 'plain.html').write_text('<!DOCTYPE html>\n<title>no policy</title>\n')
        self.server = StaticServer(self.folder)
        self.port = int(self.server.url.rsplit(':', 1)[1].strip('/'))

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def connect(self):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        self.addCleanup(connection.close)
        return connection

    def get(self, connection, path, headers=None):
        connection.request('GET', path, headers=headers or {})
        response = connection.getresponse()
        response.read()
        return response

    def test_stopping_closes_the_connections_that_are_open(self):
        # A browser keeps its connection open: once stopped, the server must not answer on it, or
        # an offline test would pass without the service worker.
        connection = self.connect()
        self.assertEqual(self.get(connection, '/').status, 200)
        self.server.stop()
        with self.assertRaises((http.client.HTTPException, ConnectionError)):
            self.get(connection, '/')
        with self.assertRaises(ConnectionError):
            self.get(self.connect(), '/')

    def test_every_request_is_logged_with_the_file_served_and_who_asked(self):
        connection = self.connect()
        self.get(connection, '/')
        self.get(connection, '/style.css?v=2', {'Referer': self.server.url})
        self.get(connection, '/style.css', {'Referer': self.server.url + 'service-worker.js'})
        self.get(connection, '/missing.js', {'Referer': self.server.url})
        self.assertEqual(self.server.requests(), [
            Request('GET', '/', 'index.html', None, 200),
            Request('GET', '/style.css', 'style.css', '/', 200),
            Request('GET', '/style.css', 'style.css', '/service-worker.js', 200),
            Request('GET', '/missing.js', None, '/', 404),
        ])

    def test_a_page_gets_its_own_policy_again_reported_to_the_server(self):
        connection = self.connect()
        for path in ['/', '/index.html']:
            with self.subTest(path):
                self.assertEqual(self.get(connection, path).getheader('Content-Security-Policy-Report-Only'),
                                 POLICY + '; report-uri ' + CSP_REPORTS)
        for path in ['/style.css', '/plain.html']:
            with self.subTest(path):
                self.assertIsNone(self.get(connection, path).getheader('Content-Security-Policy-Report-Only'))

    def test_a_held_path_is_answered_once_released_and_others_meanwhile(self):
        self.server.hold('/style.css')
        held = self.connect()
        held.request('GET', '/style.css')
        wait_until(lambda: self.server.holding('/style.css') == 1, what='the held request')
        self.assertEqual(self.get(self.connect(), '/').status, 200)
        self.assertEqual([request.path for request in self.server.requests()], ['/'])
        self.server.release('/style.css')
        response = held.getresponse()
        self.assertEqual([response.status, response.read()], [200, b'body {}\n'])
        self.assertEqual(self.server.holding('/style.css'), 0)
        self.assertEqual(self.get(held, '/style.css').status, 200)

    def test_stopping_ends_a_held_request(self):
        self.server.hold('/style.css')
        held = self.connect()
        held.request('GET', '/style.css')
        wait_until(lambda: self.server.holding('/style.css') == 1, what='the held request')
        self.server.stop()
        with self.assertRaises((http.client.HTTPException, ConnectionError)):
            held.getresponse()

    def test_reports_are_recorded_until_taken(self):
        report = {'csp-report': {'violated-directive': 'script-src-elem', 'blocked-uri': 'inline'}}
        connection = self.connect()
        connection.request('POST', CSP_REPORTS, json.dumps(report), {'Content-Type': 'application/csp-report'})
        response = connection.getresponse()
        response.read()
        self.assertEqual(response.status, 204)
        self.assertEqual(self.server.take_csp_reports(), [report['csp-report']])
        self.assertEqual(self.server.take_csp_reports(), [])


if __name__ == '__main__':
    unittest.main()
