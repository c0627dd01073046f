// What this program does with an SVG before Qt draws it: the gzip unpacking
// with its limit, the text Qt is given (pictures checked and put in, nothing
// that makes Qt read a file), what is counted against the limit, and the size
// a drawing is made at.
#include "support/gzipped.h"
#include "support/test_main.h"
#include "viewers/bounded_inflate.h"
#include "viewers/diagram_limits.h"
#include "viewers/drawing_size.h"
#include "viewers/svg_check.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <map>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// The image is red, 4 bytes per pixel, and encoded as PNG in memory. It serves both as a named
// file and as data-URL content, and it is counted as 16 x 8 x 4 = 512 bytes of pixels, not as its
// PNG size.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every document made here starts with one element, the <svg>, and declares the xlink namespace.
// That is why one child element gives 2 * element in the rows below.
QByteArray svg_of(const QByteArray& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' "
           "height='10'>" +
           body + "</svg>";
}

// Each image is the same 20 x 10 as the svg_of document.
QByteArray image_of(const QByteArray& href) { return "<image width='20' height='10' xlink:href='" + href + "'/>"; }

// The files a test's SVG names: a small PNG, an SVG, one outside the folder.
named_picture read_named(const QString& name) {
    // Static, so the PNG and the SVG are built once for all rows.
    static const std::map<QString, QByteArray> files{{QStringLiteral("router.png"), png({16, 8})},
                                                     {QStringLiteral("drawing.svg"), svg_of("<g/>")}};
    // Names are compared exactly. The " ../secret.png " row therefore depends on check_svg
    // trimming the spaces before it asks for the file.
    if (name == QLatin1String("../secret.png")) return {named_picture::found::outside, {}};
    if (name == QLatin1String("huge.png")) return {named_picture::found::too_large, {}};
    const auto file = files.find(name);
    // Any name not listed, such as gone.png, counts as missing.
    if (file == files.end()) return {named_picture::found::missing, {}};
    return {named_picture::found::read, file->second};
}

// This short name keeps the cost sums in the rows readable.
constexpr qint64 element = svg_element_cost;

}  // namespace

// There are four row-driven tests: gzip unpacking, the verdict and cost of an SVG, the text handed
// to Qt, and the size a drawing is made at.
class tst_svg_check : public QObject {
    Q_OBJECT

private slots:
    void gzip_unpacks_within_its_limit_data();
    void gzip_unpacks_within_its_limit();
    void svg_is_judged_data();
    void svg_is_judged();
    void text_for_qt_names_no_file_data();
    void text_for_qt_names_no_file();
    void drawing_fits_what_is_left_data();
    void drawing_fits_what_is_left();
};

void tst_svg_check::gzip_unpacks_within_its_limit_data() {
    // The limit here is 10 bytes, passed to inflate_gzip below. Nine and ten bytes unpack; eleven
    // are refused with no bytes.
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray ten("0123456789");
    QTest::addRow("under the limit") << gzipped("012345678") << int(inflate_outcome::unpacked)
                                     << QByteArray("012345678");
    QTest::addRow("at the limit") << gzipped(ten) << int(inflate_outcome::unpacked) << ten;
    QTest::addRow("one byte over") << gzipped(ten + 'x') << int(inflate_outcome::too_large) << QByteArray();
    // A megabyte of zeros packs small, but unpacking must stop at the limit and refuse.
    QTest::addRow("a megabyte of zeros, over")
        << gzipped(QByteArray(1 << 20, '\0')) << int(inflate_outcome::too_large) << QByteArray();
    // Even empty content makes a non-empty gzip stream, which is why the test can require every
    // packed row to be non-empty.
    QTest::addRow("empty") << gzipped({}) << int(inflate_outcome::unpacked) << QByteArray();
    QTest::addRow("what follows the stream is ignored")
        << gzipped("abc") + "trailing" << int(inflate_outcome::unpacked) << QByteArray("abc");
    // Twelve bytes is barely past the ten-byte gzip header, so the stream ends before its data and
    // trailer.
    QTest::addRow("cut short") << gzipped(ten).left(12) << int(inflate_outcome::damaged) << QByteArray();
    QByteArray wrong_sum = gzipped(ten);
    // A gzip stream ends with a 4-byte CRC32 and then the 4-byte length. The byte 6 from the end
    // lies inside the CRC32, so flipping one bit there breaks the check sum only.
    wrong_sum[wrong_sum.size() - 6] = char(wrong_sum[wrong_sum.size() - 6] ^ 1);
    QTest::addRow("check sum wrong") << wrong_sum << int(inflate_outcome::damaged) << QByteArray();
    QTest::addRow("not gzip") << QByteArray("<svg/>") << int(inflate_outcome::damaged) << QByteArray();
    // The magic bytes with nothing after them are damaged, not an empty stream.
    QTest::addRow("the magic alone") << QByteArray("\x1f\x8b") << int(inflate_outcome::damaged) << QByteArray();
}

