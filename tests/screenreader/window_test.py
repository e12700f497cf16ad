"""What Orca, Debian 12's screen reader, says about zolva101: after Enter, the values written or
the failure tip, once each Enter; after Tab, the next box's name and value, as before.

One Orca session (orca_session.py) serves every case; each case starts its own window, in its own
locale, and waits until Orca has spoken the focused Celsius box before it types.

Usage: window_test.py ZOLVA101 [unittest arguments]
"""

import sys
import unittest

import orca_session

ZOLVA101 = None
session = None


def setUpModule():
    global session
    session = orca_session.OrcaSession()


def tearDownModule():
    session.close()


class Window:
    """zolva101 in the session, in a locale, with Orca following it."""

    def __init__(self, locale):
        mark = session.speech.mark()
        self.process = session.start([ZOLVA101], env={'QT_QPA_PLATFORM': 'xcb', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
                                                      'LC_ALL': locale})
        session.speech.wait_for_text('Celsius text', mark)

    def close(self):
        session.stop(self.process)

    def enter(self, typed):
        """Types into the focused box and presses Enter; gives the mark of what follows."""
        if typed:
            session.type(typed)
        mark = session.speech.mark()
        session.keys('Return')
        return mark

    def tab(self):
        mark = session.speech.mark()
        session.keys('Tab')
        return mark


class WindowSpeech(unittest.TestCase):
    def setUp(self):
        self.window = None

    def tearDown(self):
        if self.window:
            self.window.close()

    def open(self, locale):
        self.window = Window(locale)
        return self.window

    def test_enter_is_heard_then_tab_speaks_the_next_box(self):
        cases = [
            ('dot', 'en_US.UTF-8', '100', '212 Fahrenheit, 373.15 Kelvin', '212'),
            ('comma', 'de_DE.UTF-8', '36,6', '97,88 Fahrenheit, 309,75 Kelvin', '97,88'),
        ]
        for name, locale, typed, sentence, fahrenheit in cases:
            with self.subTest(name):
                window = self.open(locale)
                after_enter = window.enter(typed)
                session.speech.wait_for_text('notification ' + sentence, after_enter)

                after_tab = window.tab()
                session.speech.wait_for_text('Fahrenheit text', after_tab)
                self.assertIn(fahrenheit, session.speech.utterances(after_tab))
                self.assertEqual(self.spoken_containing(sentence, after_enter), 1)
                window.close()
                self.window = None

    def test_failure_is_heard_once(self):
        window = self.open('en_US.UTF-8')
        tip = 'Not a number: type a number such as 12.5'
        after_enter = window.enter('abc')
        session.speech.wait_for_text('notification ' + tip, after_enter)
        # What one Enter makes Orca say is all said before it speaks the Tab's new focus.
        after_tab = window.tab()
        session.speech.wait_for_text('Fahrenheit text', after_tab)
        self.assertEqual(self.spoken_containing(tip, after_enter), 1)

    def test_each_enter_is_heard_even_the_same_result_again(self):
        window = self.open('en_US.UTF-8')
        first = window.enter('100')
        session.speech.wait_for_text('notification 212 Fahrenheit, 373.15 Kelvin', first)
        again = window.enter('')
        session.speech.wait_for_text('notification 212 Fahrenheit, 373.15 Kelvin', again)
        window.tab()
        after_tab = window.tab()
        session.speech.wait_for_text('Kelvin text', after_tab)
        other = window.enter('0')
        session.speech.wait_for_text('notification -273.15 Celsius, -459.67 Fahrenheit, 0 Kelvin', other)
        after = window.tab()
        session.speech.wait_for_text('Meters text', after)
        self.assertEqual(self.spoken_containing('212 Fahrenheit, 373.15 Kelvin', first), 2)

    def spoken_containing(self, text, since):
        return sum(text in utterance for utterance in session.speech.utterances(since))


if __name__ == '__main__':
    ZOLVA101 = sys.argv.pop(1)
    unittest.main()
