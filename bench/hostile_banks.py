#!/usr/bin/env python3
"""Writes the worst bank files found for the readers' budgets, each just
within the 4 MiB a bank file may have, and the worst QTI export package of
each kind (tests/bank/make_packages.py makes them, within the 32 MiB a
package may have), into the folder given.

Usage: bench/hostile_banks.py FOLDER   (bench/run.sh calls it)

Each file aims at one cost that grows faster than the file: entities
expanded into the text, attributes of one element, elements left open one
inside another, and HTML markup that Qt's HTML reader takes time to build
into a document.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'bank'))
import make_packages  # noqa: E402  (beside the tests that read the same packages)

PACKAGE_CAP = 32 * 1024 * 1024  # largest_package_bytes
# The worst package of each kind: the bombs, the counts, the names and the broken archives.
WORST_PACKAGES = ('bomb-ratio.zip', 'bomb-pictures.zip', 'bomb-one-entry.zip', 'bomb-overlapping.zip', 'lying-sizes-large.zip',
                  'many-entries.zip', 'million-resources.zip', 'many-resources.zip', 'item-named-often.zip',
                  'self-including-test.zip', 'name-symlink.zip', 'encrypted.zip', 'truncated.zip',
                  'zip64-lying.zip')

CAP = 4 * 1024 * 1024  # largest_bank_file_bytes
LONGEST_SOURCE_TEXT = 50000  # longest_source_text

QUIZ_HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n'


def within_cap(head, unit, tail):
    """head + as many units as fit + tail."""
    room = CAP - len(head.encode()) - len(tail.encode())
    return head + unit * (room // len(unit.encode())) + tail


def question_xml(text):
    """A question of one HTML text."""
    return ('<question type="truefalse"><questiontext format="html"><text><![CDATA[' + text +
            ']]></text></questiontext>'
            '<answer fraction="100"><text>true</text></answer>'
            '<answer fraction="0"><text>false</text></answer></question>\n')


def quiz_of_texts(text):
    question = question_xml(text)
    return within_cap(QUIZ_HEAD + '<quiz>\n', question, '</quiz>\n')


def gift_of_texts(text):
    question = '::Q:: [html]' + text + ' {T}\n\n'
    return within_cap('', question, '')


def one_text(unit, before='', after=''):
    """A text of about 50,000 characters: one question's source at most."""
    room = LONGEST_SOURCE_TEXT - 200 - len(before) - len(after)
    return before + unit * (room // len(unit)) + after


def nested_tables(equals='='):
    """Tables nested as deep as fit, each cell spanning 65,535 rows and columns.
    GIFT writes its "=" escaped."""
    return one_text('<table><tr><td rowspan%s"65535" colspan%s"65535">' % (equals, equals), after='x')


def many_attributes():
    """One element with as many attributes, each of its own name, as fit."""
    head, tail = QUIZ_HEAD + '<quiz><question', ' type="truefalse"/></quiz>\n'
    parts, size, k = [], len(head) + len(tail), 0
    while True:
        attribute = ' a%d=""' % k
        if size + len(attribute) > CAP:
            return head + ''.join(parts) + tail
        parts.append(attribute)
        size += len(attribute)
        k += 1


def files():
    entity = 'e' * 4000
    yield 'moodle-entities.xml', within_cap(
        QUIZ_HEAD + '<!DOCTYPE quiz [<!ENTITY big "' + entity + '">]>\n<quiz><question type="truefalse">'
        '<questiontext><text>', '&big;', '</text></questiontext></question></quiz>\n')
    yield 'moodle-entity-pictures.xml', within_cap(
        QUIZ_HEAD + '<!DOCTYPE quiz [<!ENTITY b "' + 'QUFB' * 1000 + '">]>\n<quiz><question type="truefalse">'
        '<questiontext><text>x</text><file name="a.png" encoding="base64">', '&b;',
        '</file></questiontext></question></quiz>\n')
    yield 'moodle-attributes.xml', many_attributes()
    yield 'moodle-html-pictures.xml', quiz_of_texts(one_text('<img>'))
    yield 'moodle-html-tables.xml', quiz_of_texts(nested_tables())
    yield 'moodle-html-lists.xml', quiz_of_texts(one_text('<li>x', before='<ol>'))
    yield 'moodle-html-nesting.xml', quiz_of_texts(one_text('<div>', after='x'))
    # Texts each just within a text's limits, as many as the file holds: the
    # file's own limit is what bounds them.
    yield 'moodle-html-cells.xml', quiz_of_texts('<table>' + ('<tr>' + '<td>x' * 25) * 40 + '</table>')
    yield 'moodle-html-items.xml', quiz_of_texts('<ol>' + '<li>x' * 200 + '</ol>')
    yield 'moodle-html-deep.xml', quiz_of_texts('<div>' * 32 + 'x' + '<img>' * 20)
    # Elements left open, one inside the other, as many as fit: the XML
    # reader keeps a stack of them, and readers over it a frame each.
    yield 'moodle-nested-open.xml', within_cap(
        QUIZ_HEAD + '<quiz><question type="truefalse"><questiontext><text>Q</text></questiontext>', '<a>', '')
    yield 'moodle-many-answers.xml', within_cap(
        QUIZ_HEAD + '<quiz><question type="multichoice"><questiontext><text>Q</text></questiontext>',
        '<answer fraction="0"><text><![CDATA[<p>x</p>]]></text></answer>', '</question></quiz>\n')
    yield 'gift-html-pictures.txt', gift_of_texts(one_text('<img>'))
    yield 'gift-html-tables.txt', gift_of_texts(nested_tables('\\='))
    yield 'gift-html-lists.txt', gift_of_texts(one_text('<li>x', before='<ol>'))
    # Each answer an HTML text of its own, as many as a question's source holds.
    yield 'gift-many-answers.txt', within_cap('', '[html]Q{=a' + one_text(' ~b') + '}\n\n', '')


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in files():
        data = text.encode()
        assert len(data) <= CAP, name
        (folder / name).write_bytes(data)
        print(folder / name)
    for name, data, _, _ in make_packages.hostile_packages():
        if name not in WORST_PACKAGES:
            continue
        assert len(data) <= PACKAGE_CAP, name
        (folder / ('qti-' + name)).write_bytes(data)
        print(folder / ('qti-' + name))


if __name__ == '__main__':
    main()
