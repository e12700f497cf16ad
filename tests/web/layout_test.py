#!/usr/bin/python3
"""The window's two layouts in Chromium, WebKit and Firefox: which one a screen gets, by its pointer
and by the room that the page has beside a scrollbar, and where the failure tip shows on each.

Usage: layout_test.py [--engine chromium|webkit|gecko] SITE [CLASS ...], as page_test.py, whose
test server, browsers and tables these tests share.

A finger as the pointer: Chromium emulates touch through the DevTools protocol, Firefox takes it
from its preference ui.primaryPointerCapabilities; WebKitGTK offers no way to pretend a touch
screen, so TouchScreens does not run there. Scrollbars that take room: Chromium's headless ones
do, Firefox's with its preference widget.gtk.overlay-scrollbars.enabled off, WebKitGTK's with GTK's
setting gtk-overlay-scrolling off.
"""

import collections
import os
import sys
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import BOXES, CAPTIONS, LAYOUT, NOT_A_NUMBER, UNIT_LABELS, PageTest  # noqa: E402
from web_session import Chromium, Gecko, WebKit  # noqa: E402

# The window's listed width in CSS pixels: the least room in which a mouse gets the listed layout.
WINDOW_WIDTH = 618
LISTED_SMALLEST_TEXT = 13
# On the reflowed layout: text that a phone shows without magnifying the page when a box takes the
# focus, and what takes a touch as tall as a fingertip.
TOUCH_SMALLEST_TEXT = 16
TOUCH_HEIGHT = 44

FRAMES = ['Frame1', 'Frame2', 'Frame3', 'Frame4']
CONTROLS = [control.name for control in LAYOUT]
WINDOW = 'Form1'
UNIT_LABEL_OF = {box: [name for name, caption in CAPTIONS.items() if caption == UNIT_LABELS[box]][0]
                 for box in BOXES}

Screen = collections.namedtuple('Screen', 'name width height touch')

# What the layout tests read of the page: its room beside the scrollbar, whether it scrolls, its
# pointer, and each control's place, letters and height.
READ_PAGE = """
const root = document.documentElement;
const controls = Object.fromEntries(arguments[0].map((name) => {
  const element = document.getElementById(name), place = element.getBoundingClientRect();
  const caption = element.classList.contains('frame') ? element.firstElementChild : element;
  return [name, {left: place.left + scrollX, top: place.top + scrollY, right: place.right + scrollX,
                 bottom: place.bottom + scrollY,
                 width: place.width, height: place.height,
                 size: parseFloat(getComputedStyle(caption).fontSize),
                 family: getComputedStyle(caption).fontFamily}];
}));
return {coarse: matchMedia('(pointer: coarse)').matches, viewportWidth: innerWidth, room: root.clientWidth,
        pageWidth: root.scrollWidth, scrollsDown: root.scrollHeight > root.clientHeight, controls};
"""

# The tip: its place, its face, and the number of lines that its text takes.
READ_TIP = """
const tip = document.getElementById('tip'), place = tip.getBoundingClientRect(), text = document.createRange();
text.selectNodeContents(tip);
return {text: tip.textContent, left: place.left + scrollX, top: place.top + scrollY, right: place.right + scrollX,
        bottom: place.bottom + scrollY,
        family: getComputedStyle(tip).fontFamily,
        lines: new Set(Array.from(text.getClientRects(), (line) => Math.round(line.top))).size};
"""


def overlap(one, other):
    """The area that two rectangles share."""
    width = min(one['right'], other['right']) - max(one['left'], other['left'])
    height = min(one['bottom'], other['bottom']) - max(one['top'], other['top'])
    return max(0, width) * max(0, height)


