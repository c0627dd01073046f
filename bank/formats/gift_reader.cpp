/*
 * Splits a GIFT file into questions at blank lines and hands each question's numbered lines to
 * read_gift_question, with one html_budget shared over the whole file. Comment lines are skipped,
 * and the first $CATEGORY: line's name becomes the test name.
 */
#include "bank/formats/gift_reader.h"

#include "bank/formats/gift_question.h"
#include "bank/model/text_rules.h"

namespace mireltest {

bank_model read_gift(QByteArrayView bytes) {
    bank_model bank;
    const source_text source = read_source_text(bytes);
    if (source.fault) bank.add_fault(*source.fault, not_utf8_fault());

    // Only the first category line can name the test; later ones are skipped.
    bool category_seen = false;
    std::vector<numbered_line> question;
    html_budget html;
    const auto finish_question = [&] {
        if (!question.empty()) read_gift_question(question, bank, html);
        question.clear();
    };
    // Once the file's HTML has passed what a file may hold, no more is read.
    const auto done = [&] { return bank.reading_done() || html.spent(); };
    for (qsizetype k = 0; k < source.lines.size() && !done(); ++k) {
        const QString& line = source.lines[k];
        const QStringView content = QStringView(line).trimmed();
        if (content.isEmpty()) {
            finish_question();
        } else if (content.startsWith(u"//")) {
            // A comment line ends no question: the lines around it stay one question.
            continue;
        } else if (content.startsWith(u"$CATEGORY:")) {
            if (!category_seen) {
                const QString name = category_name(content.sliced(10).toString());
                if (!name.isEmpty()) bank.test_name = name;
            }
            category_seen = true;
        } else {
            // Lines are numbered from 1 and kept untrimmed, so fault columns match the file.
            question.push_back({static_cast<int>(k) + 1, line});
        }
    }
    // Reads a last question that no blank line follows, unless reading has already stopped.
    if (!done()) finish_question();
    return bank;
}

}  // namespace mireltest
