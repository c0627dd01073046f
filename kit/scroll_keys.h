#pragma once
// The keys that scroll a text (Up, Down, Page Up, Page Down, Home, End, and
// Ctrl+Home, Ctrl+End) taken where the focus is, on a control that has no
// use for them, and given to the text: a window whose focus stays on its
// button can still be read to the end without the mouse.

class QAbstractScrollArea;
class QWidget;

namespace mireltest {

void scroll_by_keys_on(QWidget* focus_holder, QAbstractScrollArea* text);

}  // namespace mireltest
