#pragma once
// Every limit a question bank is held to, in one place: what the checker
// judges, where the readers stop, and the figures their messages quote.
// QtCore only, like everything the build-time generator links.

#include <QString>
#include <QtGlobal>

namespace mireltest {

// The quizzes a bank makes, its questions dealt out to them in turn.
inline constexpr int quiz_count = 4;

// A bank file fills slots 1 to N. Fewer questions than quizzes leave a quiz
// with none; past 300 a question would get no question id at start-up,
// which numbers slots 1 to 300 only.
inline constexpr int smallest_own_bank = quiz_count;
inline constexpr int largest_own_bank = 300;
// The bank compiled into the program.
inline constexpr int compiled_bank_slots = 224;

// Far above any real bank (the compiled one of 224 questions is 0.3 MB),
// small enough to read and parse at once. Every format alike.
inline constexpr qint64 largest_bank_file_bytes = qint64{4} * 1024 * 1024;

// Any one text: a question, a choice, a joined explanation, a file name.
inline constexpr qsizetype longest_bank_text = 5000;
// A question of a file in another format, as written there (markup and
// escapes included), of more than this many characters is not read: a bank
// text may hold at most a tenth of it, and nothing of megabytes is built
// from a file before the checker sees it.
inline constexpr qsizetype longest_source_text = 10 * longest_bank_text;

// An element of a Moodle XML file: an export writes at most three attributes
// to one (<file name path encoding>). Qt's XML reader compares each attribute
// with every one before it, so 300,000 on one element took it minutes: the
// start tags are counted over in one pass before the file is read.
inline constexpr int most_xml_attributes = 32;
// Elements open at once in a Moodle XML file: an export nests six
// (<quiz><question><answer><feedback><text>, a <file> beside it); the limit
// stops a file of elements left open before the XML reader's stack of them
// grows with the file.
inline constexpr int deepest_xml_nesting = 32;

// Elements within one another in a QTI file: an export nests its blocks a
// dozen deep, and an item's text is HTML, which may nest deepest_html_nesting
// deep itself. Each level costs the XML reader and the readers' own walks; a
// file of a million makes no sense.
inline constexpr int deepest_qti_nesting = 64;

// A QTI export package (a zip of XML files and pictures), read in memory.
// The size of the package itself: a quiz export with its pictures is
// hundreds of KiB to a few MiB; tens of MiB leave room for a bank of
// pictures.
inline constexpr qint64 largest_package_bytes = qint64{32} * 1024 * 1024;
// The bytes inflated from all its entries together, counted as they are
// inflated (what the headers say is not believed): the XML files and every
// picture the questions show, each within its own limit.
inline constexpr qint64 most_inflated_bytes = qint64{48} * 1024 * 1024;
// Entries of a package: a real export has a manifest, a file per quiz or
// item and its pictures.
inline constexpr int most_package_entries = 5000;
// Resources a manifest lists, and item references a test makes: no bank
// holds more than largest_own_bank questions.
inline constexpr int most_package_resources = 5000;

// The HTML of one text (a Moodle XML text, a GIFT question written [html]),
// counted in one pass before Qt's HTML reader builds a document of it, whose
// cost grows faster than the text with each of these: 10,000 pictures in one
// text took seconds. Every "<" counts as a tag; a table's cells are its rows
// times its columns, spans included. No export comes near any of them.
inline constexpr int most_html_tags = 2000;
inline constexpr int deepest_html_nesting = 32;
inline constexpr int most_html_pictures = 20;
inline constexpr int most_html_list_items = 200;
inline constexpr int most_html_table_cells = 1000;
// The HTML of a whole file: what Qt's HTML reader is given across all the
// texts of a file within largest_bank_file_bytes, counted in parts, each
// about a microsecond of the reading's work (measured): a tag is one, a text
// 16 (a document of one word, and the answer or feedback it makes), a list
// item 15, a table cell 30. 300 questions, each with a table of 20 cells and
// all its feedbacks, take about two thirds.
inline constexpr int most_html_parts_in_a_file = 400000;
inline constexpr int html_parts_per_text = 16;
inline constexpr int html_parts_per_list_item = 15;
inline constexpr int html_parts_per_table_cell = 30;

// Choices of one question: the screen has six boxes. A question of the
// compiled bank fills five or six of them.
inline constexpr int most_choices = 6;
inline constexpr int fewest_compiled_choices = 5;
// A choice question of a format the learning platforms import: they refuse
// one of a single choice. (The program's own form takes one, for a
// true/false question written by hand with only its right answer.)
inline constexpr int fewest_imported_choices = 2;

// Diagrams and exhibits a question names: the screen has three buttons of each.
inline constexpr int pictures_shown = 3;
// A picture a bank file holds in itself.
inline constexpr qint64 largest_held_picture_bytes = qint64{4} * 1024 * 1024;

// The files a bank written in another format carries with it (its pictures,
// embedded once for every question that shows them, or the JSON form's files
// beside it) come to at most this: past it they are left out, said in a
// notice, so a conversion's memory stays bounded whatever the bank names.
inline constexpr qint64 most_carried_file_bytes = qint64{16} * 1024 * 1024;

// Faults listed for one file: enough for every slot of the compiled bank to
// be missing, and a bound on what a file that is wrong throughout can make
// a reader keep.
inline constexpr int most_faults_listed = 1000;
// Questions left out by kind, named one by one before the rest are counted.
inline constexpr int left_out_named = 20;

// Readers stop one question past the largest bank: enough for the checker
// to say the file holds too many. Every question counts, those of kinds the
// program cannot ask included.
constexpr bool past_the_largest_bank(qsizetype questions) { return questions > largest_own_bank; }

// The sizes a bank file may have, as a message says them: "4 to 300 questions".
QString own_bank_sizes();

}  // namespace mireltest
