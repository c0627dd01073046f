// The compiled bank as the program fills it: its make-up, figure by figure,
// and the form of every record that the build step does not already check.
#include "bank/model/text_rules.h"
#include "bank/populate_bank.h"
#include "bank/question_bank.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

using namespace mireltest;

namespace {

const char* const chapter_titles[] = {
    "Network models and encapsulation",
    "Ethernet, cabling and media",
    "LAN switching",
    "VLANs and trunking",
    "Spanning tree",
    "IPv4 addressing and subnetting",
    "IPv6",
    "Routing fundamentals and static routes",
    "Dynamic routing protocols",
    "Transport layer: TCP and UDP",
    "Network services: ARP, ICMP, DHCP, DNS, NTP, SNMP",
    "Security: packet filters, NAT, firewalls, VPNs",
    "WAN links and remote access",
    "Wireless LANs and troubleshooting",
};

int correct_count(const question_record& r) {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += r.choice_correct[k] == 1 ? 1 : 0;
    return n;
}
int choice_count(const question_record& r) {
    int n = 0;
    for (int k = 1; k <= 6; ++k) n += is_space_blank(r.choice_text[k]) ? 0 : 1;
    return n;
}
bool has_reference_line(const question_record& r) { return r.explanation.startsWith(QLatin1String("Reference:")); }
qsizetype line_count(const QString& text) { return text.split(QStringLiteral("\r\n")).size(); }

}  // namespace

class tst_bank_content : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fill_sets_test_level_values();
    void whole_bank_statistics_data();
    void whole_bank_statistics();
    void explanation_line_counts();
    void per_quiz_statistics_data();
    void per_quiz_statistics();
    void every_record_has_its_form();
    void no_keyed_choice_stands_out_by_length();
    void refill_restores_content_order_and_keeps_run_state();

private:
    question_bank bank_;
    std::map<QString, int> figures_;
};

void tst_bank_content::initTestCase() {
    populate_bank(bank_);
    for (int s = 1; s <= 224; ++s) {
        const question_record& r = bank_.slot(s);
        ++figures_[QStringLiteral("%1 choices").arg(choice_count(r))];
        ++figures_[QStringLiteral("%1 correct").arg(correct_count(r))];
        ++figures_[is_typed_answer(r.question_type) ? QStringLiteral("typed answer") : r.question_type];
        if (r.question_type == QLatin1String("single_answer") && correct_count(r) > 1)
            ++figures_[QStringLiteral("single with several correct")];
        if (r.question_text.contains(QStringLiteral("\r\n"))) ++figures_[QStringLiteral("multi-line question")];
        ++figures_[has_reference_line(r) ? QStringLiteral("reference line") : QStringLiteral("no reference line")];
        if (!is_space_blank(r.clue)) ++figures_[QStringLiteral("clue")];
        for (int k = 1; k <= 3; ++k)
            if (!is_space_blank(r.diagram_file[k]) || !is_space_blank(r.exhibit_file[k]))
                ++figures_[QStringLiteral("exhibit or diagram")];
    }
}

void tst_bank_content::fill_sets_test_level_values() {
    QCOMPARE(bank_.total_questions, 224);
    bank_.compute_questions_per_quiz();
    QCOMPARE(bank_.questions_per_quiz, 56);
    QVERIFY(!bank_.slot(224).question_text.isEmpty());
    QVERIFY(bank_.slot(225).question_text.isEmpty());
    QVERIFY(bank_.slot(0).question_text.isEmpty());
    QVERIFY(!bank_.test_name.contains(u'\n'));
    QVERIFY(QRegularExpression(QStringLiteral("^\\S.* \\d+\\.\\d+$")).match(bank_.test_name).hasMatch());
    QVERIFY(bank_.author_name.endsWith(QLatin1String("@example.org")));
}

void tst_bank_content::whole_bank_statistics_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("expected");
    const std::pair<const char*, int> rows[] = {
        {"6 choices", 103},
        {"5 choices", 121},
        {"1 correct", 193},
        {"2 correct", 19},
        {"3 correct", 6},
        {"4 correct", 5},
        {"5 correct", 1},
        {"single_answer", 223},
        {"multi_answer", 1},
        {"typed answer", 0},
        {"single with several correct", 30},
        {"multi-line question", 6},
        {"reference line", 200},
        {"no reference line", 24},
        {"clue", 1},
        {"exhibit or diagram", 0},
    };
    for (const auto& [figure, expected] : rows) QTest::newRow(figure) << QString::fromLatin1(figure) << expected;
}

void tst_bank_content::whole_bank_statistics() {
    QFETCH(QString, figure);
    QFETCH(int, expected);
    QCOMPARE(figures_[figure], expected);
}

void tst_bank_content::explanation_line_counts() {
    std::map<qsizetype, int> lines;
    for (int s = 1; s <= 224; ++s) ++lines[line_count(bank_.slot(s).explanation)];
    const std::map<qsizetype, int> expected{{1, 3},  {2, 75}, {3, 52}, {4, 36}, {5, 23},
                                            {6, 19}, {7, 4},  {8, 10}, {10, 1}, {13, 1}};
    QCOMPARE(lines, expected);
}

void tst_bank_content::per_quiz_statistics_data() {
    QTest::addColumn<int>("quiz");
    QTest::addColumn<int>("several_correct");
    QTest::addColumn<int>("six_choices");
    QTest::addColumn<int>("reference_lines");
    QTest::addColumn<int>("multi_line");
    QTest::addRow("quiz 1") << 1 << 4 << 27 << 49 << 2;
    QTest::addRow("quiz 2") << 2 << 10 << 25 << 50 << 2;
    QTest::addRow("quiz 3") << 3 << 9 << 27 << 50 << 0;
    QTest::addRow("quiz 4") << 4 << 8 << 24 << 51 << 2;
}

