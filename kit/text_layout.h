#pragma once
// Laying out a multi-line text box's whole text at once.

class QPlainTextEdit;

namespace mireltest {

// Lays out every line of the box's text at its present width. A text box
// lays its lines out lazily, as it paints them, and corrects its scroll range
// as it goes: shown with a text longer than the box, its first paint changed
// the range and asked for a second paint, which on X11 waits for the first
// frame to reach the display server. Called once the box has its size (after
// its window is shown), the first paint is the only one. The paragraphs in
// view, counted from the top, keep their glyphs for that paint. For a short
// text only: an exhibit of a megabyte is better laid out as it is scrolled to.
void lay_out_whole_text(QPlainTextEdit& box);

}  // namespace mireltest
