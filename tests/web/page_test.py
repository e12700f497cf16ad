#!/usr/bin/python3
"""The page in Chromium, WebKit and Firefox, served from 127.0.0.1 and driven with real key and mouse
events.

Usage: page_test.py [--engine chromium|webkit|gecko] SITE [CLASS ...]
  SITE: the page's folder (build-web/site); CLASS: the test classes to run (by default every class
  that the engine can run); the engine is chromium unless named. npm's packages (axe-core,
  puppeteer-core) are read from $ZOLVANI_NODE_MODULES.

The classes derived from PageTest use only what every engine offers (web_session.Browser): one
table of cases for the three engines. Those derived from ChromiumPageTest also use Chromium's own
tools (the DevTools protocol, its accessibility tree, device emulation) and run in Chromium alone.
"""

import argparse
import collections
import hashlib
import json
import os
import pathlib
import re
import shutil
import sys
import tempfile
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_session import BROWSERS, Chromium, StaticServer, wait_until  # noqa: E402

SITE = None
ENGINE = 'chromium'

BOXES = ['TxtCels', 'TxtFahr', 'TxtKel', 'txtMeters', 'txtCentim', 'txtMillim', 'txtkilogr', 'txtgram',
         'txtpounds', 'txtliter', 'txtmillit']
FOCUS_ORDER = BOXES + ['exit']

# Records every Content-Security-Policy violation of the page, the enforced policy's and the
# report-only copy's that the test server adds.
RECORD_VIOLATIONS = """
if (!window.zolvaniTestViolations) {
  window.zolvaniTestViolations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.zolvaniTestViolations.push(event.violatedDirective + ' ' + event.blockedURI);
  });
}
"""

# The middle of an element, scrolled into view first, in CSS pixels from the viewport's top left.
MIDDLE = """
const element = document.getElementById(arguments[0]);
element.scrollIntoView({block: 'nearest', inline: 'nearest'});
const place = element.getBoundingClientRect();
return [place.left + place.width / 2, place.top + place.height / 2];
"""


class PageTest(unittest.TestCase):
    """A browser of the engine under test and a server for the class; each test opens the page
    afresh and ends with no console error and no Content-Security-Policy violation.

    Violations are caught twice: by a listener in the page, and by the browser's own reports to the
    test server, which every engine sends. WebKit prints nothing on the console of an automation
    session, and its driver can run no script before the page's own: there the page's listeners
    start once the page is open (web_session.WebKit), and the server's reports cover its loading.
    """

    language = 'en-US'
    separator = '.'
    width, height = 800, 600

    @classmethod
    def site(cls):
        """The folder to serve."""
        return SITE

    @classmethod
    def start_browser(cls):
        browser = BROWSERS[ENGINE](cls.language, cls.width, cls.height)
        browser.run_on_every_page(RECORD_VIOLATIONS)
        return browser

    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(cls.site())
        try:
            cls.browser = cls.start_browser()
        except BaseException:
            cls.server.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.browser.quit()
        finally:
            cls.server.stop()

    def setUp(self):
        self.open_page()

    def tearDown(self):
        self.assert_no_fault_reported()

    def assert_no_fault_reported(self):
        if self.browser.url().startswith(self.server.url):
            self.assertEqual(self.browser.run('return window.zolvaniTestViolations'), [])
        self.assertEqual(self.server.take_csp_reports(), [])
        self.assertEqual(self.browser.errors(), [])

    def open_page(self):
        self.browser.open(self.server.url)
        self.browser.wait_until_ready()

    def click(self, name):
        """A click of the mouse in the middle of the element."""
        self.browser.click_at(*self.browser.run(MIDDLE, name))

    def type_into(self, name, keys):
        """Clicks the box, then types `keys` into it as key presses (selenium's `Keys` for named keys)."""
        self.click(name)
        self.browser.send_keys(keys)

    def active_name(self):
        return self.browser.run('return document.activeElement.id')

    def text(self, name):
        return self.browser.run('return document.getElementById(arguments[0]).textContent', name)

    def is_shown(self, name):
        return self.browser.run('return document.getElementById(arguments[0]).getClientRects().length > 0', name)

    def box_texts(self):
        return self.browser.run(
            "return Object.fromEntries(Array.from(document.querySelectorAll('input[data-field]'),"
            " (box) => [box.id, box.value]))")

    def set_box_texts(self, texts):
        """Puts texts into boxes as the conversions do, without a key."""
        self.browser.run(
            'for (const [name, text] of Object.entries(arguments[0])) document.getElementById(name).value = text;',
            texts)

    def local(self, text):
        return text.replace('.', self.separator)

    def rect(self, name):
        return self.browser.run(
            'const r = document.getElementById(arguments[0]).getBoundingClientRect();'
            ' return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};',
            name)

    def overflowing(self, names):
        """The boxes among `names` whose text is wider than the box shows: their text, its width and
        the box's inner width."""
        return self.browser.run(
            'return Object.fromEntries(arguments[0].map((name) => document.getElementById(name))'
            '.filter((box) => box.scrollWidth > box.clientWidth)'
            '.map((box) => [box.id, [box.value, box.scrollWidth, box.clientWidth]]));', list(names))


class ChromiumPageTest(PageTest):
    """A test that also uses Chromium's own tools: its selenium driver (self.driver) and the DevTools
    protocol (self.browser.cdp)."""

    extra_flags = ()

    @classmethod
    def start_browser(cls):
        if ENGINE != 'chromium':
            raise RuntimeError('%s runs in Chromium alone' % cls.__name__)
        browser = Chromium(cls.language, cls.width, cls.height, cls.extra_flags)
        browser.run_on_every_page(RECORD_VIOLATIONS)
        cls.driver = browser.driver
        return browser

    def element(self, name):
        return self.driver.find_element(By.ID, name)




Example = collections.namedtuple('Example', 'name box typed shown')

