// The compiled bank as the program reads it: its make-up, figure by figure,
// and the form of every question that the build step does not already check.
#include "bank/json/question_type.h"
#include "bank/model/text_rules.h"
#include "bank/question_bank.h"
#include "support/run_driver.h"
#include "support/test_main.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

using namespace mireltest;
using namespace mireltest::testing;

namespace {

// Titles by chapter number, in order: the reference check takes the title for "Chapter N" from
// entry N-1, so entry 0 must be chapter 1 and entry 13 chapter 14.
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

int correct_count(const bank_question& q) { return right_count(q.choices); }
// Counts only choices whose text is not space-blank, so a box of spaces alone is no choice; a tab
// or other whitespace would still count, since is_space_blank treats spaces alone as blank.
int choice_count(const bank_question& q) {
    int n = 0;
    for (const bank_choice& choice : q.choices) n += is_space_blank(choice.text) ? 0 : 1;
    return n;
}
// The kind as the content names it.
QString type_of(const bank_question& q) { return question_type_of(q.kind); }
// The question and the explanation as their text boxes show them.
QString question_text(const bank_question& q) { return joined_lines(q.question); }
// Joined with CR LF, the same separator that line_count and the multi-line checks split on.
QString explanation_text(const bank_question& q) { return joined_lines(q.explanation); }
// Only the start of the whole explanation counts, so a leading space or a reference placed on a
// later line reads as no reference line.
bool has_reference_line(const bank_question& q) { return explanation_text(q).startsWith(QLatin1String("Reference:")); }
// Splits on CR LF only, so a bare LF never adds a line, and an empty text still counts as one line
// because the split keeps one empty part.
qsizetype line_count(const QString& text) { return text.split(QStringLiteral("\r\n")).size(); }

}  // namespace

// initTestCase fills figures_ once, before any test function runs; whole_bank_statistics only
// reads the counts it left there.
class tst_bank_content : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compiled_bank_has_test_level_values();
    void whole_bank_statistics_data();
    void whole_bank_statistics();
    void explanation_line_counts();
    void per_quiz_statistics_data();
    void per_quiz_statistics();
    void every_record_has_its_form();
    void no_keyed_choice_stands_out_by_length();
    void a_run_arranges_its_own_order_and_the_bank_keeps_content_order();

private:
    // One shared, read-only compiled bank for every test in the class.
    std::shared_ptr<const question_bank> bank_ = question_bank::compiled();
    // Figure name to count; operator[] reads a figure never counted as 0, which is how the zero
    // rows such as "typed answer" pass.
    std::map<QString, int> figures_;
};

void tst_bank_content::initTestCase() {
    // Each slot adds exactly one to a "N choices", a "N correct", a kind and a
    // reference/no-reference figure, so each of these groups sums to 224: 103+121, 193+19+6+5+1,
    // 223+1+0 and 200+24.
    for (int s = 1; s <= 224; ++s) {
        const bank_question& r = bank_->question_in_slot(s);
        ++figures_[QStringLiteral("%1 choices").arg(choice_count(r))];
        ++figures_[QStringLiteral("%1 correct").arg(correct_count(r))];
        // Every typed kind shares one figure; the other kinds are counted under their own type
        // text.
        ++figures_[is_typed_answer(type_of(r)) ? QStringLiteral("typed answer") : type_of(r)];
        // A single-answer question may still key several choices; the data rows expect 30 of them.
        if (type_of(r) == QLatin1String("single_answer") && correct_count(r) > 1)
            ++figures_[QStringLiteral("single with several correct")];
        if (question_text(r).contains(QStringLiteral("\r\n"))) ++figures_[QStringLiteral("multi-line question")];
        ++figures_[has_reference_line(r) ? QStringLiteral("reference line") : QStringLiteral("no reference line")];
        if (!is_space_blank(r.clue)) ++figures_[QStringLiteral("clue")];
        // Counted per index 0 to 2, so a question with two named files adds 2, not 1; value(k)
        // past a list's end reads as empty, which is blank.
        for (int k = 0; k < 3; ++k)
            if (!is_space_blank(r.diagram_files.value(k)) || !is_space_blank(r.exhibit_files.value(k)))
                ++figures_[QStringLiteral("exhibit or diagram")];
    }
}

