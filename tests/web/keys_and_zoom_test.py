#!/usr/bin/python3
"""Keys typed before the converter is ready take effect in the order typed, and a pinch leaves the
page where the user zooms while the phone's keyboard still brings the box into view.

Usage: keys_and_zoom_test.py [--engine chromium|webkit|gecko] SITE [CLASS ...], as page_test.py.
"""

import collections
import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import ChromiumPageTest, EmulatedScreens, PageTest, Screen  # noqa: E402
from web_session import StaticServer, wait_until  # noqa: E402

MODULE = '/zolvani.wasm'
IS_READY = "return performance.getEntriesByName('zolvani-ready').length > 0"

EarlyKeys = collections.namedtuple('EarlyKeys', 'name box keys waiting converted')

# Keys typed into `box` while the module is held back: the boxes as they show `waiting` meanwhile,
# and `converted` once the module has come and handled every key.
EARLY_KEYS = [
    EarlyKeys('EnterThenADigit', 'TxtCels', '100' + Keys.ENTER + '5',
              {'TxtCels': '100', 'TxtFahr': '', 'TxtKel': ''},
              {'TxtCels': '1005', 'TxtFahr': '212', 'TxtKel': '373.15'}),
    EarlyKeys('KelvinRewritesItsBoxBeforeTheDigit', 'TxtKel', '300.0' + Keys.ENTER + '5',
              {'TxtCels': '', 'TxtFahr': '', 'TxtKel': '300.0'},
              {'TxtCels': '26.85', 'TxtFahr': '80.33', 'TxtKel': '3005'}),
    EarlyKeys('RetypedAndEnteredAgain', 'TxtCels',
              '100' + Keys.ENTER + Keys.BACKSPACE * 3 + '37' + Keys.ENTER,
              {'TxtCels': '100', 'TxtFahr': '', 'TxtKel': ''},
              {'TxtCels': '37', 'TxtFahr': '98.6', 'TxtKel': '310.15'}),
]


class KeysBeforeTheModule(PageTest):
    """The page served with its module held back until the keys have been typed: Enter converts the
    text that its box held, and the keys after it reach the box after that conversion. Each case
    has a server of its own, so that neither the browser's cache nor a service worker answers for
    the module."""

    def setUp(self):
        pass  # each case opens the page from its own server

    def test_keys_typed_before_the_module_is_ready_take_effect_in_order(self):
        for case in EARLY_KEYS:
            with self.subTest(case.name):
                self.server = StaticServer(page_test.SITE)
                try:
                    self.server.hold(MODULE)
                    self.browser.open(self.server.url)
                    wait_until(lambda: self.server.holding(MODULE), what='the request for the module')
                    self.type_into(case.box, case.keys)
                    self.assertFalse(self.browser.run(IS_READY))
                    self.assertEqual({name: self.box_texts()[name] for name in case.waiting}, case.waiting)
                    self.server.release(MODULE)
                    self.browser.wait_until_ready()
                    self.assertEqual({name: self.box_texts()[name] for name in case.converted}, case.converted)
                    self.assert_no_fault_reported()
                finally:
                    self.server.stop()


# The part of the page that the screen shows, in the page's coordinates, and the page's zoom.
READ_VIEW = """
const view = window.visualViewport;
return {left: view.pageLeft, top: view.pageTop, right: view.pageLeft + view.width,
        bottom: view.pageTop + view.height, scale: view.scale};
"""

# The middle of an element, in the page's coordinates and in the layout viewport's.
MIDDLE = """
const place = document.getElementById(arguments[0]).getBoundingClientRect();
const x = place.left + place.width / 2, y = place.top + place.height / 2;
return {pageX: x + scrollX, pageY: y + scrollY, x: x, y: y};
"""

FRAME_DRAWN = 'return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));'

# A small phone, on which the page is more than a screen tall.
PHONE = Screen('SmallPhone', 360, 480, 2, True, True)
KEYBOARD_HEIGHT = 200


class PinchAndKeyboard(EmulatedScreens, ChromiumPageTest):
    """A phone, emulated: a pinch zooms where the user pinches, even with a box far off holding the
    focus; the keyboard, coming up over a zoomed-in page, still brings the box into view."""

    def setUp(self):
        self.open_on(PHONE)

    def view(self):
        return self.browser.run(READ_VIEW)

    def shows(self, point):
        view = self.view()
        return view['left'] <= point['pageX'] <= view['right'] and view['top'] <= point['pageY'] <= view['bottom']

    def pinch_at(self, name, scale):
        """Pinches the screen open over the middle of the element, and waits until the page has
        taken the zoom; gives that point."""
        point = self.browser.run(MIDDLE, name)
        self.browser.cdp('Input.synthesizePinchGesture',
                         {'x': point['x'], 'y': point['y'], 'scaleFactor': scale, 'gestureSourceType': 'mouse'})
        self.browser.wait_for('return visualViewport.scale > %f' % (scale - 0.05), what='the zoom')
        self.browser.run(FRAME_DRAWN)
        return point

    def test_a_pinch_zooms_where_it_pinches_and_never_scrolls_back_to_the_focus(self):
        # Celsius has the focus; the user reads the Volume frame, at the page's end, and zooms in on it.
        self.assertEqual(self.active_name(), 'TxtCels')
        self.browser.run("document.getElementById('Frame4').scrollIntoView({block: 'end'})")
        self.browser.run(FRAME_DRAWN)
        self.assertFalse(self.shows(self.browser.run(MIDDLE, 'TxtCels')))
        point = self.pinch_at('txtliter', 2)
        self.assertTrue(self.shows(point), 'the pinch left %s for %s' % (point, self.view()))
        self.assertEqual(self.active_name(), 'TxtCels')

    def test_the_keyboard_over_a_zoomed_in_page_brings_the_box_into_view(self):
        self.pinch_at('Frame1', 2)
        self.browser.run("document.getElementById('txtmillit').focus({preventScroll: true})")
        self.assertFalse(self.shows(self.browser.run(MIDDLE, 'txtmillit')))
        self.browser.cdp('Emulation.setDeviceMetricsOverride',
                         {'width': PHONE.width, 'height': PHONE.height - KEYBOARD_HEIGHT,
                          'deviceScaleFactor': PHONE.scale, 'mobile': True})
        self.browser.wait_for('return innerHeight < %d' % PHONE.height, what='the keyboard')
        self.browser.run(FRAME_DRAWN)
        self.assertAlmostEqual(self.view()['scale'], 2, delta=0.01)
        self.assertTrue(self.shows(self.browser.run(MIDDLE, 'txtmillit')), self.view())


if __name__ == '__main__':
    page_test.main(sys.modules[__name__])