# Each example types into one box and presses Enter; `shown` is every box of the group afterwards,
# written with "." (the German page shows "," in its place).
EXAMPLES = [
    Example('Cels100', 'TxtCels', '100', {'TxtCels': '100', 'TxtFahr': '212', 'TxtKel': '373.15'}),
    Example('Cels37', 'TxtCels', '37', {'TxtCels': '37', 'TxtFahr': '98.6', 'TxtKel': '310.15'}),
    Example('Cels36_6', 'TxtCels', '36.6', {'TxtCels': '36.6', 'TxtFahr': '97.88', 'TxtKel': '309.75'}),
    Example('CelsMinus40', 'TxtCels', '-40', {'TxtCels': '-40', 'TxtFahr': '-40', 'TxtKel': '233.15'}),
    Example('CelsAbsoluteZero', 'TxtCels', '-273.15', {'TxtCels': '-273.15', 'TxtFahr': '-459.67', 'TxtKel': '0'}),
    Example('CelsTenth', 'TxtCels', '0.1', {'TxtCels': '0.1', 'TxtFahr': '32.18', 'TxtKel': '273.25'}),
    Example('CelsKeepsTypedText', 'TxtCels', '100.0', {'TxtCels': '100.0', 'TxtFahr': '212', 'TxtKel': '373.15'}),
    Example('Fahr100', 'TxtFahr', '100',
            {'TxtCels': '37.7777777777778', 'TxtFahr': '100', 'TxtKel': '310.927777777778'}),
    Example('Fahr0', 'TxtFahr', '0', {'TxtCels': '-17.7777777777778', 'TxtFahr': '0', 'TxtKel': '255.372222222222'}),
    Example('Fahr98_6', 'TxtFahr', '98.6', {'TxtCels': '37', 'TxtFahr': '98.6', 'TxtKel': '310.15'}),
    Example('FahrAbsoluteZero', 'TxtFahr', '-459.67', {'TxtCels': '-273.15', 'TxtFahr': '-459.67', 'TxtKel': '0'}),
    Example('Kel0', 'TxtKel', '0', {'TxtCels': '-273.15', 'TxtFahr': '-459.67', 'TxtKel': '0'}),
    Example('Kel300_0RewritesOwnBox', 'TxtKel', '300.0', {'TxtCels': '26.85', 'TxtFahr': '80.33', 'TxtKel': '300'}),
    Example('Kel1_23456789', 'TxtKel', '1.23456789',
            {'TxtCels': '-271.91543211', 'TxtFahr': '-457.447777798', 'TxtKel': '1.23456788999999'}),
    Example('Kel2_7315', 'TxtKel', '2.7315',
            {'TxtCels': '-270.4185', 'TxtFahr': '-454.7533', 'TxtKel': '2.73149999999998'}),
    Example('KelReadsBackItsRewrittenText', 'TxtKel', '173.2956865358166',
            {'TxtCels': '-99.8543134641834', 'TxtFahr': '-147.737764235529', 'TxtKel': '173.295686535817'}),
    Example('KelNegative', 'TxtKel', '-10', {'TxtCels': '-283.15', 'TxtFahr': '-477.67', 'TxtKel': '-10'}),
    Example('Meters1_5', 'txtMeters', '1.5', {'txtMeters': '1.5', 'txtCentim': '150', 'txtMillim': '1500'}),
    Example('Centim25', 'txtCentim', '25', {'txtMeters': '0.25', 'txtCentim': '25', 'txtMillim': '250'}),
    Example('Millim3', 'txtMillim', '3', {'txtMeters': '0.003', 'txtCentim': '0.3', 'txtMillim': '3'}),
    Example('Millim5', 'txtMillim', '5', {'txtMeters': '0.005', 'txtCentim': '0.5', 'txtMillim': '5'}),
    Example('Kilogr1', 'txtkilogr', '1', {'txtkilogr': '1', 'txtgram': '1000', 'txtpounds': '2.20462262185'}),
    Example('Kilogr0_45359237', 'txtkilogr', '0.45359237',
            {'txtkilogr': '0.45359237', 'txtgram': '453.59237', 'txtpounds': '1.00000000000056'}),
    Example('KilogrMinus1', 'txtkilogr', '-1',
            {'txtkilogr': '-1', 'txtgram': '-1000', 'txtpounds': '-2.20462262185'}),
    Example('Gram453_592', 'txtgram', '453.592',
            {'txtkilogr': '0.453592', 'txtgram': '453.592', 'txtpounds': '0.999999184358224'}),
    Example('Gram1000', 'txtgram', '1000', {'txtkilogr': '1', 'txtgram': '1000', 'txtpounds': '2.204622622'}),
    Example('Pounds1', 'txtpounds', '1', {'txtkilogr': '0.45359237', 'txtgram': '453.592', 'txtpounds': '1'}),
    Example('Liter2_5', 'txtliter', '2.5', {'txtliter': '2.5', 'txtmillit': '2500'}),
    Example('Millit250', 'txtmillit', '250', {'txtliter': '0.25', 'txtmillit': '250'}),
]

NOT_A_NUMBER = 'Not a number: type a number such as 12.5'
OUT_OF_RANGE = 'Out of range: the number or its conversion is too large or too small'

BadInput = collections.namedtuple('BadInput', 'name box typed tip')

# Typed texts with "." in the page's separator; OTHER_SEPARATOR stands for the separator the page
# does not use.
BAD_INPUTS = [
    BadInput('EmptyCelsius', 'TxtCels', '', NOT_A_NUMBER),
    BadInput('LettersInKelvin', 'TxtKel', 'abc', NOT_A_NUMBER),
    BadInput('TrailingLettersInMeters', 'txtMeters', '12abc', NOT_A_NUMBER),
    BadInput('OtherSeparatorInLiters', 'txtliter', 'OTHER_SEPARATOR', NOT_A_NUMBER),
    BadInput('NumberBeyondRangeInFahrenheit', 'TxtFahr', '1E+999', OUT_OF_RANGE),
    BadInput('ProductBeyondRangeInKilograms', 'txtkilogr', '1E+306', OUT_OF_RANGE),
]


def named(names):
    """The examples of these names, in the table's order."""
    return [example for example in EXAMPLES if example.name in names]


# The example that a page converts where it need not convert every one: the separator in what is
# typed and in every box that it writes.
ONE_EXAMPLE = 'Cels36_6'
# One example in each frame.
FRAME_EXAMPLES = ['Cels36_6', 'Meters1_5', 'Pounds1', 'Liter2_5']


def widest_of_each_frame():
    """Of each frame's examples, the one with the longest number."""
    frames = {}
    for example in EXAMPLES:
        frames.setdefault(frozenset(example.shown), []).append(example)
    return [max(examples, key=lambda example: max(map(len, example.shown.values()))) for examples in frames.values()]


# At the window's own width its boxes, 49 and 57 pixels wide as listed, show a number of up to six
# characters whole, as "373.15", "309,75" (German) and "212", in every engine: the examples whose
# every number is one of those.
FIT_THE_WINDOW = {example.name for example in EXAMPLES if all(len(text) <= 6 for text in example.shown.values())}


class EnglishPage(PageTest):
    """The worked examples and every bad input, with "." as the page's decimal separator.

    The numbers are the core's, which its own tests check under Node: Chromium converts every
    example, and the other engines one, which shows their keys, separator and boxes at work. What
    each engine draws, the numbers that fit the window, every engine shows.
    """

    other_separator = ','

    def examples(self):
        """The examples that the page converts here."""
        return EXAMPLES if ENGINE == 'chromium' else named([ONE_EXAMPLE])

    def fitting_examples(self):
        """The examples whose numbers the page shows whole at the window's width."""
        return [example for example in EXAMPLES if example.name in FIT_THE_WINDOW]

    def test_each_example_converts_its_group_and_nothing_else(self):
        for example in self.examples():
            with self.subTest(example.name):
                others = {name: 'keep ' + name for name in BOXES if name not in example.shown}
                self.set_box_texts(dict(others, **{name: '' for name in example.shown}))
                self.type_into(example.box, self.local(example.typed) + Keys.ENTER)
                expected = dict(others, **{name: self.local(text) for name, text in example.shown.items()})
                self.assertEqual(self.box_texts(), expected)
                self.assertTrue(self.is_shown('Form1'), 'Enter must never end the program')

    def test_bad_input_shows_a_tip_under_the_box_and_changes_nothing(self):
        for case in BAD_INPUTS:
            with self.subTest(case.name):
                typed = self.other_separator.join(['2', '5']) if case.typed == 'OTHER_SEPARATOR' else case.typed
                before = {name: 'keep ' + name for name in BOXES}
                before[case.box] = ''
                self.set_box_texts(before)
                self.type_into(case.box, typed + Keys.ENTER)
                before[case.box] = typed
                self.assertEqual(self.box_texts(), before)
                self.assertEqual(self.text('tip'), self.local(case.tip))
                box, tip, window = self.rect(case.box), self.rect('tip'), self.rect('Form1')
                self.assertAlmostEqual(tip['top'], box['bottom'], delta=0.5)
                self.assertLess(tip['left'], box['right'])
                self.assertGreaterEqual(tip['left'], window['left'])
                self.assertLessEqual(tip['right'], window['right'] + 0.5)

                self.browser.send_keys(Keys.ARROW_LEFT)
                self.assertEqual(self.text('tip'), '')
                self.assertEqual(self.rect('tip')['height'], 0)
                self.assertEqual(self.box_texts(), before)

    def test_the_boxes_show_whole_the_numbers_that_fit_the_window(self):
        for example in self.fitting_examples():
            with self.subTest(example.name):
                self.set_box_texts({name: '' for name in example.shown})
                self.type_into(example.box, self.local(example.typed) + Keys.ENTER)
                self.assertEqual(self.overflowing(example.shown), {})


class GermanPage(EnglishPage):
    """The same with German as the page's language, which writes "," as its decimal separator."""

    language = 'de-DE'
    separator = ','
    other_separator = '.'


