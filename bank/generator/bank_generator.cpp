// Build-time tool: checks the question bank's JSON content and writes it as a
// C++ source of static UTF-16 texts, so a malformed bank fails the build with
// a message naming the file, the slot and the fault, and start-up parses
// nothing. The content is read and checked as a bank file is (the JSON
// reader, the one checker), with the rules of the compiled bank.
//
//   bank_generator --output FILE content.json
//
// "complete": true asks that every slot 1 to 224 be present.

#include "bank/checker/bank_checker.h"
#include "bank/json/json_reader.h"
#include "base/bounded_read.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A C++ UTF-16 literal for any text: printable ASCII stays, everything else
// becomes an escape that cannot run into the next character.
QString literal(const QString& s) {
    QString out = QStringLiteral("{u\"");
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c == u'\\' || c == u'"') {
            out += u'\\';
            out += QChar(c);
        } else if (c == u'?') {
            out += QStringLiteral("\\?");
        } else if (c >= 0x20 && c < 0x7f) {
            out += QChar(c);
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c < 0xa0) {
            out += QStringLiteral("\\%1").arg(int(c), 3, 8, QLatin1Char('0'));
        } else if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out +=
                QStringLiteral("\\U%1").arg(QChar::surrogateToUcs4(c, s.at(i + 1).unicode()), 8, 16, QLatin1Char('0'));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out += QStringLiteral("\\uFFFD");  // a lone surrogate cannot be written as a literal
        } else {
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }
    return out + QStringLiteral("\", %1}").arg(s.size());
}

// The enumerator's name, as the generated source spells it.
const char* kind_name(mireltest::question_kind kind) {
    using mireltest::question_kind;
    switch (kind) {
        case question_kind::single_answer:
            return "single_answer";
        case question_kind::multi_answer:
            return "multi_answer";
        case question_kind::true_false:
            return "true_false";
        case question_kind::typed_answer:
            break;
    }
    return "typed_answer";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mireltest;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3 || args.at(0) != QLatin1String("--output")) {
        std::fputs("usage: bank_generator --output FILE content.json\n", stderr);
        return 2;
    }
    const QString& output = args.at(1);
    const QString& content = args.at(2);

    const bounded_bytes read = read_at_most(content, largest_bank_file_bytes);
    if (read.outcome != read_outcome::read) {
        std::fprintf(stderr, "bank content error: %s: cannot be read\n", qPrintable(content));
        return 1;
    }
    const bank_model bank = read_json_bank(read.bytes);
    const QStringList faults = check_bank(bank, bank_rules::compiled(), content);
    if (!faults.isEmpty()) {
        for (const QString& f : faults) std::fprintf(stderr, "bank content error: %s\n", qPrintable(f));
        return 1;
    }

    // In slot order, as the bank keeps them.
    std::vector<const bank_question*> questions;
    for (const bank_question& q : bank.questions) questions.push_back(&q);
    std::sort(questions.begin(), questions.end(),
              [](const bank_question* a, const bank_question* b) { return a->slot < b->slot; });

    // Each list of texts first, as an array of its own; then the records,
    // a bank_question each, field for field.
    QString lists;
    QString records;
    QTextStream list_out(&lists);
    QTextStream out(&records);
    int list_count = 0;
    auto texts = [&](const QStringList& values) {
        if (values.isEmpty()) return QStringLiteral("{nullptr, 0}");
        const QString name = QStringLiteral("list_%1").arg(++list_count);
        list_out << "const content_text " << name << "[] = {";
        for (qsizetype i = 0; i < values.size(); ++i) list_out << (i ? ",\n    " : "") << literal(values[i]);
        list_out << "};\n";
        return QStringLiteral("{%1, %2}").arg(name).arg(values.size());
    };
    auto choices = [&](const std::vector<bank_choice>& values) {
        if (values.empty()) return QStringLiteral("nullptr, 0");
        const QString name = QStringLiteral("list_%1").arg(++list_count);
        list_out << "const content_choice " << name << "[] = {";
        for (std::size_t i = 0; i < values.size(); ++i)
            list_out << (i ? ",\n    " : "") << "{" << literal(values[i].text) << ", "
                     << (values[i].correct.value_or(false) ? "true" : "false") << "}";
        list_out << "};\n";
        return QStringLiteral("%1, %2").arg(name).arg(values.size());
    };
    for (const bank_question* q : questions) {
        out << "    {" << q->slot << ", question_kind::" << kind_name(q->kind) << ",\n     " << texts(q->question)
            << ",\n     " << choices(q->choices) << ",\n     " << texts(q->accepted_answers) << ",\n     "
            << texts(q->explanation) << ",\n     " << literal(q->clue) << ", " << literal(q->answer_note) << ",\n     "
            << texts(q->diagram_files) << ", " << texts(q->exhibit_files) << "},\n";
    }
    list_out.flush();
    out.flush();

    QString code;
    QTextStream whole(&code);
    whole << "// Generated by bank_generator from the bank's JSON content. Do not edit.\n"
             "#include \"bank/bank_content.h\"\n\nnamespace mireltest {\nnamespace {\n\n"
          << lists << "\nconst content_record records[] = {\n"
          << records
          << "};\n\n}  // namespace\n\nconst bank_content& compiled_bank_content() {\n"
             "    static const bank_content content{"
          << literal(bank.test_name.value_or(QString())) << ", " << literal(bank.author_name.value_or(QString()))
          << ", records, sizeof records / sizeof records[0]};\n    return content;\n}\n\n}  // namespace mireltest\n";
    whole.flush();

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(code.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "bank_generator: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
