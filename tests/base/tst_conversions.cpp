/*
 * Checks the number and size conversions with Qt's data-driven tests. Each slot ending in _data
 * builds a table of named rows. Qt then runs the slot of the same name without the suffix once per
 * row. That slot fetches the row's columns by name and compares the conversion's result with the
 * expected column. Rows whose input cannot be converted carry a flag, or expect std::nullopt,
 * instead of a value.
 */
#include "base/conversions.h"
#include "support/test_main.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace mireltest;

// The slots come in pairs. Each test slot's columns must match, in name and type, those its _data
// partner adds, or QFETCH fails at run time.
class tst_conversions : public QObject {
    Q_OBJECT

private slots:
    void number_to_text_has_sign_position_data();
    void number_to_text_has_sign_position();
    void plain_text_keeps_leading_zero_data();
    void plain_text_keeps_leading_zero();
    void text_to_number_reads_the_leading_number_data();
    void text_to_number_reads_the_leading_number();
    void text_to_number_says_when_beyond_a_double_data();
    void text_to_number_says_when_beyond_a_double();
    void half_goes_to_even_neighbour_data();
    void half_goes_to_even_neighbour();
    void integer_part_drops_fraction_data();
    void integer_part_drops_fraction();
    void a_size_is_said_in_the_largest_exact_unit_data();
    void a_size_is_said_in_the_largest_exact_unit();
};

void tst_conversions::number_to_text_has_sign_position_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The first character always holds the sign: a blank for zero and positive values, '-' for
    // negative ones, as the rows for 7 and -12 show.
    QTest::addRow("positive whole number has a leading blank") << 7.0 << " 7";
    QTest::addRow("zero has a leading blank") << 0.0 << " 0";
    // Negative zero gets the blank, not '-', so it cannot be told apart from 0.0.
    QTest::addRow("negative zero reads as zero") << -0.0 << " 0";
    QTest::addRow("half has no zero before the point") << 0.5 << " .5";
    QTest::addRow("negative fraction has no zero before the point") << -0.25 << "-.25";
    QTest::addRow("fraction above one") << 45.5 << " 45.5";
    QTest::addRow("negative whole number") << -12.0 << "-12";
    QTest::addRow("fifteen significant digits") << 1.0 / 3.0 << " .333333333333333";
    // Fifteen significant digits leave six after the point once nine are used before it, so
    // .123456789 rounds to .123457.
    QTest::addRow("rounded to fifteen digits") << 123456789.123456789 << " 123456789.123457";
    // Outside the range written plainly, an exponent appears with its sign and at least two
    // digits, as in E+20 and E-05.
    QTest::addRow("large value takes an exponent") << 1e20 << " 1E+20";
    QTest::addRow("small value takes an exponent") << 0.00001 << " 1E-05";
    QTest::addRow("sixteen-bit extremes") << 32767.0 << " 32767";
}

void tst_conversions::number_to_text_has_sign_position() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(number_to_text(value), text);
}

void tst_conversions::plain_text_keeps_leading_zero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Unlike number_to_text, there is no sign blank for positives, and a zero stays before the
    // point.
    QTest::addRow("whole number") << 30.0 << "30";
    QTest::addRow("half") << 0.5 << "0.5";
    QTest::addRow("negative fraction") << -0.25 << "-0.25";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("fraction above one") << 45.5 << "45.5";
}

void tst_conversions::plain_text_keeps_leading_zero() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(number_to_plain_text(value), text);
}

void tst_conversions::text_to_number_reads_the_leading_number_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Text with no number in it still reads as a value of 0, not as std::nullopt; the test
    // verifies has_value for every row here.
    QTest::addRow("empty text") << "" << 0.0;
    QTest::addRow("letters only") << "abc" << 0.0;
    QTest::addRow("leading blank") << " 30" << 30.0;
    QTest::addRow("trailing letters stop reading") << " -12.5e1xyz" << -125.0;
    // Spaces, tabs and line feeds are skipped even between digits: "\t\n 4\t2" reads as 42. A
    // carriage return ends the number instead, so "4\r2" gives 4.
    QTest::addRow("tabs and line feeds are skipped") << "\t\n 4\t2" << 42.0;
    QTest::addRow("blanks inside the digits are skipped") << "1 000" << 1000.0;
    QTest::addRow("carriage return stops reading") << "4\r2" << 4.0;
    QTest::addRow("second decimal point stops reading") << "1.2.3" << 1.2;
    QTest::addRow("exponent letter without digits") << "1e" << 1.0;
    QTest::addRow("exponent sign without digits") << "2e+" << 2.0;
    QTest::addRow("lone minus") << "-" << 0.0;
    QTest::addRow("lone point") << "." << 0.0;
    // Traced: the sign '+', then .5, then e-1, giving 0.05; the 'x' ends reading.
    QTest::addRow("plus, point, exponent, junk") << "+.5e-1x" << 0.05;
    QTest::addRow("upper-case exponent") << "3E2" << 300.0;
    QTest::addRow("fraction") << "45.5" << 45.5;
    QTest::addRow("sign after blanks") << "  -7" << -7.0;
    // Underflow gives 0, while overflow, in the next table, gives std::nullopt.
    QTest::addRow("too small for a double reads as zero") << "1e-999" << 0.0;
    QTest::addRow("infinity is not a number here") << "inf" << 0.0;
}