class BrowserLanguageC(EnglishPage):
    """A browser that gives "C" as its language, which is no language tag, as WebKitGTK does under
    the C locale (here started so): the page converts all the same, with the default separator, in
    each of its frames."""

    language = 'C'

    def examples(self):
        return named(FRAME_EXAMPLES)

    def fitting_examples(self):
        return [example for example in self.examples() if example.name in FIT_THE_WINDOW]


Languages = collections.namedtuple('Languages', 'name reported separator')

# Languages that a browser may report and that are no language tags: the page takes its default
# locale's separator for them (here English, "."), and keeps a language tag that follows one.
UNUSABLE_LANGUAGES = [
    Languages('C', ['C'], '.'),  # WebKit under the C locale
    Languages('Empty', [''], '.'),
    Languages('PrivateUseOnly', ['x-invalid'], '.'),
    Languages('NoneAtAll', [], '.'),
    Languages('CThenGerman', ['C', 'de-DE'], ','),
]

# Makes the next documents report the languages of a JSON list, the first as navigator.language.
REPORT_LANGUAGES = """
const reported = %s;
Object.defineProperty(Navigator.prototype, 'language', {get: () => (reported.length ? reported[0] : '')});
Object.defineProperty(Navigator.prototype, 'languages', {get: () => Object.freeze(reported.slice())});
"""


