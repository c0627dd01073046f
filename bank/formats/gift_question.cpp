/*
 * Turns one GIFT question's lines into a bank question, an entry in bank.unasked, or the faults of
 * its form. read_gift_question first turns away an over-long source and counts any [html] source
 * against the file's shared html_budget. Only then does it build the characters. It takes off a
 * ::title:: and a format marker, then finds the brace blocks. Any fault of title or braces stops
 * the question before its answers are read. A single block that is not cloze goes to read_answers,
 * and question_text joins the words around it.
 */
#include "bank/formats/gift_question.h"

#include "bank/formats/gift_answers.h"

#include <optional>

namespace mireltest {

namespace {

// Indexes into the span left after the title and format marker are taken off; the block's inside
// runs from open + 1 to close - 1.
struct answer_block {
    std::size_t open = 0;  // the { and the }, as places in the question's text
    std::size_t close = 0;
};

// Takes a leading ::title:: off `text`; the bank has no place for it.
void drop_title(gift_span& text, std::vector<bank_fault>& faults) {
    const gift_span rest = whitespace_trimmed(text);
    // The k + 1 bound keeps a lone trailing ':' from being read past the end.
    const auto colons_at = [&](std::size_t k) {
        return k + 1 < rest.size() && is_syntax(rest[k], u':') && is_syntax(rest[k + 1], u':');
    };
    if (!colons_at(0)) return;
    // The search starts at 2 so the opening :: is not also taken as the closing one: "::T::Q"
    // closes at 3 and leaves "Q".
    for (std::size_t k = 2; k < rest.size(); ++k) {
        if (colons_at(k)) {
            text = rest.subspan(k + 2);
            return;
        }
    }
    // The text keeps its colons here; the fault alone stops the question in read_gift_question.
    faults.push_back({rest.front().place, QStringLiteral("a title begun with :: is never closed with ::")});
}

std::vector<answer_block> find_blocks(gift_span text, std::vector<bank_fault>& faults) {
    std::vector<answer_block> blocks;
    std::size_t open = 0;
    int depth = 0;  // a { within a block is a fault, and its } closes it, not the block
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (is_syntax(text[k], u'{')) {
            // A nested { still raises depth, so "{a{b}c}" gives one fault and one block from 0 to
            // 6 rather than closing at the inner }.
            if (depth > 0)
                faults.push_back(
                    {text[k].place, QStringLiteral("a { inside an answer block (a { of the text is written \\{)")});
            else
                open = k;
            ++depth;
        } else if (is_syntax(text[k], u'}')) {
            if (depth == 0)
                faults.push_back({text[k].place,
                                  QStringLiteral("a } that closes no answer block (a } of the text is written \\})")});
            else if (--depth == 0)
                blocks.push_back({open, k});
        }
    }
    // open is set only at depth 0, so this points at the unclosed outermost {.
    if (depth > 0) faults.push_back({text[open].place, QStringLiteral("an answer block that is never closed with }")});
    return blocks;
}

// The text around the block; text after it makes the block a missing word.
gift_text question_text(gift_span text, const answer_block& block) {
    const gift_span before = text.first(block.open);
    const gift_span after = text.subspan(block.close + 1);
    gift_text out(before.begin(), before.end());
    // "The {=red} sky" reads "The _____ sky"; a block followed only by blanks leaves the text
    // before it alone.
    if (!is_whitespace_blank(after)) {
        append_plain(out, u"_____", text[block.open].place);
        out.insert(out.end(), after.begin(), after.end());
    }
    return out;
}

// Any part of a question may be marked [html]: its whole source is counted
// as HTML then, as many texts as it has answers and feedbacks (each "~", "="
// or "#" may begin one), each given to Qt's HTML reader on its own.
std::optional<QString> html_fault(const std::vector<numbered_line>& lines, html_budget& html) {
    QString source;
    for (const numbered_line& line : lines) source += line.text + u'\n';
    if (!source.contains(QLatin1String("[html]"), Qt::CaseInsensitive)) return std::nullopt;
    // "[html]Q {=a ~b #c}" counts 1 + 1 + 1 + 1 = 4 texts.
    const qsizetype texts = 1 + source.count(u'~') + source.count(u'=') + source.count(u'#');
    return html.take(source, texts);
}

}  // namespace

void read_gift_question(const std::vector<numbered_line>& lines, bank_model& bank, html_budget& html) {
    const source_place place{lines.front().number, 1};
    // Joining n lines adds n - 1 line breaks: two lines of 10 characters count 21.
    qsizetype length = static_cast<qsizetype>(lines.size()) - 1;
    for (const numbered_line& line : lines) length += line.text.size();
    if (length > longest_source_text) {
        bank.add_fault({place.line, 0}, QStringLiteral("a question of %1 characters: one of more than %2 is not read")
                                            .arg(length)
                                            .arg(longest_source_text));
        return;
    }
    // Checked before gift_chars, so a question over the HTML budget builds nothing.
    if (const std::optional<QString> fault = html_fault(lines, html)) {
        bank.add_fault(place, *fault);
        return;
    }

    const gift_text chars = gift_chars(lines);
    gift_span text(chars);
    std::vector<bank_fault> faults;
    drop_title(text, faults);
    const gift_format format = take_format(text, gift_format::plain);
    const std::vector<answer_block> blocks = find_blocks(text, faults);
    const auto report = [&](std::vector<bank_fault>& found) {
        for (bank_fault& f : found) bank.add_fault(f.place, std::move(f.what));
    };
    // Every fault of title and braces is reported together, before the question is classed.
    if (!faults.empty()) return report(faults);

    const auto unsupported = [&](const QString& kind) { bank.unasked.push_back({place, kind}); };
    const auto inside = [&](const answer_block& b) { return text.subspan(b.open + 1, b.close - b.open - 1); };
    if (blocks.empty()) return unsupported(QStringLiteral("description"));
    for (const answer_block& b : blocks)
        if (is_cloze_block(inside(b))) return unsupported(QStringLiteral("cloze"));
    if (blocks.size() > 1) {
        faults.push_back({text[blocks[1].open].place, QStringLiteral("a second answer block: a question has one")});
        return report(faults);
    }

    gift_answers answers = read_answers(inside(blocks.front()), format);
    if (!answers.faults.empty()) return report(answers.faults);
    if (!answers.unsupported.isEmpty()) {
        bank.unasked.push_back({place, answers.unsupported});
        return;
    }
    imported_question question;
    question.place = place;
    question.kind = answers.kind;
    question.question = readable_lines(question_text(text, blocks.front()), format);
    question.explanation = std::move(answers.explanation);
    question.choices = std::move(answers.choices);
    // These faults are reported, yet the question is still added, marked form_faulty.
    for (bank_fault& f : answers.empty_markup) bank.add_fault(f.place, std::move(f.what));
    question.form_faulty = !answers.empty_markup.empty();
    add_imported(bank, question);
}

}  // namespace mireltest
