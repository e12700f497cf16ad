#include "page_markup.h"

#include "number_text.h"
#include "reading_order.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace zolvani::web {

using form::ControlDescription;
using form::ControlKind;

std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

double pointsToPixels(double points) { return points * 96 / 72; }

// The font of the controls that name none, the entry boxes: the sans-serif face of the desktop
// windows' dialogs at their size. Named, with its stand-ins, since each browser's own font for
// text boxes has digits of another width, too wide in some for "373.15" to fit its box.
constexpr form::Font DefaultControlFont{"MS Sans Serif", 9.75};

// The requested face first, then faces of the same role that the common systems have, then the
// generic family of that role.
std::string fontFamilies(std::string_view family) {
    if (family == "MS Sans Serif") {
        return R"("MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", Arial, sans-serif)";
    }
    if (family == "DomCasual") {
        return R"("DomCasual", "Comic Sans MS", "Comic Neue", cursive)";
    }
    return fmt::format(R"("{}", sans-serif)", family);
}

std::string_view textAlign(form::Alignment alignment) {
    switch (alignment) {
    case form::Alignment::Left: return "left";
    case form::Alignment::Right: return "right";
    case form::Alignment::Centre: return "center";
    }
    return "left";
}

struct Nesting {
    std::vector<const ControlDescription*> onWindow;
    std::map<std::string_view, std::vector<const ControlDescription*>> inFrame;
};

Nesting nestInReadingOrder(std::span<const ControlDescription> controls) {
    Nesting nesting;
    for (std::size_t index : form::readingOrder(controls)) {
        const ControlDescription& control = controls[index];
        (control.container.empty() ? nesting.onWindow : nesting.inFrame[control.container]).push_back(&control);
    }
    return nesting;
}

const ControlDescription* unitLabelOf(std::span<const ControlDescription> controls, EntryField field) {
    for (const ControlDescription& control : controls) {
        if (control.unitOf == field) {
            return &control;
        }
    }
    return nullptr;
}

class MarkupWriter {
public:
    explicit MarkupWriter(const form::WindowDescription& window)
        : window_(window),
          nesting_(nestInReadingOrder(window.controls)),
          firstFocus_(form::firstFocusStop(window.controls)) {}

    std::string write() {
        for (const ControlDescription* control : nesting_.onWindow) {
            writeControl(*control);
        }
        return std::move(out_);
    }

private:
    void writeControl(const ControlDescription& control) {
        const std::string name = htmlEscaped(control.name);
        switch (control.kind) {
        case ControlKind::Button:
            out_ += fmt::format(R"(<button type="button" id="{}" class="button")", name);
            if (!control.accessibleName.empty()) {
                out_ += fmt::format(R"( aria-label="{}")", htmlEscaped(control.accessibleName));
            }
            out_ += fmt::format("{}>{}</button>\n", autofocus(control), htmlEscaped(control.caption));
            break;
        case ControlKind::Frame:
            out_ += fmt::format(R"(<div id="{0}" class="frame" role="group" aria-labelledby="{0}-caption">)"
                                "\n"
                                R"(<span id="{0}-caption" class="caption">{1}</span>)"
                                "\n",
                                name, htmlEscaped(control.caption));
            for (const ControlDescription* inside : nesting_.inFrame[control.name]) {
                if (inside->field) {
                    writeUnit(*inside);
                } else if (!inside->unitOf) {
                    writeControl(*inside);
                }
            }
            out_ += "</div>\n";
            break;
        case ControlKind::Label: {
            // A label on the window itself is its banner, the page's heading.
            const std::string_view element = control.container.empty() ? "h1" : "div";
            out_ += fmt::format(R"(<{0} id="{1}" class="label">{2}</{0}>)"
                                "\n",
                                element, name, htmlEscaped(control.caption));
            break;
        }
        case ControlKind::EntryBox: {
            const ControlDescription* label = unitLabelOf(window_.controls, *control.field);
            // Typed numbers are neither completed, corrected, capitalised nor remembered by the
            // browser; the phone's full keyboard offers the digits, separators, minus and E, and
            // labels its Enter key for what Enter does here: go and convert.
            out_ += fmt::format(R"(<input type="text" id="{}" class="box" data-field="{}" aria-labelledby="{}")"
                                R"( autocomplete="off" autocapitalize="off" autocorrect="off" spellcheck="false")"
                                R"( enterkeyhint="go"{}>)"
                                "\n",
                                name, indexOf(*control.field),
                                htmlEscaped(label != nullptr ? label->name : ""), autofocus(control));
            break;
        }
        }
    }

    // A unit label with its box, which a narrow screen keeps on one row.
    void writeUnit(const ControlDescription& box) {
        out_ += R"(<div class="unit">)"
                "\n";
        if (const ControlDescription* label = unitLabelOf(window_.controls, *box.field)) {
            writeControl(*label);
        }
        writeControl(box);
        out_ += "</div>\n";
    }

    std::string_view autofocus(const ControlDescription& control) const {
        return &control == firstFocus_ ? " autofocus" : "";
    }

    const form::WindowDescription& window_;
    Nesting nesting_;
    const ControlDescription* firstFocus_;
    std::string out_;
};

// What a control looks like on any screen: colours, letters, alignment, border. Text is never
// smaller than --smallest-text, which the style sheet sets for narrow screens.
std::string lookRule(const ControlDescription& control) {
    std::string rule = fmt::format("#{} {{ background: {}; text-align: {}; color: {};", control.name,
                                   cssColour(control.background), textAlign(control.alignment),
                                   cssColour(control.textColour));
    const form::Font& font = control.font.family.empty() ? DefaultControlFont : control.font;
    rule += fmt::format(" font-family: {}; font-size: max(var(--smallest-text), {}px);", fontFamilies(font.family),
                        pointsToPixels(font.points));
    if (control.border) {
        rule += fmt::format(" border: 1px solid {};", cssColour(control.textColour));
    }
    rule += " }\n";
    return rule;
}

