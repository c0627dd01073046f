#pragma once
// The rules a question bank in JSON must keep, in one place for the
// build-time generator (the bank compiled into the program) and for the
// program itself (a bank file named on the command line), so both refuse a
// faulty bank in the same words. QtCore only: the generator links nothing
// else.
//
// Form of a bank file:
//   {"test_name": text, "author_name": text, "complete": true|false,
//    "questions": [{"slot": number, "question": [lines], "choices": [{"text": text,
//      "correct": bool}, ...], "explanation": [lines], "question_type": text,
//      "clue": text, "answer_note": text, "diagram_files": [3 texts],
//      "exhibit_files": [3 texts]}, ...]}
//
// Each fault reads "where: what", where being the file, then "slot S" or
// "question Q" (its place in the list) when the fault lies in one question.

#include "bank/checker/source_places.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QJsonObject;

namespace mireltest {

// A bank file fills slots 1 to N. Fewer than four questions leave a quiz
// with none (four quizzes, interleaved); past 300 a question would get no
// question id at start-up, which numbers slots 1 to 300 only.
inline constexpr int smallest_own_bank = 4;
inline constexpr int largest_own_bank = 300;
// Far above any real bank (the compiled one of 224 questions is 0.3 MB),
// small enough to read and parse at once.
inline constexpr qint64 largest_bank_file_bytes = qint64{4} * 1024 * 1024;
// Any one text: a question, a choice, a joined explanation, a file name.
inline constexpr qsizetype longest_bank_text = 5000;

struct bank_rules {
    int last_slot = 0;           // a question's slot is 1 to this
    int fewest_choices = 0;      // up to six
    bool typed_answers = false;  // a typed-answer record's choices are its accepted answers, with no correct flag
    bool own_file = false;       // the questions fill slots 1 to N, N their number; "complete" means nothing
    // A bank file's question may come without an explanation, as the banks
    // of other formats mostly do; the compiled bank explains every answer.
    bool explanation_optional = false;

    // The bank compiled into the program: slots 1 to 224 (all of them when a
    // file says "complete": true), five or six choices.
    static bank_rules compiled();
    // A bank file of the user's own: slots 1 to N for N from 4 to 300, one to
    // six choices, typed-answer records.
    static bank_rules own_file_rules();
};

// One question as the bank gives it: the content fields only.
struct bank_record {
    int slot = 0;
    QString question_text;  // lines joined by CR LF
    QString explanation;    // lines joined by CR LF
    QString clue;
    QString question_type;
    QString answer_note;
    std::array<QString, 6> choice_text;
    std::array<std::int16_t, 6> choice_correct{};
    std::array<QString, 3> diagram_file;
    std::array<QString, 3> exhibit_file;
};

struct bank_data {
    QString test_name;
    QString author_name;
    std::vector<bank_record> records;  // ascending slots
};

// A bank file's bytes, read whole when it is an ordinary file within the
// size limit, or what stops it from being read.
struct bank_bytes {
    QByteArray bytes;
    QString fault;  // "does not exist", "cannot be read (...)", "is N bytes; ..."; empty when read
};
bank_bytes read_bank_bytes(const QString& path);

class bank_checker {
public:
    explicit bank_checker(bank_rules rules);

    // Reads a file (refused by its size before it is read) and checks it.
    void add_file(const QString& path);
    // Checks a document already in memory; `name` stands for it in the faults,
    // with the line each question begins on.
    void add_document(const QByteArray& json, const QString& name);
    // The same for the bytes read from the bank file `path`, or made from a
    // file of another format: `places` are where its questions begin in that
    // file, in the list's order. The files it names are looked for in the
    // file's folder.
    void add_read(const QByteArray& json, const QString& path, const std::vector<source_place>& places);
    // A fault found before the checker, by the reader of another format;
    // `where` names the file and the place.
    void add_fault(const QString& where, const QString& what) { fault(where, what); }

    // The checks that span the files: test name and author given, no slot
    // missing. Call once, after the last file; the bank is good when no fault
    // has been found.
    bank_data finish();

    // In the order found. A bank that is faulty throughout stops being listed
    // after the first thousand.
    const QStringList& faults() const { return faults_; }

private:
    void fault(const QString& where, const QString& what);
    void unreadable(const QString& name, const QString& what);  // a file that is no JSON object
    void check_document(const QByteArray& json, const QString& name, const std::vector<source_place>& places);
    std::optional<QString> text(const QJsonObject& o, const char* key, const QString& where);
    std::optional<QString> lines(const QJsonObject& o, const char* key, const QString& where,
                                 bool may_be_empty = false);
    std::optional<std::array<QString, 3>> three_texts(const QJsonObject& o, const char* key, const QString& where);
    void choices(const QJsonObject& o, bank_record& r, const QString& where);
    std::optional<bank_record> question(const QJsonObject& o, int slot, const QString& where);
    void check_text(const QString& text, const QString& what, const QString& where);
    void check_file_name(const QString& name, const QString& what, const QString& where);
    void test_level_text(const QJsonObject& root, const char* key, std::optional<QString>& target, const QString& name);

    bank_rules rules_;
    QString folder_;  // of the file being checked; empty for a document in memory
    QStringList faults_;
    int found_ = 0;  // listed or not
    QStringList names_;
    std::map<int, bank_record> records_;
    std::map<int, QString> name_of_slot_;
    std::optional<QString> test_name_;
    std::optional<QString> author_name_;
    bool complete_ = false;
    bool unread_ = false;  // a file could not be read as a JSON object
    int questions_given_ = 0;
};

}  // namespace mireltest
