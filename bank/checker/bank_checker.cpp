#include "bank/checker/bank_checker.h"

#include "bank/checker/file_names.h"
#include "bank/question_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace mireltest {

namespace {

// Enough for every slot of the compiled bank to be missing, and a bound on
// what a file that is wrong throughout can make the checker keep.
constexpr qsizetype most_faults_listed = 1000;
constexpr int most_choices = 6;

QString quoted(const char* key) { return u'"' + QLatin1String(key) + u'"'; }

QString choices_wanted(int fewest) {
    static const char* const words[] = {"no", "one", "two", "three", "four", "five"};
    if (fewest == most_choices - 1) return QStringLiteral("five or six");
    return QLatin1String(words[fewest]) + QStringLiteral(" to six");
}

QString questions(qsizetype count) {
    if (count == 0) return QStringLiteral("no questions");
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}

}  // namespace

bank_rules bank_rules::compiled() {
    return {.last_slot = 224,
            .fewest_choices = 5,
            .typed_answers = false,
            .own_file = false,
            .explanation_optional = false};
}

bank_rules bank_rules::own_file_rules() {
    return {.last_slot = largest_own_bank,
            .fewest_choices = 1,
            .typed_answers = true,
            .own_file = true,
            .explanation_optional = true};
}

bank_checker::bank_checker(bank_rules rules) : rules_(rules) {}

void bank_checker::fault(const QString& where, const QString& what) {
    ++found_;
    if (faults_.size() > most_faults_listed) return;
    if (faults_.size() == most_faults_listed)
        faults_ << QStringLiteral("(and more faults, not listed)");
    else
        faults_ << where + QStringLiteral(": ") + what;
}

void bank_checker::unreadable(const QString& name, const QString& what) {
    unread_ = true;
    fault(name, what);
}

bank_bytes read_bank_bytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {{}, QStringLiteral("does not exist")};
    // A FIFO, a device or a socket may never end, or never start: opening a
    // FIFO waits for a writer that never comes. Only an ordinary file has a
    // size to check and an end. (A folder fails to open and says so.)
    if (!info.isFile() && !info.isDir()) return {{}, QStringLiteral("cannot be read (not an ordinary file)")};
    // Refused by its size before anything is read.
    if (info.size() > largest_bank_file_bytes) {
        return {{},
                QStringLiteral("is %1 bytes; a bank file may have at most %2 bytes")
                    .arg(info.size())
                    .arg(largest_bank_file_bytes)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    // A device, or a file still being written, can give more than its size said.
    QByteArray bytes = file.read(largest_bank_file_bytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    if (bytes.size() > largest_bank_file_bytes) {
        return {{},
                QStringLiteral("is more than %1 bytes; a bank file may have at most %1 bytes")
                    .arg(largest_bank_file_bytes)};
    }
    return {std::move(bytes), {}};
}

void bank_checker::add_file(const QString& path) {
    const bank_bytes file = read_bank_bytes(path);
    if (file.fault.isEmpty()) {
        add_read(file.bytes, path, json_question_places(file.bytes));
        return;
    }
    names_ << path;
    unreadable(path, file.fault);
}

void bank_checker::add_document(const QByteArray& json, const QString& name) {
    names_ << name;
    check_document(json, name, json_question_places(json));
}

void bank_checker::add_read(const QByteArray& json, const QString& path, const std::vector<source_place>& places) {
    names_ << path;
    folder_ = QFileInfo(path).absolutePath();
    check_document(json, path, places);
    folder_.clear();
}

void bank_checker::check_document(const QByteArray& json, const QString& name,
                                  const std::vector<source_place>& places) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        unreadable(located(name, place_of_offset(json, error.offset)),
                   QStringLiteral("is not JSON (%1)").arg(error.errorString()));
        return;
    }
    if (!doc.isObject()) {
        unreadable(name, QStringLiteral("is not a question bank: a JSON object with \"test_name\", \"author_name\" and "
                                        "\"questions\" is expected"));
        return;
    }
    const QJsonObject root = doc.object();
    test_level_text(root, "test_name", test_name_, name);
    test_level_text(root, "author_name", author_name_, name);
    complete_ = complete_ || root.value(QLatin1String("complete")).toBool();

    const QJsonValue listed = root.value(QLatin1String("questions"));
    if (!listed.isArray()) {
        fault(name, QStringLiteral("\"questions\" must be a list of questions"));
        return;
    }
    const QJsonArray list = listed.toArray();
    if (rules_.own_file && (list.size() < smallest_own_bank || list.size() > largest_own_bank)) {
        fault(name, QStringLiteral("holds %1; a bank holds %2 to %3 questions")
                        .arg(questions(list.size()))
                        .arg(smallest_own_bank)
                        .arg(largest_own_bank));
        return;
    }
    questions_given_ += static_cast<int>(list.size());

    int place = 0;
    for (const QJsonValue entry : list) {
        ++place;
        // Faults in this question name the line it begins on.
        const QString at =
            located(name, static_cast<std::size_t>(place) <= places.size() ? places[static_cast<std::size_t>(place - 1)]
                                                                           : source_place{});
        if (!entry.isObject()) {
            fault(at, QStringLiteral("question %1 is not an object").arg(place));
            continue;
        }
        const QJsonObject o = entry.toObject();
        const QJsonValue slot_value = o.value(QLatin1String("slot"));
        if (!slot_value.isDouble() || slot_value.toDouble() != slot_value.toInt()) {
            fault(at, QStringLiteral("question %1: \"slot\" must be a whole number from 1 to %2")
                          .arg(place)
                          .arg(rules_.last_slot));
            continue;
        }
        const int slot = slot_value.toInt();
        if (slot < 1 || slot > rules_.last_slot) {
            fault(at,
                  QStringLiteral("question %1: slot %2 is outside 1 to %3").arg(place).arg(slot).arg(rules_.last_slot));
            continue;
        }
        if (const auto seen = name_of_slot_.find(slot); seen != name_of_slot_.end()) {
            fault(at, seen->second == name
                          ? QStringLiteral("slot %1 is given twice").arg(slot)
                          : QStringLiteral("slot %1 is given twice (also in %2)").arg(slot).arg(seen->second));
            continue;
        }
        // A slot given with faults counts as given: its faults say what is wrong.
        name_of_slot_[slot] = name;
        if (std::optional<bank_record> r = question(o, slot, at + QStringLiteral(": slot ") + QString::number(slot)))
            records_[slot] = *r;
    }
}

