// The desktop files as `cmake --install` lays them out: they must tell the desktop the same
// things as the program's version record, name the installed program and icon, and carry the
// icon's pixel art unchanged at every size.
#include "icon_images.h"
#include "version_record.h"
#include "xpm_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QXmlStreamReader>

#include <map>
#include <ostream>
#include <string>

namespace {

const QString prefix = QStringLiteral(ZOLVANI_INSTALL_PREFIX);
const QString desktopId = QStringLiteral(ZOLVANI_DESKTOP_ID);

QString installed(const QString& path) { return prefix + QLatin1Char('/') + path; }

// The keys of the [Desktop Entry] group.
std::map<QString, QString> desktopEntry() {
    QFile file(installed(QStringLiteral("share/applications/") + desktopId + QStringLiteral(".desktop")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    std::map<QString, QString> keys;
    QString group;
    while (!file.atEnd()) {
        // readLine() keeps the newline that ends the line and chopped(1) takes it off; Text mode
        // has already turned a CR LF pair into that one character.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        // The header is kept with its brackets. Keys before the first header, or under another
        // group, fail the comparison below and are left out.
        if (line.startsWith(QLatin1Char('['))) {
            group = line;
        } else if (group == QLatin1String("[Desktop Entry]") && line.contains(QLatin1Char('='))) {
            // The first '=' splits the line and later ones stay in the value: "Exec=a --b=c" gives
            // the key Exec and the value "a --b=c". A repeated key keeps its last value.
            keys[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
        }
    }
    return keys;
}

// The metainfo file's elements by path ("component/releases/release"), each with its text and
// attributes; only the first of elements of the same path is kept.
struct Element {
    QString text;
    std::map<QString, QString> attributes;
};

std::map<QString, Element> metainfo() {
    QFile file(installed(QStringLiteral("share/metainfo/") + desktopId + QStringLiteral(".metainfo.xml")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<QString, Element> elements;
    // Names of the elements now open, root first: a start tag adds one and its end tag removes it,
    // so the joined names are the key of the innermost element.
    QStringList path;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            // The entry is made even for an element with no text or attributes. For a path seen
            // before it is the old entry, where emplace() leaves a value already stored: of two
            // releases, the first one's version stays.
            Element& element = elements[path.join(QLatin1Char('/'))];
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                element.attributes.emplace(attribute.name().toString(), attribute.value().toString());
            }
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            Element& element = elements[path.join(QLatin1Char('/'))];
            // Text after the first run is ignored. simplified() turns line breaks and indentation
            // into single spaces, so a paragraph wrapped in the XML still equals a one-line
            // description.
            if (element.text.isEmpty()) {
                element.text = xml.text().toString().simplified();
            }
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    // atEnd() also turns true on a parse error, so malformed XML ends the loop quietly and only
    // this check tells it from a complete read.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

}  // namespace

TEST(DesktopEntry, NamesAndDescribesTheProgramAsItsVersionRecordDoes) {
    const auto keys = desktopEntry();
    // at() throws for a missing key, which GoogleTest reports as a failure, so an absent key is
    // not mistaken for an empty value.
    EXPECT_EQ(keys.at(QStringLiteral("Name")), QStringLiteral(ZOLVANI_PRODUCT_NAME));
    EXPECT_EQ(keys.at(QStringLiteral("Comment")), QStringLiteral(ZOLVANI_FILE_DESCRIPTION));
    // Under X11 desktops match windows to entries by class, which Qt takes from the application name.
    EXPECT_EQ(keys.at(QStringLiteral("StartupWMClass")), QStringLiteral(ZOLVANI_PRODUCT_NAME));
}

TEST(DesktopEntry, StartsTheInstalledProgramWithTheInstalledIcon) {
    const auto keys = desktopEntry();
    EXPECT_EQ(keys.at(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(keys.at(QStringLiteral("Exec")), QStringLiteral(ZOLVANI_INTERNAL_NAME));
    const QFileInfo program(installed(QStringLiteral("bin/") + keys.at(QStringLiteral("Exec"))));
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << program.filePath().toStdString();
    EXPECT_EQ(keys.at(QStringLiteral("Icon")), desktopId);
    EXPECT_EQ(keys.at(QStringLiteral("Terminal")), QStringLiteral("false"));
}

TEST(Metainfo, DescribesTheSameApplicationAsTheDesktopEntry) {
    const auto elements = metainfo();
    EXPECT_EQ(elements.at(QStringLiteral("component")).attributes.at(QStringLiteral("type")),
              QStringLiteral("desktop-application"));
    EXPECT_EQ(elements.at(QStringLiteral("component/id")).text, desktopId);
    EXPECT_EQ(elements.at(QStringLiteral("component/launchable")).text, desktopId + QStringLiteral(".desktop"));
    EXPECT_EQ(elements.at(QStringLiteral("component/name")).text, QStringLiteral(ZOLVANI_PRODUCT_NAME));
    EXPECT_EQ(elements.at(QStringLiteral("component/description/p")).text, QStringLiteral(ZOLVANI_FILE_DESCRIPTION));
    EXPECT_EQ(elements.at(QStringLiteral("component/provides/binary")).text, QStringLiteral(ZOLVANI_INTERNAL_NAME));
}

TEST(Metainfo, NamesTheLicencesOfTheProgramAndOfItself) {
    const auto elements = metainfo();
    EXPECT_EQ(elements.at(QStringLiteral("component/project_license")).text, QStringLiteral("MIT"));
    EXPECT_EQ(elements.at(QStringLiteral("component/metadata_license")).text, QStringLiteral("CC0-1.0"));
}

TEST(Metainfo, CarriesTheReleaseTheContentRatingAndTheScreenshot) {
    const auto elements = metainfo();
    // metainfo() keeps the first release's version, so the current release has to head the list
    // when older ones are kept.
    EXPECT_EQ(elements.at(QStringLiteral("component/releases/release")).attributes.at(QStringLiteral("version")),
              QStringLiteral(ZOLVANI_FILE_VERSION_TEXT));
    EXPECT_EQ(elements.at(QStringLiteral("component/content_rating")).attributes.at(QStringLiteral("type")),
              QStringLiteral("oars-1.1"));
    const QString screenshot = elements.at(QStringLiteral("component/screenshots/screenshot/image")).text;
    EXPECT_TRUE(screenshot.startsWith(QStringLiteral("https://"))) << screenshot.toStdString();
    // The published copy of the project's own screenshot.
    const QString published = QStringLiteral("docs/zolvani-window.png");
    // One relative path serves both checks: the address must end in it and the source tree must
    // hold it, so renaming the picture on one side alone fails. Nothing is downloaded.
    EXPECT_TRUE(screenshot.endsWith(QLatin1Char('/') + published)) << screenshot.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ZOLVANI_SOURCE_DIR "/") + published));
}

// `size` divided by `factor` must give the width and height of `picture`, as the pixel lookup
// relies on it: 256 / 8 is 32.
struct IconSize {
    int size;
    const char* const* picture;
    int factor;
};

// Names a case in the test output by its size.
void PrintTo(const IconSize& icon, std::ostream* out) { *out << icon.size << 'x' << icon.size; }

class InstalledIcon : public testing::TestWithParam<IconSize> {};

TEST_P(InstalledIcon, IsThePixelArtEnlargedByAWholeFactor) {
    const IconSize& expected = GetParam();
    const QString size = QString::number(expected.size);
    const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size, desktopId));
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull()) << path.toStdString();
    // ASSERT rather than EXPECT: the loops run over the icon's own size, and a larger icon would
    // index past the end of the picture's pixels.
    ASSERT_EQ(icon.size(), QSize(expected.size, expected.size));

    const zolvani::XpmImage picture = zolvani::parseXpm(expected.picture);
    int mismatches = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // Whole-number division maps each block of `factor` by `factor` pixels to one source
            // pixel: at factor 8, x = 17 and y = 9 fall in column 2 of row 1, index 1 * 32 + 2 =
            // 34.
            const auto& source = picture.pixels[std::size_t((y / expected.factor) * picture.width + x / expected.factor)];
            // An empty source pixel is expected fully transparent, any other fully opaque, so a
            // half-transparent edge from smooth scaling counts as a mismatch.
            const QRgb want = source ? 0xFF000000u | *source : 0u;
            // Fully transparent pixels may keep any colour; only their alpha counts.
            const QRgb got = qAlpha(icon.pixel(x, y)) == 0 ? 0u : icon.pixel(x, y);
            mismatches += got == want ? 0 : 1;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryThemeSize, InstalledIcon,
                         testing::Values(IconSize{16, zolvaniIconXpm16x16, 1}, IconSize{32, zolvaniIconXpm32x32, 1},
                                         IconSize{64, zolvaniIconXpm32x32, 2}, IconSize{128, zolvaniIconXpm32x32, 4},
                                         IconSize{256, zolvaniIconXpm32x32, 8}),
                         [](const testing::TestParamInfo<IconSize>& info) {
                             return std::to_string(info.param.size) + "x" + std::to_string(info.param.size);
                         });