class UnusableBrowserLanguage(ChromiumPageTest):
    """Browsers whose languages include no language tag, made to report them in Chromium: the page
    converts all the same."""

    def setUp(self):
        pass  # each case opens the page under the languages it reports

    def test_the_page_converts_with_the_default_locales_separator(self):
        (example,) = named([ONE_EXAMPLE])
        for case in UNUSABLE_LANGUAGES:
            with self.subTest(case.name):
                script = self.browser.cdp('Page.addScriptToEvaluateOnNewDocument',
                                          {'source': REPORT_LANGUAGES % json.dumps(case.reported)})
                try:
                    self.open_page()
                    self.assertEqual(self.driver.execute_script('return navigator.languages'), case.reported)
                    self.type_into(example.box, example.typed.replace('.', case.separator) + Keys.ENTER)
                    self.assertEqual(self.box_texts(), dict({name: '' for name in BOXES}, **{
                        name: text.replace('.', case.separator) for name, text in example.shown.items()}))
                    self.assertEqual(self.element('tip').text, '')
                    self.assertEqual(self.browser.errors(), [])
                finally:
                    self.browser.cdp('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})


Control = collections.namedtuple('Control', 'name container left top width height background font')

# The window's 28 controls as its layout lists them: container ('' for the window), twips, the
# background's red, green and blue, and the font's face and size in pixels (None where the
# control sets none).
SANS = ('MS Sans Serif', 13)
CAPTION = ('MS Sans Serif', 16)
LAYOUT = [
    Control('exit', '', 7320, 3000, 1215, 735, (255, 255, 255), ('DomCasual', 19)),
    Control('Frame4', '', 2880, 2760, 3495, 1935, (128, 128, 0), CAPTION),
    Control('txtmillit', 'Frame4', 1200, 1200, 735, 285, (255, 0, 0), None),
    Control('txtliter', 'Frame4', 1200, 600, 735, 285, (192, 192, 192), None),
    Control('txtMilliter', 'Frame4', 120, 1200, 765, 240, (255, 0, 0), SANS),
    Control('txtLiters', 'Frame4', 360, 600, 480, 240, (192, 192, 192), SANS),
    Control('Frame3', '', 6360, 360, 2895, 1815, (192, 192, 255), CAPTION),
    Control('txtpounds', 'Frame3', 1800, 1200, 735, 285, (0, 128, 128), None),
    Control('txtgram', 'Frame3', 1800, 840, 735, 285, (128, 255, 255), None),
    Control('txtkilogr', 'Frame3', 1800, 480, 735, 285, (128, 0, 128), None),
    Control('Pounds', 'Frame3', 480, 1200, 690, 240, (0, 128, 128), SANS),
    Control('gram', 'Frame3', 480, 840, 600, 240, (128, 255, 255), SANS),
    Control('kilogr', 'Frame3', 240, 480, 900, 240, (128, 0, 128), SANS),
    Control('Frame2', '', 3000, 360, 3255, 1815, (0, 255, 0), CAPTION),
    Control('txtMillim', 'Frame2', 1800, 1440, 855, 285, (255, 255, 192), None),
    Control('txtCentim', 'Frame2', 1800, 960, 855, 285, (0, 255, 255), None),
    Control('txtMeters', 'Frame2', 1800, 480, 855, 285, (192, 255, 255), None),
    Control('Label8', 'Frame2', 600, 480, 615, 240, (192, 255, 255), SANS),
    Control('Label7', 'Frame2', 240, 1440, 960, 240, (255, 255, 192), SANS),
    Control('Label6', 'Frame2', 120, 960, 1065, 240, (0, 255, 255), SANS),
    Control('Frame1', '', 0, 360, 2895, 1815, (0, 0, 255), CAPTION),
    Control('TxtKel', 'Frame1', 1680, 1440, 735, 315, (255, 0, 255), None),
    Control('TxtFahr', 'Frame1', 1680, 960, 735, 315, (255, 255, 128), None),
    Control('TxtCels', 'Frame1', 1680, 480, 735, 315, (255, 255, 0), None),
    Control('Label4', 'Frame1', 480, 1440, 540, 240, (255, 0, 255), SANS),
    Control('Label3', 'Frame1', 120, 960, 945, 240, (255, 255, 128), SANS),
    Control('Label2', 'Frame1', 360, 480, 690, 270, (255, 255, 0), SANS),
    Control('Label1', '', 1320, 0, 6495, 375, (255, 0, 0), CAPTION),
]
CAPTIONS = {'exit': '   Exit  Program', 'Frame4': 'Volume', 'Frame3': 'Mass', 'Frame2': 'Length',
            'Frame1': 'Temperature', 'txtMilliter': 'Milliliters', 'txtLiters': 'Liters', 'Pounds': 'Pounds',
            'gram': 'Grams', 'kilogr': 'Kilograms', 'Label8': 'Meters', 'Label7': 'Millimeters',
            'Label6': 'Centimeters', 'Label4': 'Kelvin', 'Label3': 'Fahrenheit', 'Label2': 'Celsius',
            'Label1': 'Zolvani Version 1.01'}
UNIT_LABELS = {'TxtCels': 'Celsius', 'TxtFahr': 'Fahrenheit', 'TxtKel': 'Kelvin', 'txtMeters': 'Meters',
               'txtCentim': 'Centimeters', 'txtMillim': 'Millimeters', 'txtkilogr': 'Kilograms',
               'txtgram': 'Grams', 'txtpounds': 'Pounds', 'txtliter': 'Liters', 'txtmillit': 'Milliliters'}
RIGHT_ALIGNED_BOXES = {'TxtCels', 'TxtFahr'}

# What the page reads of each control: its place within its container, its colours and letters,
# and how the browser may adjust its colours under a contrast theme. A frame's caption is its
# first child.
READ_CONTROLS = """
return Object.fromEntries(arguments[0].map((name) => {
  const element = document.getElementById(name);
  const container = element.parentElement.closest('.frame, .window');
  const place = element.getBoundingClientRect(), ground = container.getBoundingClientRect();
  const style = getComputedStyle(element);
  const caption = element.classList.contains('frame') ? element.firstElementChild : element;
  const captionStyle = getComputedStyle(caption);
  return [name, {
    container: container.classList.contains('window') ? '' : container.id,
    left: place.left - ground.left, top: place.top - ground.top, width: place.width, height: place.height,
    background: style.backgroundColor, colour: captionStyle.color,
    family: captionStyle.fontFamily, size: captionStyle.fontSize, align: style.textAlign,
    border: [style.borderTopWidth, style.borderTopStyle, style.borderTopColor].join(' '),
    caption: element.tagName === 'INPUT' ? null : caption.textContent,
    forcedColourAdjust: style.forcedColorAdjust,
  }];
}));
"""


def rgb(colour):
    return 'rgb(%d, %d, %d)' % colour


class PageWindow(ChromiumPageTest):
    """The window of the description in Chromium: places, colours, fonts, names, keys reaching the
    module, the beep, Exit in a window that the page may close, small screens, installing."""

    # The Exit test opens the page in a window of its own, as an installed app's window is.
    extra_flags = ('--disable-popup-blocking',)

    def read_controls(self):
        return self.driver.execute_script(READ_CONTROLS, [control.name for control in LAYOUT])

    def emulate(self, **features):
        self.browser.cdp('Emulation.setEmulatedMedia',
                         {'features': [{'name': name.replace('_', '-'), 'value': value}
                                       for name, value in features.items()]})

    def test_every_control_has_its_place_colours_font_and_caption(self):
        self.assertEqual(self.driver.title, 'Zolvani Version 1.01')
        self.assertEqual(self.rect('Form1')['width'], 618)
        self.assertEqual(self.rect('Form1')['height'], 323)
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('Form1')).backgroundColor"), rgb((0, 0, 0)))
        # The banner's lowest pixel row lies under the tops of the first three frames, which cover it.
        self.assertEqual(self.driver.execute_script(
            "const window = document.getElementById('Form1').getBoundingClientRect();"
            ' return document.elementFromPoint(window.left + 100, window.top + 24.5).closest(".frame").id;'), 'Frame1')
        read = self.read_controls()
        for control in LAYOUT:
            with self.subTest(control.name):
                shown = read[control.name]
                self.assertEqual(shown['container'], control.container)
                self.assertEqual([shown['left'], shown['top'], shown['width'], shown['height']],
                                 [control.left / 15, control.top / 15, control.width / 15, control.height / 15])
                self.assertEqual(shown['background'], rgb(control.background))
                self.assertEqual(shown['colour'], rgb((0, 0, 0)))
                if control.font:
                    self.assertEqual(shown['family'].split(',')[0].strip('"'), control.font[0])
                    self.assertEqual(shown['size'], '%dpx' % control.font[1])
                self.assertEqual(shown['caption'], CAPTIONS.get(control.name))
                if control.name in BOXES:
                    self.assertEqual(shown['align'], 'right' if control.name in RIGHT_ALIGNED_BOXES else 'left')
                    self.assertEqual(read[[c.name for c in LAYOUT if CAPTIONS.get(c.name) == UNIT_LABELS[
                        control.name]][0]]['background'], shown['background'])
                if control.name == 'Label2':
                    self.assertEqual(shown['border'], '1px solid ' + rgb((0, 0, 0)))

    def test_texts_stay_black_on_their_backgrounds_under_a_dark_scheme(self):
        # The page's own text, outside the window, follows the scheme.
        page_text = "return getComputedStyle(document.getElementById('ended')).color"
        light = self.read_controls()
        self.assertEqual(self.driver.execute_script(page_text), rgb((0, 0, 0)))
        try:
            self.emulate(prefers_color_scheme='dark')
            self.assertEqual(self.driver.execute_script(page_text), rgb((255, 255, 255)))
            dark = self.read_controls()
        finally:
            self.emulate()
        for control in LAYOUT:
            with self.subTest(control.name):
                self.assertEqual(dark[control.name]['colour'], rgb((0, 0, 0)))
                self.assertEqual(dark[control.name]['background'], light[control.name]['background'])

    def test_a_contrast_theme_gets_the_browsers_system_colours(self):
        try:
            self.emulate(forced_colors='active')
            forced = self.read_controls()
        finally:
            self.emulate()
        for control in LAYOUT:
            with self.subTest(control.name):
                self.assertNotEqual(forced[control.name]['forcedColourAdjust'], 'none')
        self.assertNotEqual(forced['Frame1']['background'], rgb((0, 0, 255)))

    def test_the_browsers_own_keys_pass_the_page_by(self):
        # F6 and Ctrl+L lead to the address bar, Ctrl+Tab to the next tab: the page takes none of them.
        self.driver.execute_script(
            "window.taken = []; window.addEventListener('keydown', (event) => window.taken.push("
            "[event.key, event.ctrlKey, event.defaultPrevented]));")
        for name in ['TxtCels', 'exit']:
            with self.subTest(name):
                self.driver.execute_script('arguments[0].focus()', self.element(name))
                ActionChains(self.driver).send_keys(Keys.F6).perform()
                ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('l').send_keys(Keys.TAB).key_up(
                    Keys.CONTROL).perform()
                self.assertEqual(self.driver.execute_script('return window.taken.splice(0)'),
                                 [['F6', False, False], ['Control', True, False], ['l', True, False],
                                  ['Tab', True, False]])
                self.assertEqual(self.active_name(), name)

    def test_each_typed_character_reaches_the_module_before_the_box_takes_it(self):
        self.driver.execute_script(
            # The export binds itself on its first call, which a field out of range makes harmless.
            'Module._zolvani_key_press(-1, 0, -1);'
            'window.keys = []; const handle = Module._zolvani_key_press;'
            'Module._zolvani_key_press = (field, isEnter, unit) => {'
            '  window.keys.push([field, isEnter, unit, document.querySelector(`[data-field="${field}"]`).value]);'
            '  handle(field, isEnter, unit); };')
        self.type_into('TxtKel', '3' + Keys.ARROW_LEFT + 'a' + Keys.DELETE + Keys.ENTER)
        # TxtKel's rule rewrites TxtKel and writes the other two boxes: none of that is a key.
        self.assertEqual(self.driver.execute_script('return window.keys'),
                         [[2, 0, ord('3'), ''], [2, 0, ord('a'), '3'], [2, 1, -1, 'a']])

    def test_a_failure_beeps_and_a_conversion_does_not(self):
        self.driver.execute_script(
            'window.beeps = 0; const start = OscillatorNode.prototype.start;'
            'OscillatorNode.prototype.start = function (...when) { window.beeps += 1; return start.apply(this, when); };')
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.assertEqual(self.driver.execute_script('return window.beeps'), 0)
        self.type_into('TxtFahr', 'x' + Keys.ENTER)
        self.assertEqual(self.driver.execute_script('return window.beeps'), 1)

    def test_screen_readers_name_each_box_after_its_unit(self):
        document = self.browser.cdp('DOM.getDocument')['root']['nodeId']

        def accessible(name):
            node = self.browser.cdp('DOM.querySelector', {'nodeId': document, 'selector': '#' + name})['nodeId']
            ax = self.browser.cdp('Accessibility.getPartialAXTree', {'nodeId': node, 'fetchRelatives': False})
            first = ax['nodes'][0]
            return first['role']['value'], first.get('name', {}).get('value')

        expected = dict({box: ('textbox', unit) for box, unit in UNIT_LABELS.items()},
                        exit=('button', 'Exit Program'), Label1=('heading', 'Zolvani Version 1.01'),
                        Frame1=('group', 'Temperature'), Frame2=('group', 'Length'), Frame3=('group', 'Mass'),
                        Frame4=('group', 'Volume'), tip=('alert', ''))
        for name, (role, label) in expected.items():
            with self.subTest(name):
                self.assertEqual(accessible(name), (role, label))

    def test_exit_closes_a_window_that_the_page_may_close(self):
        tab = self.driver.current_window_handle
        self.driver.execute_script("window.open(arguments[0], 'zolvani-app')", self.server.url)
        (app,) = wait_until(lambda: [handle for handle in self.driver.window_handles if handle != tab],
                            what='the window opened')
        self.driver.switch_to.window(app)
        self.browser.wait_until_ready()
        self.element('exit').click()
        self.driver.switch_to.window(tab)
        wait_until(lambda: self.driver.window_handles == [tab], what='Exit closing its window')

    def test_the_browser_offers_to_install_it_with_its_name_colours_and_icons(self):
        manifest = self.browser.cdp('Page.getAppManifest')
        self.assertEqual(manifest['errors'], [])
        fields = json.loads(manifest['data'])
        self.assertEqual([fields['name'], fields['short_name'], fields['display'], fields['start_url']],
                         ['Zolvani', 'Zolvani', 'standalone', './'])
        self.assertEqual([fields['background_color'], fields['theme_color']], ['#000000', '#000000'])
        self.assertEqual([(icon['src'], icon['sizes']) for icon in fields['icons']],
                         [('zolva101.ico', '16x16 32x32'), ('icon-192.png', '192x192'), ('icon-512.png', '512x512')])
        self.driver.set_script_timeout(10)
        sizes = self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'Promise.all(arguments[0].map((source) => new Promise((loaded) => {'
            '  const image = new Image(); image.onload = () => loaded([image.naturalWidth, image.naturalHeight]);'
            '  image.src = source; }))).then(done);', ['icon-192.png', 'icon-512.png'])
        self.assertEqual(sizes, [[192, 192], [512, 512]])
        self.assertEqual(self.browser.cdp('Page.getInstallabilityErrors')['installabilityErrors'], [])

    def test_boxes_offer_a_phones_full_keyboard_and_remember_nothing(self):
        # A decimal keypad lacks the minus sign and E on some phones.
        for name in BOXES:
            with self.subTest(name):
                box = self.element(name)
                self.assertEqual(box.get_attribute('type'), 'text')
                self.assertIn(box.get_attribute('inputmode'), (None, 'text'))
                self.assertEqual(box.get_attribute('autocomplete'), 'off')
                # The keyboard's Enter key says what Enter does here.
                self.assertEqual(box.get_attribute('enterkeyhint'), 'go')