void tst_conversions::text_to_number_reads_the_leading_number() {
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> read = text_to_number(text);
    QVERIFY(read.has_value());
    // For doubles, QCOMPARE uses Qt's fuzzy comparison, so 0.05 and 1.2 need not match bit for
    // bit.
    QCOMPARE(*read, value);
}

void tst_conversions::text_to_number_says_when_beyond_a_double_data() {
    QTest::addColumn<QString>("text");
    QTest::addRow("huge exponent") << " 1e999";
    QTest::addRow("negative huge exponent") << "-1e400";
    // Five thousand nines make about 1e5000, past the largest double, so the text reads as out of
    // range rather than as a number.
    QTest::addRow("thousands of digits") << QString(5000, u'9');
}

void tst_conversions::text_to_number_says_when_beyond_a_double() {
    QFETCH(QString, text);
    QCOMPARE(text_to_number(text), std::nullopt);
}

void tst_conversions::half_goes_to_even_neighbour_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("fits");
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2, and -2.5 gives -2.
    QTest::addRow("0.5 goes down to 0") << 0.5 << 0 << true;
    QTest::addRow("1.5 goes up to 2") << 1.5 << 2 << true;
    QTest::addRow("2.5 goes down to 2") << 2.5 << 2 << true;
    QTest::addRow("3.5 goes up to 4") << 3.5 << 4 << true;
    QTest::addRow("-2.5 goes to -2") << -2.5 << -2 << true;
    QTest::addRow("-3.5 goes to -4") << -3.5 << -4 << true;
    QTest::addRow("below a half goes down") << 2.49 << 2 << true;
    QTest::addRow("above a half goes up") << 2.51 << 3 << true;
    QTest::addRow("largest 16-bit value") << 32767.4 << 32767 << true;
    QTest::addRow("smallest 16-bit value") << -32768.0 << -32768 << true;
    // 32767.5 is a tie whose even neighbour is 32768, one past the int16 maximum, so the value
    // does not fit. -32768.6 rounds to -32769, below the minimum.
    QTest::addRow("just past the top") << 32767.5 << 0 << false;
    QTest::addRow("just past the bottom") << -32768.6 << 0 << false;
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << 0 << false;
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << false;
}

void tst_conversions::half_goes_to_even_neighbour() {
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(bool, fits);
    const std::optional<std::int16_t> result = to_int16_half_even(value);
    // The expected whole number is compared only when fits is true.
    QCOMPARE(result.has_value(), fits);
    if (fits) QCOMPARE(int(*result), whole);
}

void tst_conversions::integer_part_drops_fraction_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("fits");
    // The fraction is dropped, not rounded: 55.99 gives 55. 40000 exceeds 32767 and gives no
    // value.
    QTest::addRow("fraction dropped") << 55.99 << 55 << true;
    QTest::addRow("zero") << 0.0 << 0 << true;
    QTest::addRow("whole value") << 57.0 << 57 << true;
    QTest::addRow("too large") << 40000.0 << 0 << false;
    QTest::addRow("not a number") << std::nan("") << 0 << false;
}

void tst_conversions::integer_part_drops_fraction() {
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(bool, fits);
    const std::optional<std::int16_t> result = integer_part(value);
    QCOMPARE(result.has_value(), fits);
    if (fits) QCOMPARE(int(*result), whole);
}

void tst_conversions::a_size_is_said_in_the_largest_exact_unit_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("said");
    QTest::addRow("none") << qint64{0} << "0 bytes";
    // Only a count of exactly one takes the singular "byte".
    QTest::addRow("one byte") << qint64{1} << "1 byte";
    QTest::addRow("short of a KiB") << qint64{1023} << "1023 bytes";
    QTest::addRow("a KiB") << qint64{1024} << "1 KiB";
    // A unit is used only if it divides the count exactly. 1536 is 1.5 KiB, so it stays in bytes.
    QTest::addRow("a KiB and a half, not rounded") << qint64{1536} << "1536 bytes";
    QTest::addRow("KiB short of a MiB") << qint64{1023} * 1024 << "1023 KiB";
    QTest::addRow("a MiB") << qint64{1024} * 1024 << "1 MiB";
    // 4 MiB plus 1 KiB is not a whole number of MiB, but it is 4097 KiB exactly.
    QTest::addRow("MiB and a KiB") << qint64{4} * 1024 * 1024 + 1024 << "4097 KiB";
    QTest::addRow("a file of 200 MiB") << qint64{200} * 1024 * 1024 << "200 MiB";
    // 4194305 is not a multiple of 1024, so even a size this large is given in bytes.
    QTest::addRow("a byte past 4 MiB") << qint64{4} * 1024 * 1024 + 1 << "4194305 bytes";
}

void tst_conversions::a_size_is_said_in_the_largest_exact_unit() {
    QFETCH(qint64, bytes);
    QFETCH(QString, said);
    QCOMPARE(size_text(bytes), said);
}

MIRELTEST_TEST_MAIN(tst_conversions)
#include "tst_conversions.moc"
