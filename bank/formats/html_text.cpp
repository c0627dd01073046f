#include "bank/formats/html_text.h"

#include "bank/model/bank_limits.h"
#include "bank/model/text_rules.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace mireltest {

namespace {

// QTextDocument fetches what HTML links to (a <link> style sheet, an
// @import) from local files on its own. The HTML comes from someone else's
// bank: a link to /dev/zero or a pipe would hang the program, and none of
// it changes the words anyway. So nothing is fetched.
class unlinked_document : public QTextDocument {
public:
    unlinked_document() {
        setResourceProvider([](const QUrl&) { return QVariant(); });
    }

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// A <br> has left a line separator, which readable_lines breaks at.
void add_lines(QStringList& lines, QString text) {
    text.remove(QChar(QChar::ObjectReplacementCharacter));  // what an <img> leaves
    text.replace(QChar(QChar::Nbsp), u' ');
    lines << readable_lines(text);
}

QString list_marker(const QTextList& list, const QTextBlock& item) {
    switch (list.format().style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
        case QTextListFormat::ListStyleUndefined:
            return QStringLiteral("\u2022 ");
        default:
            return list.itemText(item) + u' ';
    }
}

// What one text's HTML asks of Qt's HTML reader, counted in one pass.
//
// Every "<" is a tag, wherever it stands. A tag is read from its "<" to the
// next ">" or "<", a quoted value too: a quote left open cannot hide the
// tags after it, and each character is looked at a bounded number of times.
struct html_tag {
    QStringView name;
    bool closing = false;
    qint64 rowspan = 1;
    qint64 colspan = 1;
};

bool named(QStringView name, QStringView as) { return name.compare(as, Qt::CaseInsensitive) == 0; }

bool named_any(QStringView name, std::initializer_list<QStringView> names) {
    return std::ranges::any_of(names, [&](QStringView n) { return named(name, n); });
}

// Elements that hold nothing and so never nest.
bool holds_nothing(QStringView name) {
    return named_any(name, {u"br", u"img", u"hr", u"meta", u"link", u"input", u"col", u"area", u"base", u"wbr",
                            u"param", u"source", u"embed", u"track"});
}

bool name_char(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':'; }

// A span as a figure: its leading digits, a "+" before them allowed, at
// least 1; a figure past every limit is kept as one past them, so nothing
// overflows.
qint64 span_of(QStringView value) {
    constexpr qint64 past_every_limit = qint64{1} << 40;
    value = value.trimmed();
    if (value.startsWith(u'+')) value = value.sliced(1);
    qint64 n = 0;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9') break;
        n = std::min(n * 10 + (c.unicode() - u'0'), past_every_limit);
    }
    return std::max<qint64>(n, 1);
}

html_tag read_tag(QStringView html, qsizetype at) {
    html_tag tag;
    const qsizetype size = html.size();
    const auto ends_tag = [&](qsizetype k) { return k >= size || html[k] == u'>' || html[k] == u'<'; };
    // Blanks may stand before the name and after the "/".
    const auto skip_blanks = [&](qsizetype& k) {
        while (k < size && html[k].isSpace()) ++k;
    };
    qsizetype k = at + 1;
    skip_blanks(k);
    if (k < size && html[k] == u'/') {
        tag.closing = true;
        ++k;
        skip_blanks(k);
    }
    const qsizetype name_from = k;
    while (k < size && html[k].isLetterOrNumber()) ++k;
    tag.name = html.sliced(name_from, k - name_from);
    if (tag.name.isEmpty()) return tag;
    while (!ends_tag(k)) {
        if (!html[k].isLetter()) {
            ++k;
            continue;
        }
        const qsizetype attribute_from = k;
        while (k < size && name_char(html[k])) ++k;
        const QStringView attribute = html.sliced(attribute_from, k - attribute_from);
        skip_blanks(k);
        if (k >= size || html[k] != u'=') continue;
        ++k;
        skip_blanks(k);
        const bool quoted = k < size && (html[k] == u'"' || html[k] == u'\'');
        const QChar quote = quoted ? html[k++] : QChar();
        const qsizetype value_from = k;
        while (!ends_tag(k) && (quoted ? html[k] != quote : !html[k].isSpace())) ++k;
        const QStringView value = html.sliced(value_from, k - value_from);
        if (quoted && k < size && html[k] == quote) ++k;
        if (named(attribute, u"rowspan")) tag.rowspan = span_of(value);
        if (named(attribute, u"colspan")) tag.colspan = span_of(value);
    }
    return tag;
}

// A table's cells as Qt lays them out: its rows times its columns. A cell
// spanning rows takes columns in the rows below it, so its columns are
// counted in every row; a rowspan may add rows.
struct html_table {
    qint64 rows = 0;
    qint64 width = 0;  // of the row read last, in columns
    qint64 widest = 0;
    qint64 tallest_span = 1;
    qint64 spanned_columns = 0;