class PageKeysAndClicks(PageTest):
    """What keys and clicks do besides converting: the focus order and the Tab cycle, clicks that
    take no focus, the failure tip under the mouse and before the sound, and Exit in a tab."""

    def test_focus_starts_in_celsius_and_tab_cycles_through_the_boxes_and_exit(self):
        self.assertEqual(self.active_name(), 'TxtCels')
        forward = []
        for _ in FOCUS_ORDER:
            self.browser.send_keys(Keys.TAB)
            forward.append(self.active_name())
        self.assertEqual(forward, FOCUS_ORDER[1:] + FOCUS_ORDER[:1])
        backward = []
        for _ in FOCUS_ORDER:
            self.browser.send_keys(Keys.TAB, shift=True)
            backward.append(self.active_name())
        self.assertEqual(backward, list(reversed(FOCUS_ORDER)))

    def test_tab_reaches_exit_also_where_the_browser_leaves_buttons_out_of_its_tab_order(self):
        # As Safari does by default: the page moves the focus itself, so Exit is reached all the same.
        self.browser.run("document.getElementById('exit').tabIndex = -1")
        self.click('txtmillit')
        self.browser.send_keys(Keys.TAB)
        self.assertEqual(self.active_name(), 'exit')
        self.browser.send_keys(Keys.TAB)
        self.assertEqual(self.active_name(), 'TxtCels')
        self.browser.send_keys(Keys.TAB, shift=True)
        self.assertEqual(self.active_name(), 'exit')
        self.browser.send_keys(Keys.TAB, shift=True)
        self.assertEqual(self.active_name(), 'txtmillit')

    def test_clicking_a_label_a_frame_or_the_window_leaves_the_focus(self):
        self.click('TxtFahr')
        for name in ['Label2', 'Frame1-caption', 'Frame1', 'Frame3', 'Label1', 'Form1']:
            with self.subTest(name):
                self.click(name)
                self.assertEqual(self.active_name(), 'TxtFahr')

    def test_a_click_on_a_box_under_the_tip_focuses_that_box(self):
        self.type_into('txtkilogr', '1E+306' + Keys.ENTER)
        self.assertEqual(self.text('tip'), OUT_OF_RANGE)
        tip, grams = self.rect('tip'), self.rect('txtgram')
        x, y = (grams['left'] + grams['right']) / 2, (grams['top'] + grams['bottom']) / 2
        self.assertTrue(tip['left'] < x < tip['right'] and tip['top'] < y < tip['bottom'], 'the tip covers Grams')
        self.browser.click_at(x, y)
        self.assertEqual(self.active_name(), 'txtgram')
        self.assertEqual(self.text('tip'), '')
        self.browser.send_keys('5')
        self.assertEqual([self.box_texts()[name] for name in ['txtkilogr', 'txtgram']], ['1E+306', '5'])

    def test_the_tip_is_drawn_before_the_sound_is_set_up(self):
        # Setting up the sound takes some browsers up to seconds the first time: that waits until
        # a frame has been drawn with the tip in it.
        self.browser.run("""
          window.soundSetUps = [];
          const tip = document.getElementById('tip');
          let frames = 0;
          document.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter') return;
            frames = 0;
            requestAnimationFrame(() => { frames += 1; });
          }, true);
          const AudioContextKind = window.AudioContext;
          window.AudioContext = function (...options) {
            window.soundSetUps.push([tip.textContent, frames]);
            return new AudioContextKind(...options);
          };""")
        self.type_into('TxtKel', 'abc' + Keys.ENTER)
        self.browser.wait_for('return window.soundSetUps.length > 0', what='the sound')
        self.assertEqual(self.browser.run('return window.soundSetUps'), [[NOT_A_NUMBER, 1]])

    def test_exit_in_a_tab_says_the_program_has_ended_and_starts_it_again(self):
        # From another page first, as a tab that the user has used: Firefox lets a page close a tab
        # that has only one entry in its history, as the HTML standard allows.
        self.browser.open('about:blank')
        self.open_page()
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.click('exit')
        self.assertFalse(self.is_shown('Form1'))
        self.assertTrue(self.is_shown('ended'))
        self.assertIn('Zolvani has ended.', self.text('ended'))
        self.assertEqual(self.active_name(), 'restart')

        self.click('restart')
        self.assertTrue(self.is_shown('Form1'))
        self.assertFalse(self.is_shown('ended'))
        self.assertEqual(self.active_name(), 'TxtCels')
        self.assertEqual(self.box_texts(), {name: '' for name in BOXES})
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.assertEqual(self.box_texts()['TxtFahr'], self.local('212'))


class PageSafety(PageTest):
    """The Content-Security-Policy refuses what is not the page's own, and the browser reports it;
    nothing is stored but the service worker's cache."""

    def test_the_content_security_policy_refuses_an_inline_script_and_reports_it(self):
        self.browser.run(
            "const script = document.createElement('script'); script.textContent = 'window.ran = 1';"
            ' document.head.append(script);')
        self.browser.wait_for('return window.zolvaniTestViolations.length > 0', what='the violation')
        self.assertIsNone(self.browser.run('return window.ran'))
        self.assertEqual(set(self.browser.run('return window.zolvaniTestViolations')), {'script-src-elem inline'})
        # The report that every other test counts on to hear of a violation in any engine.
        reports = wait_until(self.server.take_csp_reports, what="the browser's report")
        self.assertEqual([(report['violated-directive'], report['blocked-uri']) for report in reports],
                         [('script-src-elem', 'inline')])
        self.browser.run('window.zolvaniTestViolations = []')
        self.browser.errors()  # the refusal's own messages on the console

    def test_nothing_is_stored_but_the_service_workers_cache(self):
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.type_into('txtkilogr', '2' + Keys.ENTER)
        self.assertEqual(self.browser.run(
            'return [document.cookie, localStorage.length, sessionStorage.length]'), ['', 0, 0])
        databases, caches = self.browser.run('return Promise.all([indexedDB.databases(), caches.keys()])')
        self.assertEqual(databases, [])
        for name in caches:
            self.assertTrue(name.startswith('zolvani ' + self.server.url), name)