void tst_bank_content::compiled_bank_has_test_level_values() {
    QCOMPARE(bank_->total_questions(), 224);
    QCOMPARE(bank_->questions_per_quiz(), 56);
    // Slots 1 to 224 and no other, each with its question.
    QCOMPARE(bank_->questions().size(), std::size_t{224});
    QCOMPARE(bank_->questions().front().slot, 1);
    QCOMPARE(bank_->questions().back().slot, 224);
    QVERIFY(!question_text(bank_->question_in_slot(224)).isEmpty());
    QVERIFY(!bank_->test_name().contains(u'\n'));
    // A name starting with a non-space and ending in a space and a dotted number, such as "Network
    // basics 2.1"; "Network basics 2" fails.
    QVERIFY(QRegularExpression(QStringLiteral("^\\S.* \\d+\\.\\d+$")).match(bank_->test_name()).hasMatch());
    QVERIFY(bank_->author_name().endsWith(QLatin1String("@example.org")));
}

// Each row's text must match the key initTestCase builds exactly, "%1 choices" included, or
// operator[] reads 0.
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
    // The figure text is also the row name, so a failure names the figure.
    for (const auto& [figure, expected] : rows) QTest::newRow(figure) << QString::fromLatin1(figure) << expected;
}

void tst_bank_content::whole_bank_statistics() {
    QFETCH(QString, figure);
    QFETCH(int, expected);
    QCOMPARE(figures_[figure], expected);
}

// Histogram of explanation lengths in lines; the counts sum to 224, one per slot, and no
// explanation has 9, 11 or 12 lines, so any shift fails the whole map compare.
void tst_bank_content::explanation_line_counts() {
    std::map<qsizetype, int> lines;
    for (int s = 1; s <= 224; ++s) ++lines[line_count(explanation_text(bank_->question_in_slot(s)))];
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
    // Each bool adds 0 or 1 to its int counter.
    for (int n = 1; n <= 56; ++n) {
        const bank_question& r = bank_->question(quiz, n);
        ++questions;
        several += correct_count(r) > 1;
        six += choice_count(r) == 6;
        references += has_reference_line(r);
        multi += question_text(r).contains(QStringLiteral("\r\n"));
    }
    QCOMPARE(questions, 56);
    QCOMPARE(several, several_correct);
    QCOMPARE(six, six_choices);
    QCOMPARE(references, reference_lines);
    QCOMPARE(multi, multi_line);
}

void tst_bank_content::every_record_has_its_form() {
    // Only the worded counts two to five with a full stop match, so "Choose one." or "Choose 2."
    // reads as no match.
    const QRegularExpression choose(QStringLiteral("Choose (two|three|four|five)\\."));
    const QRegularExpression reference(QStringLiteral("^Reference: Chapter (\\d+), ([^;]+)(; \\S.*)?$"));
    // Indexed by the number of keyed choices; entries 0 and 1 are never read, since only counts
    // above one are looked up, and five is the most any question keys.
    const QStringList number_words{QString(),
                                   QString(),
                                   QStringLiteral("two"),
                                   QStringLiteral("three"),
                                   QStringLiteral("four"),
                                   QStringLiteral("five")};
    for (int s = 1; s <= 224; ++s) {
        const bank_question& r = bank_->question_in_slot(s);
        const QByteArray where = "slot " + QByteArray::number(s);
        const qsizetype length = question_text(r).size();
        // Counted on the joined text, CR LF separators included.
        QVERIFY2(length >= 34 && length <= 339, where);
        const int correct = correct_count(r);
        const QRegularExpressionMatch said = choose.match(question_text(r));
        // Several keyed choices need a "Choose N." with N equal to that count; a single keyed
        // choice must not say "Choose" in that form at all.
        if (correct > 1)
            QVERIFY2(said.hasMatch() && said.captured(1) == number_words[correct], where);
        else
            QVERIFY2(!said.hasMatch(), where);
        QVERIFY2(!explanation_text(r).endsWith(QLatin1String("\r\n")), where);
        // trimmed() removes any whitespace, so a line of tabs alone fails too, and no question or
        // explanation holds an empty line.
        for (const QString& text : {question_text(r), explanation_text(r)})
            for (const QString& line : text.split(QStringLiteral("\r\n"))) QVERIFY2(!line.trimmed().isEmpty(), where);
        // Only the first line is matched: for "Reference: Chapter 5, Spanning tree; figure 2" the
        // capture is "5", then "Spanning tree" up to the semicolon, compared with
        // chapter_titles[4].
        if (has_reference_line(r)) {
            const QRegularExpressionMatch m =
                reference.match(explanation_text(r).section(QStringLiteral("\r\n"), 0, 0));
            QVERIFY2(m.hasMatch(), where);
            const int chapter = m.captured(1).toInt();
            // Bounds checked before chapter - 1 indexes the table.
            QVERIFY2(chapter >= 1 && chapter <= 14, where);
            QCOMPARE(m.captured(2), QString::fromUtf8(chapter_titles[chapter - 1]));
        }
        // Five choices are five, the sixth box shows none: no blank choice
        // stands among them.
        if (choice_count(r) == 5) QVERIFY2(r.choices.size() == 5, where);
        for (const bank_choice& choice : r.choices) QVERIFY2(choice.text.size() <= 97, where);
        QVERIFY2(type_of(r) == QLatin1String("single_answer") || type_of(r) == QLatin1String("multi_answer"), where);
        QVERIFY2(r.answer_note.isEmpty(), where);
        QVERIFY2(!question_text(r).contains(QLatin1String("of the above"), Qt::CaseInsensitive), where);
    }
}