    void row() {
        widest = std::max(widest, width);
        width = 0;
        ++rows;
    }
    void cell(const html_tag& tag) {
        if (rows == 0) ++rows;
        width = std::min(width + tag.colspan, qint64{1} << 40);
        if (tag.rowspan > 1) {
            tallest_span = std::max(tallest_span, tag.rowspan);
            spanned_columns = std::min(spanned_columns + tag.colspan, qint64{1} << 40);
        }
    }
    qint64 cells() const {
        const qint64 rows_in_all = rows + tallest_span - 1;
        const qint64 columns = std::max(widest, width) + spanned_columns;
        constexpr qint64 past_every_limit = qint64{1} << 40;
        return rows_in_all > past_every_limit / std::max<qint64>(columns, 1) ? past_every_limit : rows_in_all * columns;
    }
};

struct open_element {
    QStringView name;
    bool table = false;
};

struct html_count {
    qint64 tags = 0;
    qint64 pictures = 0;
    qint64 list_items = 0;
    qint64 table_cells = 0;
    std::optional<QString> fault;
};

class html_counter {
public:
    html_count count(QStringView html) {
        for (qsizetype k = 0; k < html.size() && !count_.fault; ++k) {
            if (html[k] != u'<') continue;
            if (++count_.tags > most_html_tags) {
                count_.fault = QStringLiteral("HTML of more than %1 tags is not read").arg(most_html_tags);
                break;
            }
            element(read_tag(html, k));
        }
        while (!open_.empty()) close_top();
        if (!count_.fault && count_.table_cells > most_html_table_cells)
            count_.fault =
                QStringLiteral("HTML of tables of more than %1 cells is not read").arg(most_html_table_cells);
        return count_;
    }

private:
    void element(const html_tag& tag) {
        if (tag.name.isEmpty()) return;
        if (tag.closing) {
            const auto match = std::find_if(open_.rbegin(), open_.rend(),
                                            [&](const open_element& e) { return named(e.name, tag.name); });
            if (match != open_.rend())
                for (auto left = std::distance(open_.rbegin(), match) + 1; left > 0; --left) close_top();
            return;
        }
        close_implied(tag.name);
        if (named(tag.name, u"img") && ++count_.pictures > most_html_pictures)
            count_.fault = QStringLiteral("HTML of more than %1 pictures is not read").arg(most_html_pictures);
        if (named(tag.name, u"li") && ++count_.list_items > most_html_list_items)
            count_.fault = QStringLiteral("HTML of more than %1 list items is not read").arg(most_html_list_items);
        if (named(tag.name, u"tr") && !tables_.empty()) tables_.back().row();
        if (named_any(tag.name, {u"td", u"th"}) && !tables_.empty()) tables_.back().cell(tag);
        // "<div/>" is counted as open: what holds something nests all the same.
        if (holds_nothing(tag.name)) return;
        const bool table = named(tag.name, u"table");
        if (table) tables_.emplace_back();
        open_.push_back({tag.name, table});
        if (std::ssize(open_) > deepest_html_nesting)
            count_.fault = QStringLiteral("HTML nested more than %1 deep is not read").arg(deepest_html_nesting);
    }

    // What HTML lets a writer leave open: a paragraph or an item ends at the
    // next one, a cell at the next cell or row.
    void close_implied(QStringView name) {
        if (open_.empty()) return;
        const QStringView top = open_.back().name;
        const bool cell_ends = named_any(name, {u"td", u"th", u"tr"}) && named_any(top, {u"td", u"th"});
        if (cell_ends) close_top();
        if (open_.empty()) return;
        // An item, or a row after its cells.
        if (named_any(name, {u"p", u"li", u"dt", u"dd", u"option", u"tr"}) && named(open_.back().name, name))
            close_top();
    }

    void close_top() {
        if (open_.back().table) {
            count_.table_cells = std::min(count_.table_cells + tables_.back().cells(), qint64{1} << 40);
            tables_.pop_back();
        }
        open_.pop_back();
    }

    html_count count_;
    std::vector<open_element> open_;
    std::vector<html_table> tables_;
};

}  // namespace

std::optional<QString> html_budget::take(QStringView html, qsizetype texts) {
    const html_count count = html_counter().count(html);
    if (count.fault) return count.fault;
    parts_ += texts * html_parts_per_text + count.tags + count.list_items * html_parts_per_list_item +
              count.table_cells * html_parts_per_table_cell;
    if (parts_ <= most_html_parts_in_a_file) return std::nullopt;
    spent_ = true;
    return QStringLiteral(
               "the file's HTML passes what a file may hold (%1 parts: a tag one, a text %2, a list item "
               "%3, a table cell %4); the rest of the file is not read")
        .arg(most_html_parts_in_a_file)
        .arg(html_parts_per_text)
        .arg(html_parts_per_list_item)
        .arg(html_parts_per_table_cell);
}

QStringList html_lines(const QString& html) {
    unlinked_document document;
    document.setHtml(html);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        const QTextList* list = block.textList();
        // An item holding only a picture gets no bullet of its own either.
        if (list && !is_whitespace_blank(QString(text).remove(QChar(QChar::ObjectReplacementCharacter))))
            text.prepend(list_marker(*list, block));
        add_lines(lines, text);
    }
    return lines;
}

QStringList plain_lines(const QString& text) {
    QStringList lines;
    add_lines(lines, text);
    return lines;
}

}  // namespace mireltest