Screen = collections.namedtuple('Screen', 'name width height scale phone reflowed')

# Phones, with touch, and a desktop screen with a 1280 x 720 pixel page zoomed in: zoom at Z % is a
# viewport of 100 / Z of the pixels at a device scale of Z / 100. Below the window's width of 618
# CSS pixels the page reflows.
SCREENS = [
    Screen('Phone360', 360, 740, 2, True, True),
    Screen('Phone320', 320, 640, 2, True, True),
    Screen('Zoom200', 640, 360, 2, False, False),
    Screen('Zoom400', 320, 180, 4, False, True),
]

# The smallest text, and the height of what takes a touch, in CSS pixels: on the listed layout as
# listed, and on the reflowed one as a phone shows text without magnifying the page when a box
# takes the focus, and as tall as a fingertip.
LISTED_SMALLEST_TEXT = 13
REFLOWED_SMALLEST_TEXT = 16
REFLOWED_TOUCH_HEIGHT = 44
# The longest text the core writes.
LONGEST_NUMBER = '-1.79769313486232E+308'

# Every text of the window and every box and button: size of its letters and its height.
READ_TEXTS = """
return Array.from(document.querySelectorAll('.window .label, .window .caption, .window .box, .window .button'),
  (element) => ({name: element.id || element.textContent, touched: element.matches('.box, .button'),
                 size: parseFloat(getComputedStyle(element).fontSize),
                 height: element.getBoundingClientRect().height}));
"""

# The part of the page that the screen shows, in the window's coordinates, and how wide the page is.
READ_VIEW = """
const view = window.visualViewport, root = document.documentElement;
return {top: view.offsetTop, bottom: view.offsetTop + view.height, left: 0, right: root.clientWidth,
        pageWidth: root.scrollWidth};
"""

# The elements around the tip that cut off what reaches past their edges, where the tip does.
TIP_CUT_OFF_BY = """
const tip = document.getElementById('tip'), place = tip.getBoundingClientRect(), cutting = [];
for (let element = tip.parentElement; element; element = element.parentElement) {
  const style = getComputedStyle(element), edges = element.getBoundingClientRect();
  if ((style.overflowX !== 'visible' || style.overflowY !== 'visible')
      && (place.left < edges.left || place.right > edges.right || place.top < edges.top || place.bottom > edges.bottom)) {
    cutting.push(element.id || element.tagName);
  }
}
if (tip.scrollWidth > tip.clientWidth || tip.scrollHeight > tip.clientHeight) cutting.push('tip');
return cutting;
"""


class ScreenCases:
    """The cases of a screen narrower than the window or zoomed in, for each screen of `screens`,
    which `open_on` opens the page on: the page converts, reflows below the window's width with
    text and touch targets large enough and boxes wide enough for any number, never scrolls
    sideways, shows the tip whole and keeps the box with the focus in view."""

    screens = []

    def open_on(self, screen):
        raise NotImplementedError

    def setUp(self):
        pass  # each case opens the page on its screen

    def view(self):
        return self.browser.run(READ_VIEW)

    def assertInView(self, name):
        # As the user sees it, once a frame has been drawn: WebKit scrolls to what has taken the
        # focus as it draws the next frame.
        self.browser.run('return new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)))')
        place, view = self.rect(name), self.view()
        self.assertTrue(view['left'] <= place['left'] and place['right'] <= view['right'] + 0.5
                        and view['top'] <= place['top'] and place['bottom'] <= view['bottom'] + 0.5,
                        '%s at %s, outside the part shown %s' % (name, place, view))

    def test_each_frame_converts(self):
        for screen in self.screens:
            self.open_on(screen)
            for example in named(FRAME_EXAMPLES):
                with self.subTest(screen.name, example=example.name):
                    self.type_into(example.box, example.typed + Keys.ENTER)
                    shown = self.box_texts()
                    self.assertEqual({name: shown[name] for name in example.shown}, example.shown)

    def test_the_window_reflows_in_reading_order_with_its_listed_colours(self):
        frames = ['Frame1', 'Frame2', 'Frame3', 'Frame4']
        read = "return getComputedStyle(document.getElementById(arguments[0])).backgroundColor"
        for screen in [screen for screen in self.screens if screen.reflowed]:
            with self.subTest(screen.name):
                self.open_on(screen)
                view, window = self.view(), self.rect('Form1')
                self.assertEqual([window['left'], window['width']], [0, view['right']])
                stack = [self.rect(name) for name in ['Label1'] + frames + ['exit']]
                for upper, lower in zip(stack, stack[1:]):
                    self.assertLessEqual(upper['bottom'], lower['top'])
                for frame in frames:
                    self.assertEqual(self.rect(frame)['width'], window['width'])
                for earlier, later in zip(BOXES, BOXES[1:]):
                    self.assertLess(self.rect(earlier)['bottom'], self.rect(later)['top'])
                for control in LAYOUT:
                    self.assertEqual(self.browser.run(read, control.name), rgb(control.background))
                # Each unit label beside its box, or above it where both do not fit on one row.
                for box in BOXES:
                    label = [c.name for c in LAYOUT if CAPTIONS.get(c.name) == UNIT_LABELS[box]][0]
                    label_place, box_place = self.rect(label), self.rect(box)
                    beside = (label_place['right'] <= box_place['left']
                              and box_place['top'] <= label_place['top'] < label_place['bottom'] <= box_place['bottom'])
                    self.assertTrue(beside or label_place['bottom'] <= box_place['top'], label)
                    self.assertTrue(beside or not screen.phone, '%s on the row of its box on a phone' % label)

    def test_nothing_is_scaled_down_and_what_takes_a_touch_is_large_enough(self):
        for screen in self.screens:
            with self.subTest(screen.name):
                self.open_on(screen)
                smallest = REFLOWED_SMALLEST_TEXT if screen.reflowed else LISTED_SMALLEST_TEXT
                for text in self.browser.run(READ_TEXTS):
                    self.assertGreaterEqual(text['size'], smallest, text['name'])
                    if screen.reflowed and text['touched']:
                        self.assertGreaterEqual(text['height'], REFLOWED_TOUCH_HEIGHT, text['name'])

    def test_every_box_shows_the_longest_number_whole_and_the_page_never_scrolls_sideways(self):
        for screen in self.screens:
            with self.subTest(screen.name):
                self.open_on(screen)
                self.set_box_texts({name: LONGEST_NUMBER for name in BOXES})
                if screen.reflowed:
                    self.assertEqual(self.overflowing(BOXES), {})
                self.type_into('txtmillit', Keys.END + 'x' + Keys.ENTER)
                view = self.view()
                self.assertLessEqual(view['pageWidth'], view['right'])

    def test_the_tip_shows_whole_under_its_box(self):
        for screen in self.screens:
            self.open_on(screen)
            for name in BOXES:
                with self.subTest(screen.name, box=name):
                    self.set_box_texts({name: ''})
                    self.type_into(name, '1E+999' + Keys.ENTER)
                    self.assertEqual(self.text('tip'), OUT_OF_RANGE)
                    self.assertAlmostEqual(self.rect('tip')['top'], self.rect(name)['bottom'], delta=0.5)
                    self.assertEqual(self.browser.run(TIP_CUT_OFF_BY), [])
                    self.assertInView('tip')
                    self.assertInView(name)

    def test_the_box_with_the_focus_stays_in_view(self):
        for screen in self.screens:
            with self.subTest(screen.name):
                self.open_on(screen)
                for name in FOCUS_ORDER[1:]:
                    self.browser.send_keys(Keys.TAB)
                    self.assertEqual(self.active_name(), name)
                    self.assertInView(name)
                if screen.phone:  # emulated in Chromium alone
                    self.assert_in_view_over_the_keyboard(screen)


