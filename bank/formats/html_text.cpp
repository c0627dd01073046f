#include "bank/formats/html_text.h"

#include "bank/model/text_rules.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <QVariant>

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

}  // namespace

QStringList html_lines(const QString& html) {
    unlinked_document document;
    document.setHtml(html);
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        const QTextList* list = block.textList();
        // An item holding only a picture gets no bullet of its own either.
        if (list && !QString(text).remove(QChar(QChar::ObjectReplacementCharacter)).trimmed().isEmpty())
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