void bank_checker::test_level_text(const QJsonObject& root, const char* key, std::optional<QString>& target,
                                   const QString& name) {
    if (!root.contains(QLatin1String(key))) return;
    if (target) fault(name, QStringLiteral("%1 is given in more than one file").arg(quoted(key)));
    target = text(root, key, name);
    // The test name fills a one-line box and the window caption.
    if (target && QLatin1String(key) == QLatin1String("test_name") &&
        (target->trimmed().isEmpty() || target->contains(u'\r') || target->contains(u'\n')))
        fault(name, QStringLiteral("\"test_name\" must be one line of text"));
}

bank_data bank_checker::finish() {
    const QString all = names_.join(QStringLiteral(", "));
    // A file that could not be read says so; that its names are missing follows.
    if (!unread_ && (!test_name_ || !author_name_))
        fault(all, QStringLiteral("test_name and author_name must be given"));
    if (rules_.own_file) {
        for (const auto& [slot, name] : name_of_slot_)
            if (slot > questions_given_)
                fault(name, QStringLiteral("slot %1 lies past slot %2: %3 fill slots 1 to %2 without gaps")
                                .arg(slot)
                                .arg(questions_given_)
                                .arg(questions(questions_given_)));
    }
    const int last = rules_.own_file ? questions_given_ : complete_ ? rules_.last_slot : 0;
    for (int s = 1; s <= last; ++s)
        if (!name_of_slot_.count(s)) fault(all, QStringLiteral("slot %1 is missing").arg(s));

    bank_data bank{test_name_.value_or(QString()), author_name_.value_or(QString()), {}};
    bank.records.reserve(records_.size());
    for (const auto& [slot, r] : records_) bank.records.push_back(r);
    return bank;
}

void bank_checker::check_text(const QString& text, const QString& what, const QString& where) {
    // A NUL ends the text wherever Qt hands it on as a C string (a window caption).
    if (text.contains(QChar(0))) fault(where, QStringLiteral("%1 holds a NUL character").arg(what));
    if (text.size() > longest_bank_text)
        fault(where, QStringLiteral("%1 is %2 characters long; a text may have at most %3")
                         .arg(what)
                         .arg(text.size())
                         .arg(longest_bank_text));
}

std::optional<QString> bank_checker::text(const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString()) {
        fault(where, QStringLiteral("%1 must be a text").arg(quoted(key)));
        return std::nullopt;
    }
    check_text(v.toString(), quoted(key), where);
    return v.toString();
}

// A list of lines joined by CR LF: no line may be empty or hold a line break,
// so the text has no empty line and ends without a line break.
std::optional<QString> bank_checker::lines(const QJsonObject& o, const char* key, const QString& where,
                                           bool may_be_empty) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (may_be_empty && v.isArray() && v.toArray().isEmpty()) return QString();
    if (!v.isArray() || v.toArray().isEmpty()) {
        fault(where, may_be_empty ? QStringLiteral("%1 must be a list of lines").arg(quoted(key))
                                  : QStringLiteral("%1 must be a non-empty list of lines").arg(quoted(key)));
        return std::nullopt;
    }
    QStringList out;
    int n = 0;
    for (const QJsonValue line : v.toArray()) {
        ++n;
        if (!line.isString()) {
            fault(where, QStringLiteral("%1 line %2 is not a text").arg(QLatin1String(key)).arg(n));
            continue;
        }
        const QString s = line.toString();
        if (s.trimmed().isEmpty()) fault(where, QStringLiteral("%1 line %2 is empty").arg(QLatin1String(key)).arg(n));
        if (s.contains(u'\r') || s.contains(u'\n'))
            fault(where, QStringLiteral("%1 line %2 holds a line break").arg(QLatin1String(key)).arg(n));
        out << s;
    }
    const QString joined = out.join(QStringLiteral("\r\n"));
    check_text(joined, quoted(key), where);
    return joined;
}