void tst_svg_check::gzip_unpacks_within_its_limit() {
    QFETCH(QByteArray, packed);
    QFETCH(int, outcome);
    QFETCH(QByteArray, bytes);
    QVERIFY(!packed.isEmpty());
    const inflated_bytes unpacked = inflate_gzip(packed, 10);
    QCOMPARE(int(unpacked.outcome), outcome);
    QCOMPARE(unpacked.bytes, bytes);
}

void tst_svg_check::svg_is_judged_data() {
    // Content is the sum of the element costs plus 4 bytes for each pixel of each picture put in.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<qint64>("content");  // counted, when usable
    QTest::addColumn<QString>("reference");
    const QByteArray small_png = "data:image/png;base64," + png({16, 8}).toBase64();
    QTest::addRow("a drawing") << svg_of("<rect width='5' height='5'/>") << int(svg_verdict::usable) << 2 * element
                               << "";
    QTest::addRow("not well-formed") << svg_of("<g>") << int(svg_verdict::not_a_picture) << qint64(0) << "";
    QTest::addRow("not XML") << QByteArray("\x89PNG\r\n") << int(svg_verdict::not_a_picture) << qint64(0) << "";
    // The xlink prefix is never declared here, yet Qt still reads the link. The check follows Qt
    // and counts the picture.
    QTest::addRow("an undeclared prefix, as Qt reads it")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><image width='2' height='2' xlink:href='") + small_png +
               "'/></svg>"
        << int(svg_verdict::usable) << 2 * element + 16 * 8 * 4 << "";
    QTest::addRow("a picture held as data")
        << svg_of(image_of(small_png)) << int(svg_verdict::usable) << 2 * element + 16 * 8 * 4 << "";
    // Percent-encoded data decodes to the same 16 x 8 picture, so it costs the same 512 bytes.
    QTest::addRow("a picture held as percent-encoded data")
        << svg_of(image_of("data:image/png," + png({16, 8}).toPercentEncoding())) << int(svg_verdict::usable)
        << 2 * element + 16 * 8 * 4 << "";
    QTest::addRow("a picture named") << svg_of(image_of("router.png")) << int(svg_verdict::usable)
                                     << 2 * element + 16 * 8 * 4 << "";
    // Two images naming one file are counted twice: 3 elements and 2 x 512 bytes.
    QTest::addRow("each picture counts") << svg_of(image_of("router.png") + image_of("router.png"))
                                         << int(svg_verdict::usable) << 3 * element + 2 * 16 * 8 * 4 << "";
    // The image element is still counted, but the picture it names is not.
    QTest::addRow("a missing picture is left out")
        << svg_of(image_of("gone.png")) << int(svg_verdict::usable) << 2 * element << "";
    QTest::addRow("data that is no picture is left out")
        << svg_of(image_of("data:text/plain,hello")) << int(svg_verdict::usable) << 2 * element << "";
    // An SVG inside an SVG is refused outright, whether it is named, held as data, or held as gzip
    // data with no media type.
    QTest::addRow("an SVG named") << svg_of(image_of("drawing.svg")) << int(svg_verdict::not_a_picture) << qint64(0)
                                  << "";
    QTest::addRow("an SVG held as data") << svg_of(image_of("data:image/svg+xml;base64," + svg_of("").toBase64()))
                                         << int(svg_verdict::not_a_picture) << qint64(0) << "";
    QTest::addRow("a compressed SVG held as data") << svg_of(image_of("data:;base64," + gzipped(svg_of("")).toBase64()))
                                                   << int(svg_verdict::not_a_picture) << qint64(0) << "";
    // The reported reference is the name with its spaces trimmed.
    QTest::addRow("a file outside") << svg_of(image_of(" ../secret.png ")) << int(svg_verdict::reaches_outside)
                                    << qint64(0) << "../secret.png";
    // huge.png comes back too_large from read_named, which becomes too_much_text here.
    QTest::addRow("a named file over the text limit")
        << svg_of(image_of("huge.png")) << int(svg_verdict::too_much_text) << qint64(0) << "";
    // Neither a #fragment nor a web link is read as a file. The <svg>, <use>, <a> and <g> make 4
    // elements.
    QTest::addRow("a link to another element is no file")
        << svg_of("<use xlink:href='#a'/><a xlink:href='https://example.org/'><g/></a>") << int(svg_verdict::usable)
        << 4 * element << "";
    // 96 MB: 12,288 elements, the <svg> one of them.
    QByteArray most, one_more;
    // The 12287 <g>s plus the <svg> make 12,288 elements, whose cost equals svg_content_limit
    // exactly.
    for (int i = 0; i < 12287; ++i) most += "<g/>";
    QTest::addRow("as many elements as may be built")
        << svg_of(most) << int(svg_verdict::usable) << svg_content_limit << "";
    // One element more than the previous row goes over the limit.
    QTest::addRow("one element more") << svg_of(most + "<g/>") << int(svg_verdict::too_much_content) << qint64(0) << "";
    // 2800 x 2800 x 4 bytes is 30 MB: three fit beside the <svg> and three <image>s, four do not.
    const QByteArray large = image_of("data:image/png;base64," + png({2800, 2800}).toBase64());
    QTest::addRow("pictures within the limit")
        << svg_of(large + large + large) << int(svg_verdict::usable) << 4 * element + 3 * 2800 * 2800 * 4 << "";
    QTest::addRow("pictures past the limit")
        << svg_of(large + large + large + large) << int(svg_verdict::too_much_content) << qint64(0) << "";
    // The spaces alone fill svg_text_limit, so the wrapper pushes the text over it.
    QTest::addRow("text over the limit") << svg_of(QByteArray(svg_text_limit, ' ')) << int(svg_verdict::too_much_text)
                                         << qint64(0) << "";
    // Each entity expands to ten of the one before: 10^7 characters from a few hundred.
    QByteArray laughs = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a0 'xxxxxxxxxx'>";
    // Entity a(i) is ten references to a(i-1), so each level multiplies the expansion by ten.
    for (int i = 1; i <= 7; ++i) {
        laughs += "<!ENTITY a" + QByteArray::number(i) + " '";
        for (int k = 0; k < 10; ++k) laughs += "&a" + QByteArray::number(i - 1) + ";";
        laughs += "'>";
    }
    laughs += "]>" + svg_of("<text>&a7;</text>");
    // This is refused as not a picture, not counted: as the row "an entity naming another" shows,
    // any entity that refers to another is refused.
    QTest::addRow("entities that expand past any limit")
        << laughs << int(svg_verdict::not_a_picture) << qint64(0) << "";
    // Qt expands each entity within its own limit, the text they make up
    // whole before it is handed on: what they could make is counted first.
    // A picture's name the entities make up is never written out, so only
    // the count made first refuses it.
    const auto named = [](const QByteArray& body) -> QByteArray {
        // ns supplies the namespace and big is 4000 characters, so each "&big;" expands to 4000.
        return "<!DOCTYPE svg [<!ENTITY ns 'http://www.w3.org/2000/svg'><!ENTITY big '" + QByteArray(4000, 'e') +
               "'>]><svg xmlns='&ns;'>" + body + "</svg>";
    };
    const QByteArray big = "&big;";
    QTest::addRow("entities of a drawing program")
        << named("<text>" + big.repeated(100) + "</text>") << int(svg_verdict::usable) << 2 * element << "";
    QTest::addRow("an entity named past the text limit")
        << named("<image width='1' height='1' xlink:href='" + big.repeated(svg_text_limit / 4000 + 1) + "'/>")
        << int(svg_verdict::too_much_text) << qint64(0) << "";
    QTest::addRow("an entity naming another")
        << QByteArray("<!DOCTYPE svg [<!ENTITY a 'x'><!ENTITY b '&a;'>]>") + svg_of("<text>&b;</text>")
        << int(svg_verdict::not_a_picture) << qint64(0) << "";
    // Qt's reader compares each attribute of an element with every one before it.
    const auto attributes = [](int count) {
        QByteArray tag = "<g";
        // The attributes are named a0 to a(count-1), so no two are the same.
        for (int k = 0; k < count; ++k) tag += " a" + QByteArray::number(k) + "='x'";
        return svg_of(tag + "/>");
    };
    QTest::addRow("as many attributes as may be")
        << attributes(svg_most_attributes) << int(svg_verdict::usable) << 2 * element << "";
    QTest::addRow("an attribute more") << attributes(svg_most_attributes + 1) << int(svg_verdict::not_a_picture)
                                       << qint64(0) << "";
}

