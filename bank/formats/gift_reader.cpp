#include "bank/formats/gift_reader.h"

#include "bank/checker/bank_checker.h"
#include "bank/formats/gift_question.h"
#include "bank/formats/source_text.h"

namespace mireltest {

namespace {

constexpr std::size_t most_gift_faults = 1000;

// "$course$/top/Networking/Week 1" names the test "Week 1". A platform
// writes a / within a name as //; its own "$course$" and "top" name nothing.
QString name_of_category(QStringView path) {
    QStringList pieces{QString()};
    for (qsizetype k = 0; k < path.size(); ++k) {
        if (path[k] != u'/')
            pieces.back() += path[k];
        else if (k + 1 < path.size() && path[k + 1] == u'/')
            pieces.back() += path[k++];
        else
            pieces << QString();
    }
    for (qsizetype k = pieces.size() - 1; k >= 0; --k) {
        QString piece = pieces[k].trimmed();
        const bool context = piece.size() > 1 && piece.startsWith(u'$') && piece.endsWith(u'$');
        const bool root = piece == u"top" && k > 0 && pieces[k - 1].trimmed().startsWith(u'$');
        if (!piece.isEmpty() && !context && !root) return piece;
    }
    return {};
}

}  // namespace

bank_draft read_gift(QByteArrayView bytes) {
    bank_draft draft;
    const source_text source = read_source_text(bytes);
    if (source.fault) draft.faults.push_back({*source.fault, QStringLiteral("text that is not UTF-8")});

    bool category_seen = false;
    std::vector<numbered_line> question;
    const auto finish_question = [&] {
        if (!question.empty()) read_gift_question(question, draft);
        question.clear();
    };
    // One question past the largest bank is enough for the checker to say
    // the file has too many; a thousand faults, to say it is no GIFT file
    // (as the checker lists no more), and a file of nothing but stray braces
    // is not listed in millions.
    const auto enough = [&] {
        return draft.questions.size() > static_cast<std::size_t>(largest_own_bank) ||
               draft.faults.size() >= most_gift_faults;
    };
    for (qsizetype k = 0; k < source.lines.size() && !enough(); ++k) {
        const QString& line = source.lines[k];
        const QStringView content = QStringView(line).trimmed();
        if (content.isEmpty()) {
            finish_question();
        } else if (content.startsWith(u"//")) {
            continue;
        } else if (content.startsWith(u"$CATEGORY:")) {
            if (!category_seen) draft.test_name = name_of_category(content.sliced(10));
            category_seen = true;
        } else {
            question.push_back({static_cast<int>(k) + 1, line});
        }
    }
    if (!enough()) finish_question();
    return draft;
}

}  // namespace mireltest