void tst_bank_content::per_quiz_statistics() {
    QFETCH(int, quiz);
    QFETCH(int, several_correct);
    QFETCH(int, six_choices);
    QFETCH(int, reference_lines);
    QFETCH(int, multi_line);
    int questions = 0, several = 0, six = 0, references = 0, multi = 0;
    for (int n = 1; n <= 56; ++n) {
        const question_record& r = bank_.slot(slot_of_question(quiz, n));
        ++questions;
        several += correct_count(r) > 1;
        six += choice_count(r) == 6;
        references += has_reference_line(r);
        multi += r.question_text.contains(QStringLiteral("\r\n"));
    }
    QCOMPARE(questions, 56);
    QCOMPARE(several, several_correct);
    QCOMPARE(six, six_choices);
    QCOMPARE(references, reference_lines);
    QCOMPARE(multi, multi_line);
}

void tst_bank_content::every_record_has_its_form() {
    const QRegularExpression choose(QStringLiteral("Choose (two|three|four|five)\\."));
    const QRegularExpression reference(QStringLiteral("^Reference: Chapter (\\d+), ([^;]+)(; \\S.*)?$"));
    const QStringList number_words{QString(),
                                   QString(),
                                   QStringLiteral("two"),
                                   QStringLiteral("three"),
                                   QStringLiteral("four"),
                                   QStringLiteral("five")};
    for (int s = 1; s <= 224; ++s) {
        const question_record& r = bank_.slot(s);
        const QByteArray where = "slot " + QByteArray::number(s);
        const qsizetype length = r.question_text.size();
        QVERIFY2(length >= 34 && length <= 339, where);
        const int correct = correct_count(r);
        const QRegularExpressionMatch said = choose.match(r.question_text);
        if (correct > 1)
            QVERIFY2(said.hasMatch() && said.captured(1) == number_words[correct], where);
        else
            QVERIFY2(!said.hasMatch(), where);
        QVERIFY2(!r.explanation.endsWith(QLatin1String("\r\n")), where);
        for (const QString& text : {r.question_text, r.explanation})
            for (const QString& line : text.split(QStringLiteral("\r\n"))) QVERIFY2(!is_whitespace_blank(line), where);
        if (has_reference_line(r)) {
            const QRegularExpressionMatch m = reference.match(r.explanation.section(QStringLiteral("\r\n"), 0, 0));
            QVERIFY2(m.hasMatch(), where);
            const int chapter = m.captured(1).toInt();
            QVERIFY2(chapter >= 1 && chapter <= 14, where);
            QCOMPARE(m.captured(2), QString::fromUtf8(chapter_titles[chapter - 1]));
        }
        if (choice_count(r) == 5) {
            QVERIFY2(r.choice_text[6].isEmpty(), where);
            QCOMPARE(r.choice_correct[6], 0);
        }
        for (int k = 1; k <= 6; ++k) QVERIFY2(r.choice_text[k].size() <= 97, where);
        QVERIFY2(r.question_type == QLatin1String("single_answer") || r.question_type == QLatin1String("multi_answer"),
                 where);
        QVERIFY2(r.answer_note.isEmpty(), where);
        QVERIFY2(!r.question_text.contains(QLatin1String("of the above"), Qt::CaseInsensitive), where);
    }
}

void tst_bank_content::no_keyed_choice_stands_out_by_length() {
    // A keyed choice far longer than every distractor can be picked without knowing the answer.
    QStringList standing_out;
    for (int s = 1; s <= 224; ++s) {
        const question_record& r = bank_.slot(s);
        qsizetype longest_distractor = 0;
        for (int k = 1; k <= 6; ++k)
            if (r.choice_correct[k] != 1) longest_distractor = std::max(longest_distractor, r.choice_text[k].size());
        if (longest_distractor == 0) continue;
        for (int k = 1; k <= 6; ++k) {
            const qsizetype length = r.choice_text[k].size();
            if (r.choice_correct[k] == 1 && length * 2 > longest_distractor * 3 && length - longest_distractor > 25) {
                standing_out << QStringLiteral("slot %1 choice %2").arg(s).arg(k);
                break;
            }
        }
    }
    QVERIFY2(standing_out.isEmpty(), qPrintable(standing_out.join(QStringLiteral(", "))));
}

void tst_bank_content::refill_restores_content_order_and_keeps_run_state() {
    question_bank bank;
    populate_bank(bank);
    const question_record original = bank.slot(17);
    question_record& slot = bank.slot(17);
    std::swap(slot.choice_text[1], slot.choice_text[2]);
    std::swap(slot.choice_correct[1], slot.choice_correct[2]);
    slot.choices_arranged = 1;
    slot.answer_status = answer_state::wrong;
    slot.choice_marked[2] = 1;
    populate_bank(bank);
    QCOMPARE(slot.choice_text[1], original.choice_text[1]);
    QCOMPARE(slot.choice_correct[2], original.choice_correct[2]);
    QCOMPARE(slot.choices_arranged, 1);
    QCOMPARE(slot.answer_status, answer_state::wrong);
    QCOMPARE(slot.choice_marked[2], 1);
}

MIRELTEST_TEST_MAIN(tst_bank_content)
#include "tst_bank_content.moc"