class LayoutCases:
    """The page on screens of several sizes in one browser of the engine under test, started with a
    finger as its pointer where `touch` is set (Firefox: for the whole session) and with scrollbars
    that take room where `classic_scrollbars` is set."""

    touch = False
    classic_scrollbars = False
    screens = []

    @classmethod
    def start_browser(cls):
        width, height = cls.screens[0].width, cls.screens[0].height
        if page_test.ENGINE == 'chromium':
            browser = Chromium(cls.language, width, height)
        elif page_test.ENGINE == 'gecko':
            preferences = {}
            if cls.touch:
                preferences['ui.primaryPointerCapabilities'] = 1
            if cls.classic_scrollbars:
                preferences['widget.gtk.overlay-scrollbars.enabled'] = False
            browser = Gecko(cls.language, width, height, preferences=preferences)
        else:
            if cls.touch:
                raise unittest.SkipTest('WebKitGTK cannot pretend a touch screen')
            settings = {'gtk-overlay-scrolling': 'false'} if cls.classic_scrollbars else {}
            browser = WebKit(cls.language, width, height, gtk_settings=settings)
        browser.run_on_every_page(page_test.RECORD_VIOLATIONS)
        return browser

    def setUp(self):
        pass  # each case opens the page on its screen

    def open_on(self, screen):
        if isinstance(self.browser, Chromium):
            # A phone or tablet with touch, or a desktop screen, at one device pixel to the CSS pixel.
            self.browser.cdp('Emulation.setDeviceMetricsOverride',
                             {'width': screen.width, 'height': screen.height, 'deviceScaleFactor': 1,
                              'mobile': screen.touch})
            self.browser.cdp('Emulation.setTouchEmulationEnabled', {'enabled': screen.touch})
        else:
            self.browser.resize(screen.width, screen.height)
        self.open_page()
        page = self.read_page()
        self.assertEqual(page['coarse'], screen.touch, 'a finger as the pointer')
        return page

    def read_page(self):
        return self.browser.run(READ_PAGE, [WINDOW] + CONTROLS)

    def assertReflowed(self, page):
        """The window as wide as the page's room, its banner, frames and Exit one under another,
        nothing scrolled sideways, and every text and touch target as a finger needs it."""
        controls = page['controls']
        self.assertEqual(controls[WINDOW]['width'], page['room'])
        self.assertLessEqual(page['pageWidth'], page['room'])
        stack = [controls[name] for name in ['Label1'] + FRAMES + ['exit']]
        for upper, lower in zip(stack, stack[1:]):
            self.assertLessEqual(upper['bottom'], lower['top'])
        for name in CONTROLS:
            self.assertGreaterEqual(controls[name]['size'], TOUCH_SMALLEST_TEXT, name)
        for name in BOXES + ['exit']:
            self.assertGreaterEqual(controls[name]['height'], TOUCH_HEIGHT, name)

    def assertListed(self, page):
        """The window at its listed size, its controls at their listed heights and sizes of text."""
        controls = page['controls']
        self.assertEqual(controls[WINDOW]['width'], WINDOW_WIDTH)
        self.assertLessEqual(page['pageWidth'], page['room'])
        self.assertEqual(controls['TxtCels']['height'], 21)
        self.assertEqual(controls['txtMeters']['height'], 19)
        self.assertEqual(controls['TxtCels']['size'], LISTED_SMALLEST_TEXT)

    def assertTipTakesRoom(self, box, tip, before, after):
        """Right under its box, the tip covers no control: those above it stay, those below move down."""
        self.assertAlmostEqual(tip['top'], after[box]['bottom'], delta=0.5)
        for name, control in after.items():
            if name == WINDOW or control['bottom'] <= tip['top'] + 0.5:
                continue
            if name in FRAMES and control['top'] < tip['top']:
                continue  # the tip's own frame, which grows around it
            self.assertEqual(overlap(tip, control), 0, '%s covered' % name)
            self.assertGreaterEqual(control['top'], before[name]['top'], name)

    def assertSamePlaces(self, controls, earlier):
        """Every control where it was (to a hundredth of a pixel, which scrolling may round)."""
        for name, control in controls.items():
            for edge in ('left', 'top', 'right', 'bottom'):
                self.assertAlmostEqual(control[edge], earlier[name][edge], delta=0.01, msg='%s %s' % (name, edge))

    def show_tip(self, box, typed='x'):
        """Types into the box and converts; gives the tip that shows."""
        self.set_box_texts({box: ''})
        self.type_into(box, typed + Keys.ENTER)
        tip = self.browser.run(READ_TIP)
        self.assertEqual(tip['text'], NOT_A_NUMBER)
        return tip


class TouchScreens(LayoutCases, PageTest):
    """A finger as the pointer gets the reflowed layout at every width, with its touch-sized
    controls: phones held upright and sideways, and a tablet wider than the window."""

    touch = True
    screens = [
        Screen('Phone360', 360, 740, True),
        Screen('Sideways844', 844, 390, True),
        Screen('Sideways740', 740, 360, True),
        Screen('Tablet1024', 1024, 768, True),
    ]

    def test_every_touch_screen_gets_touch_sized_controls(self):
        for screen in self.screens:
            with self.subTest(screen.name):
                self.assertReflowed(self.open_on(screen))

    def test_the_tip_takes_room_under_its_box_held_sideways(self):
        for screen in self.screens[1:3]:
            self.open_on(screen)
            for box in BOXES:
                with self.subTest(screen.name, box=box):
                    before = self.read_page()['controls']
                    tip = self.show_tip(box)
                    self.assertEqual(tip['lines'], 1)
                    self.assertAlmostEqual(tip['left'], before[box]['left'], delta=0.5)
                    self.assertTipTakesRoom(box, tip, before, self.read_page()['controls'])