// Where a control stands in the window's listed layout: twips ÷ 15 as CSS pixels.
std::string placeRule(const ControlDescription& control) {
    const form::Twips& place = control.place;
    return fmt::format("#{} {{ left: {}px; top: {}px; width: {}px; height: {}px; }}\n", control.name,
                       form::pixelsFromTwips(place.left), form::pixelsFromTwips(place.top),
                       form::pixelsFromTwips(place.width), form::pixelsFromTwips(place.height));
}

// The width of the widest unit label in ems of its font: its listed size fits its caption, so a
// column of labels this wide lines up their boxes on a narrow screen.
double widestUnitLabel(std::span<const ControlDescription> controls) {
    double widest = 0;
    for (const ControlDescription& control : controls) {
        if (control.unitOf) {
            widest = std::max(widest, form::pixelsFromTwips(control.place.width) / pointsToPixels(control.font.points));
        }
    }
    return std::ceil(widest * 100) / 100;
}

// The number of characters of the longest text the core writes: a negative number of 15 digits
// with a three-digit exponent. As wide in digits (ch), it fits: E and + are wider than a digit,
// the point and - narrower, and together no wider than as many digits in the faces named.
std::size_t longestNumberText() { return FormatNumber(-std::numeric_limits<double>::max(), ".").size(); }

// The listed layout: each control at its listed place and size (placeRule), on a window of its listed
// size.
constexpr std::string_view ListedRules = R"(.window { position: relative; margin: 0 auto; overflow: hidden; }
.window > *, .frame > *, .unit > * { position: absolute; margin: 0; padding: 0; }
.unit { display: contents; }
.caption { left: 0.5em; top: 0; }
)";

// The reflowed layout (a phone, a touch screen, a desktop zoomed in): nothing is scaled down. The
// banner on top, the frames one under another as wide as the screen, in each its unit labels and
// boxes in reading order, a label and its box on one row where they fit, and Exit at the end. Text
// is as large as a phone shows it without magnifying the page, and what takes a touch is as tall as
// a fingertip. The tip takes room of its own under its box (web/shell.js), as a phone's form shows
// an error.
constexpr std::string_view ReflowedRules = R"(.window { --smallest-text: 16px; display: flex; flex-direction: column; gap: 4px; padding-bottom: 8px; }
.window > .label { margin: 0; padding: 8px; white-space: normal; }
.frame { position: relative; display: flex; flex-direction: column; gap: 8px; padding: 0 8px 10px; }
.caption { position: relative; align-self: flex-start; margin-left: 0.5em; }
.unit { position: relative; display: flex; flex-wrap: wrap; align-items: center; gap: 4px 6px; }
.unit > .label { flex: none; padding: 2px 0; }
.unit > .box { flex: 1 1 0; box-sizing: content-box; min-height: 44px; }
.button { align-self: flex-end; min-height: 44px; margin-right: 8px; padding: 4px 12px; }
.tip { --takes-room: below; font-size: 16px; }
)";

// A coarse pointer (a finger) gets the reflowed layout at any width, with its touch-sized controls;
// a mouse gets the listed one wherever the page has the window's width. The width is the page's
// own room (a container query on the page, which the style sheet names), which a classic scrollbar
// narrows: a media query would count the scrollbar's width too.
constexpr std::string_view Finger = "(pointer: coarse)";

std::string asWideAsTheWindow(const form::WindowDescription& window) {
    return fmt::format("(min-width: {}px)", form::pixelsFromTwips(window.outer.width));
}

}  // namespace

std::string cssColour(form::Colour colour) {
    const form::Colour bgr = form::paintedColour(colour);
    return fmt::format("#{:02X}{:02X}{:02X}", bgr & 0xFFu, (bgr >> 8) & 0xFFu, (bgr >> 16) & 0xFFu);
}

std::string controlsMarkup(const form::WindowDescription& window) { return MarkupWriter(window).write(); }

std::string windowStyles(const form::WindowDescription& window) {
    std::string styles = fmt::format("#{} {{ background: {}; }}\n", window.name, cssColour(window.background));
    for (const ControlDescription& control : window.controls) {
        styles += lookRule(control);
    }
    // The tip in the window's own face, as the desktop windows letter theirs.
    styles += fmt::format(".tip {{ font-family: {}; }}\n", fontFamilies(DefaultControlFont.family));

    std::string listed(ListedRules);
    // The client area takes the whole listed size, as in the desktop windows.
    listed += fmt::format("#{} {{ width: {}px; height: {}px; }}\n", window.name,
                          form::pixelsFromTwips(window.outer.width), form::pixelsFromTwips(window.outer.height));
    for (const ControlDescription& control : window.controls) {
        listed += placeRule(control);
    }
    styles += fmt::format("@media not all and {} {{\n@container page {} {{\n{}}}\n}}\n", Finger,
                          asWideAsTheWindow(window), listed);

    const std::string reflowed =
        fmt::format("{}.unit > .label {{ min-width: {}em; }}\n.unit > .box {{ min-width: {}ch; }}\n", ReflowedRules,
                    widestUnitLabel(window.controls), longestNumberText());
    // Under either condition: CSS has no "or" between a media query and a container query.
    styles += fmt::format("@media {} {{\n{}}}\n", Finger, reflowed);
    styles += fmt::format("@container page not {} {{\n{}}}\n", asWideAsTheWindow(window), reflowed);
    return styles;
}

}  // namespace zolvani::web
