#include "bank/json/json_reader.h"

#include "bank/json/question_type.h"
#include "bank/model/text_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <utility>

namespace mireltest {

namespace {

// Where each entry of the top-level object's "questions" list begins, in
// order. Read from the text itself, since a parsed document keeps no places;
// a text that is no such object gives fewer places or none.
std::vector<source_place> question_places(QByteArrayView json) {
    std::vector<source_place> places;
    int depth = 0;           // of objects and lists around the current byte
    bool in_string = false;  // inside a string, which may hold any bracket
    qsizetype string_start = 0;
    QByteArrayView last_key;  // the last string read at depth 1
    bool in_questions = false;
    bool expect_entry = false;  // the next value at depth 2 begins an entry
    source_place at{1, 1};
    for (qsizetype i = 0; i < json.size(); ++i, ++at.column) {
        const char c = json[i];
        if (in_string) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
                if (depth == 1) last_key = json.sliced(string_start, i - string_start);
            } else if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
                --at.column;  // a continuation byte of a UTF-8 sequence
            }
            continue;
        }
        if (c == '\n') {
            ++at.line;
            at.column = 0;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') continue;
        if (in_questions && depth == 2 && expect_entry && c != ']') {
            places.push_back(at);
            expect_entry = false;
        }
        switch (c) {
            case '"':
                in_string = true;
                string_start = i + 1;
                break;
            case '{':
            case '[':
                ++depth;
                if (depth == 2 && c == '[' && last_key == "questions") {
                    in_questions = true;
                    expect_entry = true;
                }
                break;
            case '}':
            case ']':
                if (depth == 2 && in_questions) return places;
                --depth;
                break;
            case ',':
                if (depth == 2 && in_questions) expect_entry = true;
                break;
            default:
                break;
        }
    }
    return places;
}

QString quoted(const char* key) { return u'"' + QLatin1String(key) + u'"'; }

// One question's fields, each checked for its JSON type and nothing else; a
// field of the wrong type is a fault of the question's form. What a field of
// the right type holds (how many lines, names or choices, empty or not, the
// slot's range) is the checker's to judge.
class question_reader {
public:
    question_reader(const QJsonObject& o, source_place place, bank_model& bank)
        : o_(o), place_(std::move(place)), bank_(bank) {}

    void fault(const QString& what) {
        bank_.add_fault({place_.line, 0}, prefix_ + what);  // a question is named by its line
        faulty_ = true;
    }
    void name_slot(int slot) { prefix_ = QStringLiteral("slot %1: ").arg(slot); }
    bool faulty() const { return faulty_; }

    QString text(const char* key) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (!v.isString()) fault(QStringLiteral("%1 must be a text").arg(quoted(key)));
        return v.toString();
    }

    // A list of texts, each named by `item` ("question line 2") when it is
    // not one; `wanted` says what the key holds when it is no list.
    QStringList texts(const char* key, const QString& item, const QString& wanted) {
        const QJsonValue v = o_.value(QLatin1String(key));
        if (!v.isArray()) {
            fault(QStringLiteral("%1 must be %2").arg(quoted(key), wanted));
            return {};
        }
        QStringList out;
        int n = 0;
        for (const QJsonValue entry : v.toArray()) {
            ++n;
            if (!entry.isString()) fault(QStringLiteral("%1 %2 is not a text").arg(item).arg(n));
            out << entry.toString();
        }
        return out;
    }
    QStringList lines(const char* key, const QString& wanted) {
        return texts(key, QLatin1String(key) + QStringLiteral(" line"), wanted);
    }
    // Names for the buttons: as many as the screen has ("" for none).
    QStringList file_names(const char* key) {
        return texts(key, QLatin1String(key), QStringLiteral("a list of %1 texts").arg(number_word(pictures_shown)));
    }

    std::vector<bank_choice> choices() {
        const QJsonValue v = o_.value(QLatin1String("choices"));
        if (!v.isArray()) {
            fault(QStringLiteral("\"choices\" must be a list of choices"));
            return {};
        }
        std::vector<bank_choice> out;
        int k = 0;
        for (const QJsonValue entry : v.toArray()) {
            const QString what = QStringLiteral("choice %1").arg(++k);
            if (!entry.isObject()) {
                fault(what + QStringLiteral(" must be an object with \"text\" and \"correct\""));
                out.push_back({});
                continue;
            }
            const QJsonObject c = entry.toObject();
            const QJsonValue text = c.value(QLatin1String("text"));
            const QJsonValue mark = c.value(QLatin1String("correct"));
            if (!text.isString()) fault(what + QStringLiteral(" needs \"text\": a text"));
            if (!mark.isBool() && !mark.isUndefined())
                fault(what + QStringLiteral(": \"correct\" must be true or false"));
            out.push_back({text.toString(), mark.isBool() ? std::optional<bool>(mark.toBool()) : std::nullopt});
        }
        return out;
    }