std::optional<std::array<QString, 3>> bank_checker::three_texts(const QJsonObject& o, const char* key,
                                                                const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray() || v.toArray().size() != 3) {
        fault(where, QStringLiteral("%1 must be a list of three texts").arg(quoted(key)));
        return std::nullopt;
    }
    std::array<QString, 3> out;
    for (int k = 0; k < 3; ++k) {
        const QJsonValue item = v.toArray().at(k);
        const QString what = QStringLiteral("%1 %2").arg(QLatin1String(key)).arg(k + 1);
        if (!item.isString()) fault(where, what + QStringLiteral(" is not a text"));
        out[static_cast<std::size_t>(k)] = item.toString();
        check_text(item.toString(), what, where);
        if (rules_.own_file) check_file_name(item.toString(), what, where);
    }
    return out;
}

// A bank file is someone else's: the files it names must lie in its own
// folder or below it, the name as written and the file it leads to.
void bank_checker::check_file_name(const QString& name, const QString& what, const QString& where) {
    if (name.isEmpty()) return;
    const QString rule = QStringLiteral("; a bank may name only files in its own folder and below it");
    if (const std::optional<QString> wrong = file_name_fault(name)) {
        fault(where, QStringLiteral("%1 \"%2\" %3").arg(what, name, *wrong) + rule);
        return;
    }
    if (!folder_.isEmpty() && place_of(QDir(folder_).filePath(name), folder_) == file_place::outside)
        fault(where, QStringLiteral("%1 \"%2\" leads outside the bank's folder").arg(what, name) + rule);
}

// A choice question needs its choices' correct flags and at least one
// correct. A typed-answer question (own banks only) lists the answers that
// count as right instead: a flag, when given, is kept but judges nothing.
void bank_checker::choices(const QJsonObject& o, bank_record& r, const QString& where) {
    const bool typed = rules_.typed_answers && is_typed_answer(r.question_type);
    const QJsonValue v = o.value(QLatin1String("choices"));
    if (!v.isArray()) {
        fault(where, QStringLiteral("\"choices\" must be a list of choices"));
        return;
    }
    const QJsonArray list = v.toArray();
    if (list.size() < rules_.fewest_choices || list.size() > most_choices) {
        fault(where, (typed ? QStringLiteral("has %1 accepted answers; a typed-answer question needs %2")
                            : QStringLiteral("has %1 choices; a question needs %2"))
                         .arg(list.size())
                         .arg(choices_wanted(rules_.fewest_choices)));
        return;
    }
    int correct = 0;
    for (int k = 0; k < list.size(); ++k) {
        const QString what = QStringLiteral("choice %1").arg(k + 1);
        if (!list.at(k).isObject()) {
            fault(where, what + QStringLiteral(" must be an object with \"text\" and \"correct\""));
            continue;
        }
        const QJsonObject c = list.at(k).toObject();
        const QJsonValue text = c.value(QLatin1String("text"));
        const QJsonValue flag = c.value(QLatin1String("correct"));
        if (!text.isString())
            fault(where, what + QStringLiteral(" needs \"text\": a text"));
        else if (text.toString().trimmed().isEmpty())
            fault(where, what + QStringLiteral(" is empty"));
        check_text(text.toString(), what, where);
        if (!typed && !flag.isBool())
            fault(where, what + QStringLiteral(" needs \"correct\": true or false"));
        else if (typed && !flag.isBool() && !flag.isUndefined())
            fault(where, what + QStringLiteral(": \"correct\" must be true or false, or left out"));
        const bool is_correct = flag.toBool();
        correct += is_correct ? 1 : 0;
        r.choice_text[static_cast<std::size_t>(k)] = text.toString();
        r.choice_correct[static_cast<std::size_t>(k)] = is_correct ? 1 : 0;
    }
    if (!typed && correct == 0) fault(where, QStringLiteral("no choice is marked correct"));
}

std::optional<bank_record> bank_checker::question(const QJsonObject& o, int slot, const QString& where) {
    const int before = found_;
    bank_record r;
    r.slot = slot;
    r.question_text = lines(o, "question", where).value_or(QString());
    r.explanation = lines(o, "explanation", where, rules_.explanation_optional).value_or(QString());
    r.question_type = text(o, "question_type", where).value_or(QString());
    r.clue = text(o, "clue", where).value_or(QString());
    r.answer_note = text(o, "answer_note", where).value_or(QString());
    r.diagram_file = three_texts(o, "diagram_files", where).value_or(std::array<QString, 3>{});
    r.exhibit_file = three_texts(o, "exhibit_files", where).value_or(std::array<QString, 3>{});
    choices(o, r, where);
    if (found_ != before) return std::nullopt;
    return r;
}

}  // namespace mireltest