class TipPlaces(LayoutCases, PageTest):
    """The tip in the window's own face in every engine, on one line; on the reflowed layout of a
    phone's width in room of its own under its box, lined up with it or with its unit label; on the
    listed layout over the window, moving nothing."""

    screens = [
        Screen('Phone360', 360, 740, False),
        Screen('Desktop1280', 1280, 800, False),
    ]

    @classmethod
    def setUpClass(cls):
        # Chromium's phone has touch; the other engines take their pointer for the whole session,
        # so theirs is a 360 pixel window with a mouse.
        if page_test.ENGINE == 'chromium':
            cls.screens = [cls.screens[0]._replace(touch=True)] + cls.screens[1:]
        super().setUpClass()

    def test_the_tip_is_in_the_windows_face_on_one_line(self):
        for screen in self.screens:
            self.open_on(screen)
            for box in BOXES:
                with self.subTest(screen.name, box=box):
                    tip = self.show_tip(box)
                    self.assertEqual(tip['family'], self.read_page()['controls'][UNIT_LABEL_OF[box]]['family'])
                    self.assertEqual(tip['lines'], 1)

    def test_on_a_phone_the_tip_takes_room_of_its_own_under_its_box(self):
        self.open_on(self.screens[0])
        for box in BOXES:
            with self.subTest(box=box):
                before = self.read_page()['controls']
                tip = self.show_tip(box)
                after = self.read_page()['controls']
                self.assertIn(round(tip['left'], 1), {round(before[box]['left'], 1),
                                                      round(before[UNIT_LABEL_OF[box]]['left'], 1)})
                self.assertTipTakesRoom(box, tip, before, after)
                # The next key takes the tip and its room away.
                self.browser.send_keys(Keys.BACKSPACE)
                self.assertSamePlaces(self.read_page()['controls'], before)

    def test_a_tap_low_on_the_box_below_the_tip_focuses_that_box(self):
        # Where the rows below closed up the tip's room as the finger went down, the tap would
        # land under the box that it was aimed at.
        screen = self.screens[0]
        self.open_on(screen)
        before = self.read_page()['controls']
        self.show_tip('TxtFahr')
        place = self.rect('TxtKel')
        x, y = place['left'] + place['width'] / 2, place['bottom'] - 4
        if screen.touch:
            self.browser.cdp('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
            self.browser.cdp('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        else:
            self.browser.click_at(x, y)
        self.browser.wait_for("return Math.abs(document.getElementById('TxtKel').getBoundingClientRect().top + scrollY"
                              " - %r) < 0.01" % before['TxtKel']['top'], what='the tip\'s room given back')
        self.assertEqual(self.active_name(), 'TxtKel')

    def test_on_the_listed_layout_the_tip_lies_over_the_window(self):
        page = self.open_on(self.screens[1])
        self.assertListed(page)
        tip = self.show_tip('TxtCels')
        self.assertAlmostEqual(tip['top'], page['controls']['TxtCels']['bottom'], delta=0.5)
        self.assertSamePlaces(self.read_page()['controls'], page['controls'])
        self.assertGreater(overlap(tip, page['controls']['TxtFahr']), 0)


class MouseWidths(LayoutCases, PageTest):
    """A mouse, and scrollbars that take room: the listed layout wherever the page has the window's
    width beside the scrollbar, the reflowed one below it, and no width that scrolls sideways. The
    page is lower than its content, so that it scrolls down and its scrollbar shows."""

    classic_scrollbars = True
    screens = [Screen('Window%d' % width, width, 300, False) for width in range(600, 701)] + [
        Screen('Desktop1024', 1024, 300, False),
        Screen('Desktop1280', 1280, 300, False),
    ]

    def test_the_layout_follows_the_room_beside_the_scrollbar(self):
        self.open_on(self.screens[0])
        for screen in self.screens:
            with self.subTest(screen.name):
                self.browser.resize(screen.width, screen.height)
                page = self.read_page()
                self.assertTrue(page['scrollsDown'])
                self.assertGreater(page['viewportWidth'], page['room'], 'a scrollbar that takes room')
                if page['room'] >= WINDOW_WIDTH:
                    self.assertListed(page)
                else:
                    self.assertEqual(page['controls'][WINDOW]['width'], page['room'])
                    self.assertLessEqual(page['pageWidth'], page['room'])


if __name__ == '__main__':
    page_test.main(sys.modules[__name__])
