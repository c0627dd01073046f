#include "bank/formats/gift_answers.h"

#include <optional>

namespace mireltest {

namespace {

struct marked_answer {
    bool right_marker = false;  // '=' rather than '~'
    std::optional<double> weight;
    gift_span text;
    gift_span feedback;  // empty when there is none
};

std::optional<std::size_t> find_syntax(gift_span text, char16_t c, std::size_t from = 0) {
    for (std::size_t k = from; k < text.size(); ++k)
        if (is_syntax(text[k], c)) return k;
    return std::nullopt;
}

// The general feedback begins at the first four unescaped #.
std::optional<std::size_t> find_general_feedback(gift_span text) {
    for (std::size_t k = 0; k + 4 <= text.size(); ++k) {
        bool four = true;
        for (std::size_t j = k; j < k + 4 && four; ++j) four = is_syntax(text[j], u'#');
        if (four) return k;
    }
    return std::nullopt;
}

// A percentage from -100 to 100 in plain digits ("50", "-33.333", "12.5"):
// what the platforms write, and no exponent or "inf" that toDouble would take.
std::optional<double> weight_of(const QString& text) {
    QStringView digits(text);
    if (digits.startsWith(u'-')) digits = digits.sliced(1);
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = point < 0 ? digits : digits.first(point);
    const QStringView fraction = point < 0 ? QStringView() : digits.sliced(point + 1);
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    for (QStringView run : {whole, fraction})
        for (QChar c : run)
            if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const double weight = text.toDouble(&ok);
    if (!ok || weight < -100 || weight > 100) return std::nullopt;
    return weight;
}

QString plain_of(gift_span text) {
    QString out;
    for (const gift_char& ch : text) out += ch.c;
    return out;
}

// One answer after its = or ~: an optional %weight%, the text, an optional #feedback.
std::optional<marked_answer> read_marked(bool right_marker, gift_span body, std::vector<bank_fault>& faults) {
    marked_answer answer{right_marker, std::nullopt, {}, {}};
    gift_span rest = whitespace_trimmed(body);
    if (!rest.empty() && rest.front().c == u'%') {
        const std::size_t close = [&] {
            for (std::size_t k = 1; k < rest.size(); ++k)
                if (rest[k].c == u'%') return k;
            return rest.size();
        }();
        const QString written = plain_of(rest.first(std::min(close + 1, rest.size())));
        answer.weight = close < rest.size() ? weight_of(written.mid(1, written.size() - 2)) : std::nullopt;
        if (!answer.weight) {
            faults.push_back({rest.front().place, QStringLiteral("unknown weight \"%1\": a weight is a percentage from "
                                                                 "-100 to 100 between two %, as in ~%50%")
                                                      .arg(written.simplified().left(24))});
            return std::nullopt;
        }
        rest = rest.subspan(close + 1);
    }
    // A second # goes with the feedback: the text has ended.
    if (const auto hash = find_syntax(rest, u'#')) {
        answer.text = rest.first(*hash);
        answer.feedback = rest.subspan(*hash + 1);
    } else {
        answer.text = rest;
    }
    return answer;
}

QString choice_text(gift_span text, gift_format format) {
    gift_span rest = text;
    const gift_format own = take_format(rest, format);
    return readable_choice(rest, own);
}

bool is_true_false_word(const QString& word) {
    return word == u"T" || word == u"TRUE" || word == u"F" || word == u"FALSE";
}

void read_true_false(gift_span body, const QString& word, gift_format format, gift_answers& out) {
    out.kind = question_kind::true_false;
    const bool is_true = word.startsWith(u'T');
    // {T#shown to one who answers wrong#shown to one who answers right}
    QString wrong_feedback;
    QString right_feedback;
    if (const auto first = find_syntax(body, u'#')) {
        const gift_span rest = body.subspan(*first + 1);
        const auto second = find_syntax(rest, u'#');
        wrong_feedback = choice_text(second ? rest.first(*second) : rest, format);
        if (second) right_feedback = choice_text(rest.subspan(*second + 1), format);
    }
    out.choices = true_false_choices();
    out.choices[0].correct = is_true;
    out.choices[0].feedback = is_true ? right_feedback : wrong_feedback;
    out.choices[1].correct = !is_true;
    out.choices[1].feedback = is_true ? wrong_feedback : right_feedback;
}

}  // namespace

bool is_cloze_block(gift_span inside) {
    const gift_span text = whitespace_trimmed(inside);
    std::size_t k = 0;
    while (k < text.size() && text[k].c.isDigit()) ++k;
    if (k >= text.size() || !is_syntax(text[k], u':')) return false;
    const std::size_t word = ++k;
    while (k < text.size() && text[k].c.isLetter()) ++k;
    return k > word && k < text.size() && is_syntax(text[k], u':');
}

gift_answers read_answers(gift_span inside, gift_format format) {
    gift_answers out;
    gift_span body = inside;
    if (const auto general = find_general_feedback(inside)) {
        gift_span feedback = inside.subspan(*general + 4);
        const gift_format own = take_format(feedback, format);
        out.explanation = readable_lines(feedback, own);
        body = inside.first(*general);
    }
    body = whitespace_trimmed(body);
    if (body.empty()) {
        out.unsupported = QStringLiteral("essay");
        return out;
    }
    if (is_syntax(body.front(), u'#')) {
        out.unsupported = QStringLiteral("numeric");
        return out;
    }
    // Only in capitals, as the platforms read it: {true} is a short answer accepting "true".
    const QString word = plain_of(whitespace_trimmed(body.first(find_syntax(body, u'#').value_or(body.size()))));
    if (is_true_false_word(word)) {
        read_true_false(body, word, format, out);
        return out;
    }
    const bool first_marked = is_syntax(body.front(), u'=') || is_syntax(body.front(), u'~');
    // Without a ~ the block is a short answer, its first answer needing no =
    // ({22} accepts "22"); with one, every answer says whether it is right.
    if (!first_marked && find_syntax(body, u'~')) {
        out.faults.push_back({body.front().place, QStringLiteral("an answer marked neither = (right) nor ~ (wrong)")});
        return out;
    }

    std::vector<marked_answer> answers;
    bool any_wrong_marker = false;
    bool any_right_marker = !first_marked;
    std::size_t start = 0;
    while (start < body.size()) {
        const std::size_t skip = start == 0 && !first_marked ? 0 : 1;  // the marker
        std::size_t end = start + 1;
        while (end < body.size() && !is_syntax(body[end], u'=') && !is_syntax(body[end], u'~')) ++end;
        const bool right_marker = skip == 0 || is_syntax(body[start], u'=');
        any_right_marker = any_right_marker || right_marker;
        const gift_span answer_body = body.subspan(start + skip, end - start - skip);
        if (right_marker && plain_of(answer_body).contains(QStringLiteral("->"))) {
            out.faults.clear();
            out.unsupported = QStringLiteral("matching");
            return out;
        }
        any_wrong_marker = any_wrong_marker || !right_marker;
        if (const auto answer = read_marked(right_marker, answer_body, out.faults)) answers.push_back(*answer);
        start = end;
    }
    if (!out.faults.empty()) return out;

    if (!any_wrong_marker) {
        // A short answer: every = answer is accepted, but one given only some
        // of the marks (a weight below 100) is no answer to accept outright.
        out.kind = question_kind::typed_answer;
        for (const marked_answer& a : answers)
            if (!a.weight || *a.weight == 100)
                out.choices.push_back({choice_text(a.text, format), true, choice_text(a.feedback, format)});
        return out;
    }
    int correct = 0;
    for (const marked_answer& a : answers) {
        const bool right = a.weight ? *a.weight > 0 : a.right_marker;
        correct += right ? 1 : 0;
        const QString text = choice_text(a.text, format);
        if (text.isEmpty() && !is_whitespace_blank(a.text))
            out.empty_markup.push_back(
                {whitespace_trimmed(a.text).front().place,
                 QStringLiteral("choice %1 is markup that leaves no text to show").arg(out.choices.size() + 1)});
        out.choices.push_back({text, right, choice_text(a.feedback, format)});
    }
    // As the platforms read it: a block with no = answer is a question of
    // several right answers, its author having weighed each one, even when
    // the weights make only one of them right.
    out.kind = correct > 1 || !any_right_marker ? question_kind::multi_answer : question_kind::single_answer;
    return out;
}

}  // namespace mireltest
