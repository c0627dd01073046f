#pragma once
// What a screen reader hears of the program's windows and figures.
//
// A screen reader announces a window by its role and its title, and reads a
// label by its accessible name, which, once set, replaces the label's text.
// So windows carry no made-up name (Qt then names them by their caption),
// labels carry none either, and a label showing a figure is named by its
// caption and its value together ("Your Score: 71%"), the same on every
// screen, so the figure is heard whole wherever the listener meets it.

#include <QString>

class QLabel;

namespace mireltest {

// Gives a plain QWidget window the role of a frame. Qt reports it as a client
// area, which AT-SPI calls a "filler", and a screen reader does not announce
// a filler as a window. Dialogs and message boxes keep their own roles. Call
// once, before any window is made.
void give_windows_their_role();

// Shows `shown` in a figure's label and names it "<caption> <value>", the
// value being `spoken` where words read better than the figures (" 3/ 4" is
// heard as "3 of 4 right"), else `shown` without its padding; with no value,
// the caption alone. A screen reader following the label is told of the new
// name.
void show_figure(QLabel& figure, const QString& caption, const QString& shown, const QString& spoken = {});

}  // namespace mireltest
