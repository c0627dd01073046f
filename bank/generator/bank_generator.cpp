// Build-time tool: checks the question bank's JSON content and writes it as a
// C++ source of static UTF-16 texts, so a malformed bank fails the build with
// a message naming the file, the slot and the fault, and start-up parses
// nothing.
//
//   bank_generator --output FILE content.json [more.json ...]
//
// Form of a content file:
//   {"test_name": text, "author_name": text, "complete": true|false,
//    "questions": [{"slot": 1..224, "question": [lines], "choices": [{"text": text,
//      "correct": bool}, ...], "explanation": [lines], "question_type": text,
//      "clue": text, "answer_note": text, "diagram_files": [3 texts],
//      "exhibit_files": [3 texts]}]}
// test_name and author_name stand in exactly one file; "complete": true in any
// file asks that every slot 1 to 224 be present.

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr int last_content_slot = 224;

struct record {
    int slot = 0;
    QString question_text, explanation, clue, question_type, answer_note;
    std::array<QString, 6> choice_text;
    std::array<int, 6> choice_correct{};
    std::array<QString, 3> diagram_file, exhibit_file;
};

class checker {
public:
    QStringList faults;

    void fault(const QString& where, const QString& what) { faults << where + QStringLiteral(": ") + what; }

    std::optional<QString> text(const QJsonObject& o, const char* key, const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString()) {
            fault(where, QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
            return std::nullopt;
        }
        return v.toString();
    }