void tst_svg_check::svg_is_judged() {
    QFETCH(QByteArray, text);
    QFETCH(int, verdict);
    QFETCH(qint64, content);
    QFETCH(QString, reference);
    // read_named answers for every picture the SVG names by path.
    const checked_svg checked = check_svg(text, read_named);
    QCOMPARE(int(checked.verdict), verdict);
    QCOMPARE(checked.reference, reference);
    // Every verdict except usable leaves the text empty, and then content is not compared.
    if (checked.verdict != svg_verdict::usable) {
        QVERIFY(checked.text.isEmpty());
        return;
    }
    QCOMPARE(checked.content, content);
    // The limit holds for the text after named pictures are put in as data, not only for the text
    // given.
    QVERIFY(checked.text.size() <= svg_text_limit);
}

void tst_svg_check::text_for_qt_names_no_file_data() {
    QTest::addColumn<QByteArray>("text");
    // Each listed piece must appear in, or be absent from, the text check_svg hands to Qt.
    // Attributes come back in double quotes.
    QTest::addColumn<QByteArrayList>("kept");     // in the text Qt is given
    QTest::addColumn<QByteArrayList>("dropped");  // never in it
    QTest::addRow("a named picture is put in as data")
        << svg_of(image_of("router.png"))
        << QByteArrayList{"xlink:href=\"data:image/png;base64," + png({16, 8}).toBase64() + "\""}
        << QByteArrayList{"router.png"};
    QTest::addRow("plain href, as newer readers take it")
        << svg_of("<image width='2' height='2' href='router.png'/>") << QByteArrayList{"href=\"data:image/png;base64,"}
        << QByteArrayList{"router.png"};
    QTest::addRow("a missing picture's name is dropped")
        << svg_of(image_of("gone.png")) << QByteArrayList{"<image width=\"20\" height=\"10\"/>"}
        << QByteArrayList{"gone.png", "href"};
    QTest::addRow("no style sheet instruction, no document type")
        << "<?xml version='1.0'?><?xml-stylesheet href='x.css'?><!DOCTYPE svg [<!ENTITY c 'red'>]>" +
               svg_of("<rect fill='&c;'/><!-- note -->")
        << QByteArrayList{"<rect fill=\"red\"/>"} << QByteArrayList{"x.css", "DOCTYPE", "ENTITY", "note"};
    QTest::addRow("prefixes and text kept as written")
        << svg_of("<style><![CDATA[rect { fill: red }]]></style><text x='1'>a &lt; b</text><s:g xmlns:s='u'/>")
        << QByteArrayList{"<![CDATA[rect { fill: red }]]>", "<text x=\"1\">a &lt; b</text>", "<s:g xmlns:s=\"u\"/>",
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\""}
        << QByteArrayList{};
}

