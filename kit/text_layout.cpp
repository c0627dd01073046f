#include "kit/text_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace mireltest {

void lay_out_whole_text(QPlainTextEdit& box) {
    QTextDocument* text = box.document();
    QAbstractTextDocumentLayout* layout = text->documentLayout();
    const qreal shown_height = box.viewport()->height();
    qreal top = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        // A paragraph's layout drops its glyphs once its lines are found, and
        // painting them shapes the text again; the paragraphs the first paint
        // draws keep theirs.
        if (top < shown_height) block.layout()->setCacheEnabled(true);
        top += layout->blockBoundingRect(block).height();
    }
}

}  // namespace mireltest