    // A list of lines joined by CR LF: no line may be empty or hold a line break,
    // so the text has no empty line and ends without a line break.
    std::optional<QString> lines(const QJsonObject& o, const char* key, const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().isEmpty()) {
            fault(where, QStringLiteral("\"%1\" must be a non-empty list of lines").arg(QLatin1String(key)));
            return std::nullopt;
        }
        QStringList out;
        int n = 0;
        for (const QJsonValue& line : v.toArray()) {
            ++n;
            if (!line.isString()) {
                fault(where, QStringLiteral("%1 line %2 is not a text").arg(QLatin1String(key)).arg(n));
                continue;
            }
            const QString s = line.toString();
            if (s.trimmed().isEmpty())
                fault(where, QStringLiteral("%1 line %2 is empty").arg(QLatin1String(key)).arg(n));
            if (s.contains(u'\r') || s.contains(u'\n'))
                fault(where, QStringLiteral("%1 line %2 holds a line break").arg(QLatin1String(key)).arg(n));
            out << s;
        }
        return out.join(QStringLiteral("\r\n"));
    }

    std::optional<std::array<QString, 3>> three_texts(const QJsonObject& o, const char* key, const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() != 3) {
            fault(where, QStringLiteral("\"%1\" must be a list of three texts").arg(QLatin1String(key)));
            return std::nullopt;
        }
        std::array<QString, 3> out;
        for (int k = 0; k < 3; ++k) {
            if (!v.toArray().at(k).isString())
                fault(where, QStringLiteral("%1 %2 is not a text").arg(QLatin1String(key)).arg(k + 1));
            out[static_cast<std::size_t>(k)] = v.toArray().at(k).toString();
        }
        return out;
    }

    std::optional<record> question(const QJsonObject& o, const QString& file) {
        record r;
        const QJsonValue slot = o.value(QLatin1String("slot"));
        if (!slot.isDouble() || slot.toDouble() != slot.toInt() || slot.toInt() < 1 ||
            slot.toInt() > last_content_slot) {
            fault(file, QStringLiteral("a question has no slot from 1 to %1").arg(last_content_slot));
            return std::nullopt;
        }
        r.slot = slot.toInt();
        const QString where = file + QStringLiteral(": slot ") + QString::number(r.slot);
        const int before = static_cast<int>(faults.size());
        r.question_text = lines(o, "question", where).value_or(QString());
        r.explanation = lines(o, "explanation", where).value_or(QString());
        r.question_type = text(o, "question_type", where).value_or(QString());
        r.clue = text(o, "clue", where).value_or(QString());
        r.answer_note = text(o, "answer_note", where).value_or(QString());
        r.diagram_file = three_texts(o, "diagram_files", where).value_or(std::array<QString, 3>{});
        r.exhibit_file = three_texts(o, "exhibit_files", where).value_or(std::array<QString, 3>{});
        const QJsonValue choices = o.value(QLatin1String("choices"));
        const QJsonArray list = choices.toArray();
        if (!choices.isArray() || list.size() < 5 || list.size() > 6) {
            fault(where, QStringLiteral("needs five or six choices"));
        } else {
            int correct = 0;
            for (int k = 0; k < list.size(); ++k) {
                const QJsonObject c = list.at(k).toObject();
                const QString t = c.value(QLatin1String("text")).toString();
                if (t.trimmed().isEmpty()) fault(where, QStringLiteral("choice %1 is empty").arg(k + 1));
                if (!c.value(QLatin1String("correct")).isBool())
                    fault(where, QStringLiteral("choice %1 needs \"correct\": true or false").arg(k + 1));
                const bool is_correct = c.value(QLatin1String("correct")).toBool();
                correct += is_correct ? 1 : 0;
                r.choice_text[static_cast<std::size_t>(k)] = t;
                r.choice_correct[static_cast<std::size_t>(k)] = is_correct ? 1 : 0;
            }
            if (correct == 0) fault(where, QStringLiteral("no choice is marked correct"));
        }
        if (static_cast<int>(faults.size()) != before) return std::nullopt;
        return r;
    }
};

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString output;
    if (args.size() >= 2 && args.at(0) == QLatin1String("--output")) {
        output = args.at(1);
        args = args.mid(2);
    }
    if (output.isEmpty() || args.isEmpty()) {
        std::fputs("usage: bank_generator --output FILE content.json [more.json ...]\n", stderr);
        return 2;
    }

    checker check;
    std::map<int, record> records;
    std::map<int, QString> file_of_slot;
    std::optional<QString> test_name, author_name;
    bool complete = false;
    for (const QString& path : args) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            check.fault(path, QStringLiteral("cannot be read"));
            continue;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            check.fault(
                path, QStringLiteral("not a JSON object (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
            continue;
        }
        const QJsonObject root = doc.object();
        for (const char* key : {"test_name", "author_name"}) {
            if (!root.contains(QLatin1String(key))) continue;
            auto& target = QLatin1String(key) == QLatin1String("test_name") ? test_name : author_name;
            if (target)
                check.fault(path, QStringLiteral("\"%1\" is given in more than one file").arg(QLatin1String(key)));
            target = check.text(root, key, path);
        }
        complete = complete || root.value(QLatin1String("complete")).toBool();
        for (const QJsonValue& q : root.value(QLatin1String("questions")).toArray()) {
            const int slot = q.toObject().value(QLatin1String("slot")).toInt();
            if (file_of_slot.count(slot)) {
                check.fault(path,
                            QStringLiteral("slot %1 is given twice (also in %2)").arg(slot).arg(file_of_slot[slot]));
                continue;
            }
            if (slot >= 1 && slot <= last_content_slot) file_of_slot[slot] = path;
            std::optional<record> r = check.question(q.toObject(), path);
            if (r) records[slot] = *r;
        }
    }
    if (!test_name || !author_name)
        check.fault(args.join(QStringLiteral(", ")), QStringLiteral("test_name and author_name must be given"));
    if (complete) {
        for (int s = 1; s <= last_content_slot; ++s)
            if (!file_of_slot.count(s))
                check.fault(QStringLiteral("bank"), QStringLiteral("slot %1 is missing").arg(s));
    }
    if (!check.faults.isEmpty()) {
        for (const QString& f : check.faults) std::fprintf(stderr, "bank content error: %s\n", qPrintable(f));
        return 1;
    }

    QString code;
    QTextStream out(&code);
    out << "// Generated by bank_generator from the bank's JSON content. Do not edit.\n"
           "#include \"bank/bank_content.h\"\n\nnamespace mireltest {\nnamespace {\n\n"
           "const content_record records[] = {\n";
    for (const auto& [slot, r] : records) {
        out << "    {" << slot << ",\n     " << literal(r.question_text) << ",\n     " << literal(r.explanation)
            << ",\n     " << literal(r.clue) << ", " << literal(r.question_type) << ", " << literal(r.answer_note)
            << ",\n     {";
        for (std::size_t k = 0; k < 6; ++k) out << (k ? ",\n      " : "") << literal(r.choice_text[k]);
        out << "},\n     {";
        for (std::size_t k = 0; k < 6; ++k) out << (k ? ", " : "") << r.choice_correct[k];
        out << "},\n     {";
        for (std::size_t k = 0; k < 3; ++k) out << (k ? ", " : "") << literal(r.diagram_file[k]);
        out << "},\n     {";
        for (std::size_t k = 0; k < 3; ++k) out << (k ? ", " : "") << literal(r.exhibit_file[k]);
        out << "}},\n";
    }
    out << "};\n\n}  // namespace\n\nconst bank_content& compiled_bank_content() {\n"
           "    static const bank_content content{"
        << literal(*test_name) << ", " << literal(*author_name) << ", " << records.size()
        << ", records, sizeof records / sizeof records[0]};\n    return content;\n}\n\n}  // namespace mireltest\n";
    out.flush();

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(code.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "bank_generator: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