void tst_svg_check::text_for_qt_names_no_file() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, kept);
    QFETCH(QByteArrayList, dropped);
    const checked_svg checked = check_svg(text, read_named);
    QCOMPARE(int(checked.verdict), int(svg_verdict::usable));
    // On failure, QVERIFY2 prints the whole text that was made.
    for (const QByteArray& part : kept) QVERIFY2(checked.text.contains(part), checked.text.constData());
    for (const QByteArray& part : dropped) QVERIFY2(!checked.text.contains(part), checked.text.constData());
}

void tst_svg_check::drawing_fits_what_is_left_data() {
    // Each row gives the wanted size, a byte budget at 4 bytes per pixel, and the size expected.
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<qint64>("most_bytes");
    QTest::addColumn<QSize>("size");
    QTest::addRow("fits") << QSize(1122, 658) << qint64(32) * 1024 * 1024 << QSize(1122, 658);
    QTest::addRow("exactly") << QSize(100, 50) << qint64(100 * 50 * 4) << QSize(100, 50);
    // 5000 bytes buys 1250 pixels, a quarter of 100 x 50. Halving each side gives 50 x 25 = 1250.
    QTest::addRow("a quarter of the pixels: half of each side") << QSize(100, 50) << qint64(100 * 50) << QSize(50, 25);
    QTest::addRow("a large window twice over")
        << QSize(8096, 4234) << diagram_allocation_limit_bytes << QSize(8010, 4189);
    // An empty wanted size still gives a 1 x 1 drawing.
    QTest::addRow("empty: 1 x 1") << QSize(0, 0) << qint64(1024) << QSize(1, 1);
    // 4000 bytes buys 1000 pixels. The height stays 1 and only the width shrinks, to 1000.
    QTest::addRow("a line, kept at 1 pixel high") << QSize(100000, 1) << qint64(4000) << QSize(1000, 1);
    // Even with no budget the result is 1 x 1, which is why the byte check below is skipped when
    // the budget is under 4.
    QTest::addRow("no room: 1 x 1") << QSize(640, 480) << qint64(0) << QSize(1, 1);
}

void tst_svg_check::drawing_fits_what_is_left() {
    QFETCH(QSize, wanted);
    QFETCH(qint64, most_bytes);
    QFETCH(QSize, size);
    const QSize drawn = drawing_size(wanted, most_bytes);
    QCOMPARE(drawn, size);
    // When at least one pixel fits, the drawing never uses more bytes than allowed.
    if (most_bytes >= 4) QVERIFY(qint64{drawn.width()} * drawn.height() * 4 <= most_bytes);
}

MIRELTEST_TEST_MAIN(tst_svg_check)
#include "tst_svg_check.moc"
