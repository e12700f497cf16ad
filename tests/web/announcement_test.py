#!/usr/bin/python3
"""What the page tells screen readers after each key in a box: a polite live region says each
result, the failure tip is the alert, and keys other than Enter say nothing.

Usage: announcement_test.py [--engine chromium|webkit|gecko] SITE [CLASS ...], as page_test.py.

Every engine reads the live region from the DOM; Chromium also from its accessibility tree, which
is what a screen reader is given, and runs the cases that do not depend on the engine.
"""

import collections
import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import NOT_A_NUMBER, ChromiumPageTest, PageTest  # noqa: E402

REGION = 'announcement'

# Records each state of the live region's text that a change leaves, in order.
RECORD_ANNOUNCEMENTS = """
window.announced = [];
const region = document.getElementById(arguments[0]);
new MutationObserver(() => window.announced.push(region.textContent))
  .observe(region, {childList: true, characterData: true, subtree: true});
"""

# Resolves once a frame has been drawn after the keys sent so far, and the tasks queued by then have
# run: by then the page has put in what it announces.
FRAME_DRAWN = 'return new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));'

Step = collections.namedtuple('Step', 'box keys')
Case = collections.namedtuple('Case', 'name steps announced tip')

# Each case types `keys` into `box` for each step, on a fresh page; `announced` is each state that
# the live region goes through ('' where it is cleared), and `tip` the failure tip's text at the end.
CONVERSION = Case('Conversion', [Step('TxtCels', '100' + Keys.ENTER)], ['212 Fahrenheit, 373.15 Kelvin'], '')
FAILURE = Case('Failure', [Step('TxtCels', 'abc' + Keys.ENTER)], [], NOT_A_NUMBER)
EVERY_ENGINE = [CONVERSION, FAILURE]
ENGLISH = [
    CONVERSION,
    Case('KelvinRewritesItsOwnBox', [Step('TxtKel', '300.0' + Keys.ENTER)],
         ['26.85 Celsius, 80.33 Fahrenheit, 300 Kelvin'], ''),
    FAILURE,
    Case('FailureAfterAResultSilencesIt', [Step('TxtCels', '100' + Keys.ENTER), Step('TxtFahr', 'x' + Keys.ENTER)],
         ['212 Fahrenheit, 373.15 Kelvin', ''], NOT_A_NUMBER),
    Case('KeysOtherThanEnter', [Step('TxtCels', '100' + Keys.ENTER),
                                Step('TxtCels', '5' + Keys.BACKSPACE + Keys.ARROW_LEFT + '7' + Keys.DELETE)],
         ['212 Fahrenheit, 373.15 Kelvin'], ''),
    Case('TheSameResultTwice', [Step('TxtCels', '100' + Keys.ENTER), Step('TxtCels', Keys.ENTER)],
         ['212 Fahrenheit, 373.15 Kelvin', '', '212 Fahrenheit, 373.15 Kelvin'], ''),
]
GERMAN = [
    Case('DecimalComma', [Step('TxtCels', '36,6' + Keys.ENTER)], ['97,88 Fahrenheit, 309,75 Kelvin'], ''),
]

# The live region and the tip as the page lays them out and lets them take the focus.
READ_HIDDEN = """
const region = document.getElementById(arguments[0]);
const place = region.getBoundingClientRect(), style = getComputedStyle(region);
region.focus();
return {width: place.width, height: place.height, overflow: style.overflow, clipPath: style.clipPath,
        focused: document.activeElement === region, tabIndex: region.tabIndex};
"""


class AnnouncementCases:
    """The live region's text after each case of `cases()`, each on a fresh page."""

    def cases(self):
        raise NotImplementedError

    def open_page(self):
        super().open_page()
        self.browser.run(RECORD_ANNOUNCEMENTS, REGION)

    def announced_text(self):
        """The live region's text, as the screen reader is given it."""
        return self.text(REGION)

    def test_each_enter_that_converts_is_announced_and_a_failure_is_the_tips(self):
        for case in self.cases():
            with self.subTest(case.name):
                self.open_page()
                for step in case.steps:
                    self.type_into(step.box, step.keys)
                    self.browser.run(FRAME_DRAWN)
                self.assertEqual(self.browser.run('return window.announced'), case.announced)
                self.assertEqual(self.announced_text(), (case.announced or [''])[-1])
                self.assertEqual(self.text('tip'), case.tip)
                # The focus stays where the user typed.
                self.assertEqual(self.active_name(), case.steps[-1].box)


class Announcements(AnnouncementCases, PageTest):
    """A conversion and a failure, with the live region read from the DOM; the region and the tip as
    live regions that every engine passes on; the region hidden and out of reach."""

    def cases(self):
        return EVERY_ENGINE

    def test_the_region_and_the_tip_are_live_regions_in_every_engine(self):
        # Firefox makes no live region of an alert without its aria-live: a screen reader would not
        # speak the tip there.
        read = ('const element = document.getElementById(arguments[0]);'
                " return ['role', 'aria-live', 'aria-atomic'].map((name) => element.getAttribute(name));")
        self.assertEqual(self.browser.run(read, REGION), ['status', 'polite', 'true'])
        self.assertEqual(self.browser.run(read, 'tip'), ['alert', 'assertive', 'true'])

    def test_the_region_shows_nothing_and_takes_no_focus(self):
        self.type_into('TxtCels', '100' + Keys.ENTER)
        self.browser.run(FRAME_DRAWN)
        self.assertNotEqual(self.text(REGION), '')
        shown = self.browser.run(READ_HIDDEN, REGION)
        self.assertLessEqual(shown['width'] * shown['height'], 1, shown)
        self.assertEqual([shown['overflow'], shown['clipPath']], ['hidden', 'inset(50%)'])
        self.assertEqual([shown['focused'], shown['tabIndex']], [False, -1])
        self.assertEqual(self.active_name(), 'TxtCels')


class ReadFromTheAccessibilityTree:
    """Reads the live region from Chromium's accessibility tree, which is what a screen reader is
    given: its role, its politeness, and its text."""

    def announced_text(self):
        document = self.browser.cdp('DOM.getDocument')['root']['nodeId']
        element = self.browser.cdp('DOM.querySelector', {'nodeId': document, 'selector': '#' + REGION})['nodeId']
        backend = self.browser.cdp('DOM.describeNode', {'nodeId': element})['node']['backendNodeId']
        nodes = {node['nodeId']: node for node in self.browser.cdp('Accessibility.getFullAXTree')['nodes']}
        (region,) = [node for node in nodes.values() if node.get('backendDOMNodeId') == backend]
        self.assertEqual(region['role']['value'], 'status')
        properties = {item['name']: item['value'].get('value') for item in region.get('properties', [])}
        self.assertEqual([properties.get('live'), properties.get('atomic')], ['polite', True])
        self.assertNotIn('focusable', properties)

        def text(node):
            if node['role']['value'] == 'StaticText':
                return node.get('name', {}).get('value', '')
            return ''.join(text(nodes[child]) for child in node.get('childIds', []) if child in nodes)

        return text(region)


class ChromiumAnnouncements(ReadFromTheAccessibilityTree, Announcements, ChromiumPageTest):
    """Every case, with the live region read from Chromium's accessibility tree."""

    def cases(self):
        return ENGLISH


class GermanAnnouncements(ReadFromTheAccessibilityTree, AnnouncementCases, ChromiumPageTest):
    """A page whose language writes "," as its decimal separator: the sentence has the boxes' numbers."""

    language = 'de-DE'

    def cases(self):
        return GERMAN


if __name__ == '__main__':
    page_test.main(sys.modules[__name__])