void tst_bank_content::no_keyed_choice_stands_out_by_length() {
    // A keyed choice far longer than every distractor can be picked without knowing the answer.
    QStringList standing_out;
    for (int s = 1; s <= 224; ++s) {
        const bank_question& r = bank_->question_in_slot(s);
        qsizetype longest_distractor = 0;
        for (const bank_choice& choice : r.choices)
            if (choice.correct != true) longest_distractor = std::max(longest_distractor, choice.text.size());
        // With no distractor text, the length rule has nothing to compare against, so the slot is
        // skipped.
        if (longest_distractor == 0) continue;
        for (std::size_t k = 0; k < r.choices.size(); ++k) {
            const qsizetype length = r.choices[k].text.size();
            // Both rules must hold: with a longest distractor of 40, a keyed choice of 61 is over
            // 1.5 times as long but only 21 longer, so it passes; one of 70 is 30 longer and is
            // listed.
            if (r.choices[k].correct == true && length * 2 > longest_distractor * 3 &&
                length - longest_distractor > 25) {
                standing_out << QStringLiteral("slot %1 choice %2").arg(s).arg(k + 1);
                // One entry per slot is enough to name it.
                break;
            }
        }
    }
    // The message names every slot found, joined in one line.
    QVERIFY2(standing_out.isEmpty(), qPrintable(standing_out.join(QStringLiteral(", "))));
}

// The order a run shows a question's choices in is the run's own: the bank
// keeps the content order; what the run did stays with it, for its review,
// while the start-up screen comes back; the next run starts clean.
void tst_bank_content::a_run_arranges_its_own_order_and_the_bank_keeps_content_order() {
    test_program p;
    // Every draw the last place: the last choice of slot 1 comes first, the
    // others after it in their own order.
    p.random().values = {0.99f};
    start_run(p, {.random_answers = true});
    const bank_question& content = bank_->question_in_slot(1);
    const std::size_t count = content.choices.size();
    const run_position& first = p->run()->at(1);
    QCOMPARE(first.question->slot, 1);
    QVERIFY(first.arranged);
    const std::vector<bank_choice> shown = shown_choices(first);
    QCOMPARE(shown.size(), count);
    // With every draw 0.99, the last content choice moves to the front and the rest follow shifted
    // by one.
    QCOMPARE(shown.front(), content.choices.back());
    for (std::size_t k = 1; k < count; ++k) QCOMPARE(shown[k], content.choices[k - 1]);
    // Kept to check that the order survives the run's end.
    const choice_order arranged = first.order;
    // Letters that are not the keyed answer, so the run judges this question wrong below.
    const QString ticked = wrong_letters(correct_letters(p));
    tick(p, ticked);
    click(p->quest(), QStringLiteral("NextButton"));
    // The run over and back on the start-up screen.
    click(p->quest(), QStringLiteral("quitquiz"));
    click(p->finalscore(), QStringLiteral("Command1"));
    QVERIFY(p->welcome().window().isVisible());
    // The shuffled run left the bank's own choices and question text unchanged.
    QCOMPARE(p->bank().question_in_slot(1).choices, content.choices);
    QCOMPARE(p->bank().question_in_slot(1).question, content.question);
    // After the run ends, run() still holds the finished run, its order, ticks and result kept for
    // review.
    const run_position& kept = p->run()->at(1);
    QCOMPARE(kept.order, arranged);
    QVERIFY(kept.arranged);
    QCOMPARE(kept.result, outcome::wrong);
    // Position k is letter A+k: ticks "AC" mean positions 0 and 2 ticked, all others not.
    for (std::size_t k = 0; k < count; ++k)
        QCOMPARE(kept.ticked.at(k), ticked.contains(QChar(static_cast<char16_t>(u'A' + k))));
    // A run without shuffled choices shows them in the bank's order again.
    agree_and_start(p, {});
    const run_position& next = p->run()->at(1);
    QCOMPARE(shown_choices(next), content.choices);
    QCOMPARE(next.result, outcome::not_judged);
    // A new run starts with no box ticked.
    QCOMPARE(next.ticked, (std::array<bool, most_choices>{}));
}

MIRELTEST_TEST_MAIN(tst_bank_content)
#include "tst_bank_content.moc"