private:
    const QJsonObject& o_;
    source_place place_;
    bank_model& bank_;
    QString prefix_;
    bool faulty_ = false;
};

void read_question(const QJsonValue& entry, int place_in_list, const source_place& place, bank_model& bank) {
    bank_question q;
    q.place = place;
    if (!entry.isObject()) {
        bank.add_fault({place.line, 0}, QStringLiteral("question %1 is not an object").arg(place_in_list));
        q.slot_unread = true;
        q.form_faulty = true;
        bank.questions.push_back(std::move(q));
        return;
    }
    const QJsonObject o = entry.toObject();
    question_reader read(o, place, bank);
    const QJsonValue slot = o.value(QLatin1String("slot"));
    if (!slot.isDouble() || slot.toDouble() != slot.toInt()) {
        read.fault(QStringLiteral("question %1: \"slot\" must be a whole number from 1").arg(place_in_list));
        q.slot_unread = true;
        q.form_faulty = true;
        bank.questions.push_back(std::move(q));
        return;
    }
    q.slot = slot.toInt();
    read.name_slot(q.slot);
    q.question = read.lines("question", QStringLiteral("a non-empty list of lines"));
    q.explanation = read.lines("explanation", QStringLiteral("a list of lines"));
    const QString question_type = read.text("question_type");
    q.clue = read.text("clue");
    q.answer_note = read.text("answer_note");
    q.diagram_files = read.file_names("diagram_files");
    q.exhibit_files = read.file_names("exhibit_files");
    std::vector<bank_choice> listed = read.choices();
    q.kind = kind_of_question_type(question_type, listed);
    // A typed-answer question lists the answers it accepts as its choices;
    // a mark given them judges nothing.
    if (q.kind == question_kind::typed_answer)
        for (const bank_choice& c : listed) q.accepted_answers << c.text;
    else
        q.choices = std::move(listed);
    q.form_faulty = read.faulty();
    bank.questions.push_back(std::move(q));
}

void read_test_level_text(const QJsonObject& root, const char* key, std::optional<QString>& into, bank_model& bank) {
    if (!root.contains(QLatin1String(key))) return;
    const QJsonValue v = root.value(QLatin1String(key));
    if (!v.isString()) bank.add_fault({}, QStringLiteral("%1 must be a text").arg(quoted(key)));
    into = v.toString();
}

}  // namespace

bank_model read_json_bank(QByteArrayView json) {
    bank_model bank;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size()), &error);
    if (error.error != QJsonParseError::NoError) {
        bank.add_fault(place_of_offset(json, error.offset),
                       QStringLiteral("is not JSON (%1)").arg(error.errorString()));
        bank.unreadable = true;
        return bank;
    }
    if (!doc.isObject()) {
        bank.add_fault({}, QStringLiteral("is not a question bank: a JSON object with \"test_name\", \"author_name\" "
                                          "and \"questions\" is expected"));
        bank.unreadable = true;
        return bank;
    }
    const QJsonObject root = doc.object();
    read_test_level_text(root, "test_name", bank.test_name, bank);
    read_test_level_text(root, "author_name", bank.author_name, bank);
    bank.complete = root.value(QLatin1String("complete")).toBool();

    const QJsonValue listed = root.value(QLatin1String("questions"));
    if (!listed.isArray()) {
        bank.add_fault({}, QStringLiteral("\"questions\" must be a list of questions"));
        bank.unreadable = true;
        return bank;
    }
    const std::vector<source_place> places = question_places(json);
    int place_in_list = 0;
    for (const QJsonValue entry : listed.toArray()) {
        if (bank.reading_done()) break;
        const auto k = static_cast<std::size_t>(place_in_list++);
        read_question(entry, place_in_list, k < places.size() ? places[k] : source_place{}, bank);
    }
    return bank;
}

}  // namespace mireltest
