/*
 * Writes each question's lines joined by spaces, its choices lettered from A, and an ANSWER line.
 */
#include "bank/writers/aiken_writer.h"

namespace mireltest {

QByteArray write_aiken(const bank_model& bank) {
    QString out;
    for (const bank_question& q : bank.questions) {
        out += q.question.join(u' ') + u'\n';
        QChar right = u'A';
        for (std::size_t k = 0; k < q.choices.size(); ++k) {
            // The letter is A plus the index: index 0 gives A, index 2 gives C.
            const QChar letter(static_cast<char16_t>(u'A' + k));
            out += letter + QStringLiteral(". ") + q.choices[k].text + u'\n';
            // When no choice is correct, right stays at A.
            if (q.choices[k].correct.value_or(false)) right = letter;
        }
        out += QStringLiteral("ANSWER: ") + right + QStringLiteral("\n\n");
    }
    return out.toUtf8();
}

}  // namespace mireltest
