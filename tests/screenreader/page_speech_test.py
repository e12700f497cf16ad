"""What Orca, Debian 12's screen reader, says about the page in Chromium and in Firefox ESR: after
Enter, the values written or the failure tip, once.

One Orca session (orca_session.py) serves every case. Each case opens the page, served from the
built site, in a browser of its own, shown on the session's display (not headless) and in the
case's language, and waits until Orca has spoken the focused Celsius box before it types real keys.
Keys typed before the page's module has loaded wait for it (web/shell.js), so that is all a case
waits for.

Usage: page_speech_test.py --engine chromium|gecko SITE [unittest arguments]
"""

import argparse
import itertools
import json
import pathlib
import subprocess
import sys
import unittest

import orca_session
from page_test import NOT_A_NUMBER
from web_session import CHROMIUM, CHROMIUM_QUIET_FLAGS, FIREFOX, StaticServer

SITE = None
session = None
server = None
profiles = itertools.count()


# Each engine's command that opens `url` in a browser with its profile in `profile` and the page's
# language `language`. Neither is told to turn its accessibility on: both do so by themselves, as
# for a user, since Orca runs on the session's accessibility bus.

def chromium(profile, language, url):
    return [CHROMIUM, *CHROMIUM_QUIET_FLAGS, '--password-store=basic', '--user-data-dir=' + str(profile),
            '--accept-lang=' + language, url]


# No first-run tab or question that would take the focus from the page, and no New Tab page
# loaded in the background: Orca announces that load when it ends, over whatever it was saying.
FIREFOX_QUIET_PREFERENCES = {
    'browser.shell.checkDefaultBrowser': False,
    'browser.aboutwelcome.enabled': False,
    'browser.newtab.preload': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'toolkit.telemetry.reportingpolicy.firstRun': False,
}


def firefox(profile, language, url):
    preferences = {**FIREFOX_QUIET_PREFERENCES, 'intl.accept_languages': language}
    (profile / 'user.js').write_text(''.join('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value))
                                             for name, value in preferences.items()))
    return [FIREFOX, '--no-remote', '--profile', str(profile), url]


ENGINES = {'chromium': chromium, 'gecko': firefox}
engine = None


def setUpModule():
    global session, server
    server = StaticServer(SITE)
    try:
        session = orca_session.OrcaSession()
    except BaseException:
        server.stop()
        raise


def tearDownModule():
    session.close()
    server.stop()


class PageSpeech(unittest.TestCase):
    def setUp(self):
        self.browser = None

    def tearDown(self):
        self.close()

    def close(self):
        if self.browser:
            session.stop(self.browser)
            self.browser = None

    def open(self, language):
        """The page in a browser of its own, the one before it closed, once Orca has spoken its
        focused Celsius box."""
        self.close()
        profile = pathlib.Path(session.env['HOME']) / ('profile-%d' % next(profiles))
        profile.mkdir()
        mark = session.speech.mark()
        self.browser = session.start(engine(profile, language, server.url),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session.speech.wait_for_text('Celsius entry', mark, timeout=120)

    def test_enter_is_heard_once(self):
        cases = [
            ('conversion', 'en-US', '100', '212 Fahrenheit, 373.15 Kelvin'),
            ('failure', 'en-US', 'abc', NOT_A_NUMBER),
            ('decimal comma', 'de-DE', '36,6', '97,88 Fahrenheit, 309,75 Kelvin'),
        ]
        for name, language, typed, heard in cases:
            with self.subTest(name):
                self.open(language)
                session.type(typed)
                after_enter = session.speech.mark()
                session.keys('Return')
                session.speech.wait_for_text(heard, after_enter)
                # What one Enter makes Orca say is all said before it speaks the Tab's new focus.
                after_tab = session.speech.mark()
                session.keys('Tab')
                session.speech.wait_for_text('Fahrenheit entry', after_tab)
                spoken = session.speech.utterances(after_enter)
                self.assertEqual(sum(heard in utterance for utterance in spoken), 1, spoken)


if __name__ == '__main__':
    arguments = argparse.ArgumentParser()
    arguments.add_argument('--engine', choices=ENGINES, required=True)
    arguments.add_argument('site')
    known, rest = arguments.parse_known_args()
    engine = ENGINES[known.engine]
    SITE = known.site
    unittest.main(argv=[sys.argv[0]] + rest)
