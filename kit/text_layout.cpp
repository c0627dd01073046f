#include "kit/text_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace mireltest {

void lay_out_whole_text(QPlainTextEdit& box) {
    QTextDocument* text = box.document();
    QAbstractTextDocumentLayout* layout = text->documentLayout();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) layout->blockBoundingRect(block);
}

}  // namespace mireltest