class EmulatedScreens:
    """For a Chromium test: opens the page on a screen of SCREENS' kind, emulated, and ends each test
    on the browser's own screen."""

    def tearDown(self):
        try:
            super().tearDown()
        finally:
            self.browser.cdp('Emulation.clearDeviceMetricsOverride')
            self.browser.cdp('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def open_on(self, screen, height=None):
        self.browser.cdp('Emulation.setDeviceMetricsOverride',
                         {'width': screen.width, 'height': height or screen.height,
                          'deviceScaleFactor': screen.scale, 'mobile': screen.phone})
        self.browser.cdp('Emulation.setTouchEmulationEnabled', {'enabled': screen.phone})
        self.open_page()


class SmallScreens(EmulatedScreens, ScreenCases, ChromiumPageTest):
    """Phones and a zoomed-in desktop, emulated in Chromium."""

    screens = SCREENS

    def assert_in_view_over_the_keyboard(self, screen):
        # The keyboard comes up under the last box, which has just taken the focus, and takes 300
        # pixels of the screen.
        self.browser.send_keys(Keys.TAB, shift=True)
        self.assertEqual(self.active_name(), 'txtmillit')
        self.browser.cdp(
            'Emulation.setDeviceMetricsOverride',
            {'width': screen.width, 'height': screen.height - 300, 'deviceScaleFactor': screen.scale,
             'mobile': True})
        self.browser.wait_for('return visualViewport.height === %d' % (screen.height - 300), what='the keyboard')
        self.assertInView('txtmillit')


class NarrowPage(ScreenCases, PageTest):
    """A browser window 375 CSS pixels wide, as an iPhone's screen: the same cases, and in each frame
    the example with the longest number, its numbers shown whole."""

    width, height = 375, 667
    screens = [Screen('Window375', 375, 667, 1, False, True)]

    def open_on(self, screen):
        self.open_page()

    def test_the_longest_numbers_of_each_frame_convert_and_show_whole(self):
        self.open_page()
        for example in widest_of_each_frame():
            with self.subTest(example.name):
                self.set_box_texts({name: '' for name in example.shown})
                self.type_into(example.box, self.local(example.typed) + Keys.ENTER)
                self.assertEqual({name: self.box_texts()[name] for name in example.shown},
                                 {name: self.local(text) for name, text in example.shown.items()})
                self.assertEqual(self.overflowing(example.shown), {})


# The files the service worker keeps, each with the address it has in the cache.
READ_CACHES = """
return navigator.serviceWorker.ready.then(() => caches.keys()).then(async (names) => {
  const cached = {};
  for (const name of names) {
    const cache = await caches.open(name);
    cached[name] = (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
  }
  return cached;
});
"""

# Asks for an update of the page's service worker and waits until the newest worker is active or has
# failed: its last state ("activated" or "redundant"), or "unchanged" where no new worker was left
# to wait for. A soft update that the browser began on its own is waited for all the same: the
# registration's installing or waiting worker is that one.
UPDATE_WORKER = """
const settled = (worker) => new Promise((resolve) => {
  const check = () => {
    if (worker.state === 'activated' || worker.state === 'redundant') {
      resolve(worker.state);
    }
  };
  worker.addEventListener('statechange', check);
  check();
});
return navigator.serviceWorker.getRegistration().then(async (registration) => {
  let worker = registration.installing || registration.waiting;
  if (!worker) {
    // An engine may settle update()'s promise only once the install has ended, or reject it
    // where the install failed: the new worker is the one that "updatefound" announces.
    const found = new Promise((resolve) => {
      registration.addEventListener('updatefound', () => resolve(registration.installing), { once: true });
    });
    const updated = registration.update().then(() => null, () => null)
      .then(() => registration.installing || registration.waiting);
    worker = await Promise.race([found, updated]);
  }
  return worker ? settled(worker) : 'unchanged';
});
"""

# The service worker's address: the referrer of the requests that it makes.
SERVICE_WORKER = '/service-worker.js'


class OfflinePage(PageTest):
    """The service worker: every file from its cache after the first visit; a new release replaces
    the cache. Each test serves a copy of the folder of its own at an address of its own: a port
    that no earlier test of the class had, so that no test meets another's service worker, caches
    or stored responses, all of which a browser keeps apart by the address's port."""

    @classmethod
    def setUpClass(cls):
        cls.browser = cls.start_browser()
        cls.used_ports = set()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def new_server(self):
        """A server of the folder on a port that this class has not used before. The servers on
        used ports stay open until a new port is found, so that the system hands out another."""
        refused = []
        try:
            while True:
                server = StaticServer(self.folder)
                port = urllib.parse.urlsplit(server.url).port
                if port not in self.used_ports:
                    self.used_ports.add(port)
                    return server
                refused.append(server)
        finally:
            for server in refused:
                server.stop()

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix='zolvani-site-'))
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True)
        self.server = self.new_server()
        self.open_page()

    def tearDown(self):
        try:
            super().tearDown()
        finally:
            # Nothing of this test's page is left to report to the next one.
            self.browser.open('about:blank')
            self.browser.errors()
            self.server.stop()
            shutil.rmtree(self.folder, ignore_errors=True)

    def cached(self):
        return self.browser.run(READ_CACHES)

    def kept(self):
        """The files that the service worker keeps: all but itself."""
        return sorted(path.name for path in self.folder.iterdir() if path.name != SERVICE_WORKER[1:])

    def test_a_first_visit_fetches_each_file_once(self):
        self.assertEqual(list(self.cached().values()), [self.kept()])
        requests = self.server.requests()
        self.assertEqual([request for request in requests if request.status != 200], [])
        self.assertEqual({request.file for request in requests}, {path.name for path in self.folder.iterdir()})
        # By the page or by its service worker, which keeps what the page has loaded: each file once.
        # A private window's service worker shares no cache with the page and fetches what it keeps
        # again, once: WebKit's automation sessions are private.
        groups = {'page and service worker': requests}
        if self.browser.private:
            groups = {'page': [request for request in requests if request.referrer != SERVICE_WORKER],
                      'service worker': [request for request in requests if request.referrer == SERVICE_WORKER]}
        for who, asked in groups.items():
            with self.subTest(who):
                fetched = collections.Counter(request.file for request in asked)
                self.assertEqual({file: [request.referrer for request in asked if request.file == file]
                                  for file, count in fetched.items() if count > 1}, {})

    def test_after_the_first_visit_the_page_starts_and_converts_with_no_network(self):
        self.assertEqual(list(self.cached().values()), [self.kept()])

        self.server.stop()
        self.browser.reload()
        self.browser.wait_until_ready()
        self.assertTrue(self.browser.run('return navigator.serviceWorker.controller !== null'))
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.assertEqual(self.box_texts()['TxtFahr'], '212')

    def next_release(self, *changed, uploaded=True):
        """Puts the next release in the folder: each of the `changed` files gets a line more, and the
        service worker names their new digests and a cache of its own. Where not `uploaded`, the
        files stay as they were, as on a host that has the new service worker of a half-finished
        upload."""
        worker = self.folder / 'service-worker.js'
        text = worker.read_text()
        self.assertEqual(text.count('@CACHE_VERSION@'), 0)
        for name in changed:
            path = self.folder / name
            old = path.read_bytes()
            new = old + (b'<!-- next -->\n' if name.endswith('.html') else b'/* next */\n')
            old_digest, new_digest = (hashlib.sha256(content).hexdigest() for content in (old, new))
            self.assertEqual(text.count(old_digest), 1, name)
            text = text.replace(old_digest, new_digest)
            if uploaded:
                path.write_bytes(new)
        worker.write_text(re.sub(r'(const CACHE = `\$\{CACHE_PREFIX\}[^`]*)`', r'\1 next`', text, count=1))

    def update_worker(self):
        """Has the browser look for a new service worker, as it does after a visit, and waits until
        the new one is active or has failed: its last state, or 'unchanged' where the browser had
        already put the new one in place, or found none."""
        return self.browser.run(UPDATE_WORKER)

    def cached_text(self, cache, name):
        return self.browser.run(
            'return caches.open(arguments[0]).then((cache) => cache.match(arguments[1])).then((r) => r.text());',
            cache, name)

    def assert_opens_and_converts_online_and_offline(self):
        for network in ('online', 'offline'):
            with self.subTest(network):
                if network == 'offline':
                    self.server.stop()
                self.browser.reload()
                self.browser.wait_until_ready()
                self.type_into('TxtCels', '100' + Keys.ENTER)
                self.assertEqual(self.box_texts()['TxtFahr'], '212')

    def test_a_new_release_replaces_the_old_cache(self):
        (first,) = self.cached()
        self.next_release('zolvani.css')

        self.browser.reload()
        self.browser.wait_until_ready()
        self.assertIn(self.update_worker(), ('activated', 'unchanged'))
        self.assertEqual(list(self.cached()), [first + ' next'])
        self.assertTrue(self.cached_text(first + ' next', 'zolvani.css').endswith('/* next */\n'))

    def test_a_host_that_redirects_index_html_to_the_folder_serves_the_next_release(self):
        (first,) = self.cached()
        self.server.redirect('/index.html', '/')
        self.next_release('index.html')

        self.browser.reload()
        self.browser.wait_until_ready()
        self.assertIn(self.update_worker(), ('activated', 'unchanged'))
        self.assertEqual(list(self.cached()), [first + ' next'])
        # A redirected response cannot answer a navigation: the page would no longer open.
        self.assertFalse(self.browser.run(
            'return caches.open(arguments[0]).then((cache) => cache.match("index.html")).then((r) => r.redirected);',
            first + ' next'))
        self.assertTrue(self.cached_text(first + ' next', 'index.html').endswith('<!-- next -->\n'))
        self.assert_opens_and_converts_online_and_offline()

    def test_a_half_uploaded_release_is_never_installed(self):
        cached = self.cached()
        self.next_release('zolvani.css', uploaded=False)

        self.browser.reload()
        self.browser.wait_until_ready()
        self.assertEqual(self.update_worker(), 'redundant')
        self.assertEqual(self.cached(), cached)
        self.browser.errors()
        self.assert_opens_and_converts_online_and_offline()


# axe-core's findings that are the design: the listed colours, kept as listed, give these controls'
# black text less contrast than the rule asks. Each with its contrast ratio as axe-core reports it.
# Black on blue, purple and teal; the boxes count once they hold text.
LISTED_COLOURS_CONTRAST = {
    '#Frame1-caption': 2.44,
    '#kilogr': 2.22,
    '#Pounds': 4.39,
}
FILLED_BOXES_CONTRAST = {
    '#txtkilogr': 2.22,
    '#txtpounds': 4.39,
}

RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, arguments[0]).then((results) => done(results.violations.map((violation) => ({
  rule: violation.id,
  nodes: violation.nodes.map((node) => ({
    target: node.target.join(' '),
    ratio: ((node.any.concat(node.all, node.none).find((check) => check.data && check.data.contrastRatio)
             || {data: {}}).data.contrastRatio) || null,
  })),
}))));
"""


class PageWithoutItsModule(PageTest):
    """A browser that cannot load the converter (no WebAssembly, or its file did not arrive): the
    page says so, and no box changes. The page's folder is served without its .wasm file."""

    @classmethod
    def site(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix='zolvani-site-'))
        shutil.copytree(SITE, cls.folder, dirs_exist_ok=True)
        (cls.folder / 'zolvani.wasm').unlink()
        return cls.folder

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def open_page(self):
        self.browser.open(self.server.url)

    def tearDown(self):
        # The missing file is a console error of its own; a policy violation would still be a fault.
        self.assertEqual(self.browser.run('return window.zolvaniTestViolations'), [])
        self.assertEqual(self.server.take_csp_reports(), [])
        self.browser.errors()

    def test_the_page_says_that_it_cannot_convert(self):
        self.browser.wait_for("return !document.getElementById('unavailable').hidden", what='the notice')
        self.assertIn('cannot convert in this browser', self.text('unavailable'))
        self.assertEqual(self.browser.run("return document.getElementById('unavailable').getAttribute('role')"),
                         'alert')
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.assertEqual(self.box_texts(), dict({name: '' for name in BOXES}, TxtCels='100'))


class AxeCore(ChromiumPageTest):
    """axe-core over the page, fresh and with every box holding a number, finds nothing but the
    colour contrast that the listed colours give."""

    def run_axe(self, options):
        path = os.path.join(os.environ.get('ZOLVANI_NODE_MODULES', ''), 'axe-core', 'axe.min.js')
        self.assertTrue(os.path.isfile(path), 'axe-core is missing at "%s" (scripts/test installs it with npm)'
                        % path)
        self.driver.execute_script(pathlib.Path(path).read_text())
        self.driver.set_script_timeout(60)
        return self.driver.execute_async_script(RUN_AXE, options)

    def contrast_findings(self, options=None):
        """The contrast ratio of each element that the colour-contrast rule finds; no other rule may
        find anything. `options`: axe-core's, such as rules to run beyond its default ones."""
        contrast = {}
        for violation in self.run_axe(options or {}):
            self.assertEqual(violation['rule'], 'color-contrast', violation)
            for node in violation['nodes']:
                contrast[node['target']] = node['ratio']
        return contrast

    def test_a_fresh_page(self):
        self.assertEqual(self.contrast_findings(), LISTED_COLOURS_CONTRAST)

    def test_every_box_holding_a_number(self):
        for name in ['TxtCels', 'txtMeters', 'txtkilogr', 'txtliter']:
            self.type_into(name, self.local('1.5') + Keys.ENTER)
        self.assertEqual(self.contrast_findings(), dict(LISTED_COLOURS_CONTRAST, **FILLED_BOXES_CONTRAST))

    def test_a_failure_tip(self):
        self.type_into('TxtCels', 'abc' + Keys.ENTER)
        self.assertEqual(self.contrast_findings(), LISTED_COLOURS_CONTRAST)

    def test_a_phone_screen_with_the_rule_for_touch_targets(self):
        # The rule, off by default, is the one that Lighthouse's audit for phones runs.
        self.browser.cdp('Emulation.setDeviceMetricsOverride',
                         {'width': 360, 'height': 740, 'deviceScaleFactor': 2, 'mobile': True})
        try:
            self.open_page()
            self.assertEqual(self.contrast_findings({'rules': {'target-size': {'enabled': True}}}),
                             LISTED_COLOURS_CONTRAST)
        finally:
            self.browser.cdp('Emulation.clearDeviceMetricsOverride')

    def test_the_notice_that_the_program_has_ended(self):
        self.driver.get('about:blank')
        self.open_page()
        self.element('exit').click()
        self.assertEqual(self.contrast_findings(), {})


def classes_for(engine, tests):
    """The test classes of the module `tests` that run in `engine`: the shared ones, and in Chromium
    its own too."""
    return [name for name, value in vars(tests).items()
            if isinstance(value, type) and issubclass(value, PageTest) and value not in (PageTest, ChromiumPageTest)
            and value.__module__ == tests.__name__
            and (engine == 'chromium' or not issubclass(value, ChromiumPageTest))]


def main(tests=sys.modules[__name__]):
    """Runs the page's tests of the module `tests` (this one, or another that builds on it), as the
    command line asks (see this module's usage)."""
    global SITE, ENGINE
    parser = argparse.ArgumentParser(description=tests.__doc__.split('\n\n')[0])
    parser.add_argument('--engine', choices=sorted(BROWSERS), default='chromium')
    parser.add_argument('site', type=pathlib.Path)
    parser.add_argument('classes', nargs='*')
    arguments = parser.parse_args()
    SITE, ENGINE = arguments.site.resolve(), arguments.engine
    unittest.main(module=tests, argv=[sys.argv[0], '-v'] + (arguments.classes or classes_for(ENGINE, tests)))


if __name__ == '__main__':
    main()
