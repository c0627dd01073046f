#!/usr/bin/env python3
"""Writes the export packages the package tests read into the folder given:
one in the shape of each platform's export, made from the QTI fixtures
beside this script, and the hostile ones, each aimed at one rule a package
is held to (bombs, names, counts, broken archives).

Usage: tests/bank/make_packages.py FOLDER [--hostile-only]

bench/hostile_banks.py writes the worst of the hostile ones for make bench.
"""
import re
import struct
import sys
import zipfile
import zlib
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent / 'fixtures' / 'qti'
WHEN = (2024, 1, 15, 9, 30, 0)  # every entry's date, so a package is the same every time


def png(width=2, height=2):
    """A small PNG of grey pixels."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    rows = b''.join(b'\0' + b'\x80' * width for _ in range(height))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 0, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


def zip_bytes(entries, compression=zipfile.ZIP_DEFLATED):
    """A zip of (name, bytes) entries, or (ZipInfo, bytes)."""
    from io import BytesIO
    out = BytesIO()
    with zipfile.ZipFile(out, 'w', compression) as z:
        for name, data in entries:
            info = name if isinstance(name, zipfile.ZipInfo) else zipfile.ZipInfo(name, WHEN)
            if not isinstance(name, zipfile.ZipInfo):
                info.compress_type = compression
            z.writestr(info, data)
    return out.getvalue()


def manifest(resources, namespaces=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<manifest identifier="M1" xmlns="http://www.imsglobal.org/xsd/imscp_v1p1"' + namespaces + '>\n'
            '  <organizations/>\n  <resources>\n' + ''.join('    ' + r + '\n' for r in resources) +
            '  </resources>\n</manifest>\n').encode()


def fixture(name):
    return (FIXTURES / name).read_text(encoding='utf-8')


def items_of(qti):
    return ''.join(re.findall(r'<item .*?</item>', qti, re.S))


def canvas_quiz():
    quiz = fixture('canvas_quiz.xml').replace(
        'a frame?&lt;/p&gt;&lt;/div&gt;',
        'a frame?&lt;/p&gt;&lt;p&gt;&lt;img src="$IMS-CC-FILEBASE$/Uploaded%20Media/switch.png" '
        'alt="A switch"&gt;&lt;/p&gt;&lt;/div&gt;')
    return zip_bytes([
        ('imsmanifest.xml', manifest([
            '<resource identifier="g5e1c7a" type="imsqti_xmlv1p2"><file href="g5e1c7a/g5e1c7a.xml"/>'
            '<dependency identifierref="g5e1c7a_meta"/></resource>',
            '<resource identifier="g5e1c7a_meta" type="associatedcontent/imscc_xmlv1p1/learning-application-resource" '
            'href="g5e1c7a/assessment_meta.xml"><file href="g5e1c7a/assessment_meta.xml"/></resource>',
            '<resource identifier="f1" type="webcontent" href="web_resources/Uploaded Media/switch.png">'
            '<file href="web_resources/Uploaded Media/switch.png"/></resource>'])),
        ('g5e1c7a/g5e1c7a.xml', quiz.encode()),
        ('g5e1c7a/assessment_meta.xml', b'<?xml version="1.0"?>\n<quiz identifier="g5e1c7a"><title>Week 3</title></quiz>\n'),
        ('web_resources/Uploaded Media/switch.png', png()),
    ])


def canvas_bank():
    bank = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<questestinterop xmlns="http://www.imsglobal.org/xsd/ims_qtiasiv1p2">\n'
            '  <objectbank ident="gb1">\n    <qtimetadata><qtimetadatafield><fieldlabel>bank_title</fieldlabel>'
            '<fieldentry>Switching bank</fieldentry></qtimetadatafield></qtimetadata>\n' +
            items_of(fixture('canvas_quiz.xml')) + '\n  </objectbank>\n</questestinterop>\n')
    return zip_bytes([
        ('imsmanifest.xml', manifest([
            '<resource identifier="gb1" type="associatedcontent/imscc_xmlv1p1/learning-application-resource" '
            'href="non_cc_assessments/gb1.xml.qti"><file href="non_cc_assessments/gb1.xml.qti"/></resource>'])),
        ('non_cc_assessments/gb1.xml.qti', bank.encode()),
    ])


def blackboard_pool():
    return zip_bytes([
        ('imsmanifest.xml', manifest(
            ['<resource bb:file="res00001.dat" bb:title="Routing pool" identifier="res00001" '
             'type="assessment/x-bb-qti-pool" xml:base="res00001"/>'],
            ' xmlns:bb="http://www.blackboard.com/content-packaging/"')),
        ('res00001.dat', fixture('blackboard_pool.xml').encode()),
    ])


def d2l_quiz():
    library = ('<?xml version="1.0" encoding="UTF-8"?>\n<questestinterop><objectbank ident="lib">' +
               items_of(fixture('d2l_quiz.xml')) + '</objectbank></questestinterop>\n')
    return zip_bytes([
        ('imsmanifest.xml', manifest(
            ['<resource identifier="res_quiz_55" type="webcontent" d2l_2p0:material_type="d2lquiz" '
             'href="quiz_d2l_55.xml" title="Quiz 2"/>',
             '<resource identifier="res_question_library" type="webcontent" '
             'd2l_2p0:material_type="d2lquestionlibrary" href="questiondb.xml" title="Question Library"/>'],
            ' xmlns:d2l_2p0="http://desire2learn.com/xsd/d2lcp_v2p0"')),
        ('quiz_d2l_55.xml', fixture('d2l_quiz.xml').encode()),
        ('questiondb.xml', library.encode()),
    ])


V2_ITEMS = ['choice', 'multiple', 'true_false', 'text_entry', 'gap_match']


def qti21(picture='../images/dns.png', pictures=1, with_image=True, extra=(), picture_names=None):
    names = picture_names or [picture if k == 0 else '../images/dns-%d.png' % k for k in range(pictures)]
    choice = fixture('v2/choice.xml').replace(
        '<p>Which port does DNS use for ordinary queries?</p>',
        '<p>Which port does DNS use for ordinary queries?' +
        ''.join('<img src="%s" alt=""/>' % name for name in names) + '</p>')
    items = [('items/%s.xml' % n, (choice if n == 'choice' else fixture('v2/%s.xml' % n)).encode())
             for n in V2_ITEMS]
    test = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<assessmentTest xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" identifier="T" title="Services">\n'
            '  <testPart identifier="P" navigationMode="linear" submissionMode="individual">\n'
            '    <assessmentSection identifier="S" title="S" visible="true">\n' +
            ''.join('      <assessmentItemRef identifier="%s" href="items/%s.xml"/>\n' % (n, n)
                    for n in reversed(V2_ITEMS)) +
            '    </assessmentSection>\n  </testPart>\n</assessmentTest>\n')
    resources = ['<resource identifier="T" type="imsqti_test_xmlv2p1" href="test.xml"><file href="test.xml"/></resource>']
    resources += ['<resource identifier="%s" type="imsqti_item_xmlv2p1" href="items/%s.xml"><file href="items/%s.xml"/>'
                  '</resource>' % (n, n, n) for n in V2_ITEMS]
    entries = [('imsmanifest.xml', manifest(resources)), ('test.xml', test.encode())] + items
    if with_image:
        entries += [('images/dns.png', png())] + [('images/dns-%d.png' % k, png(k + 2, 2)) for k in range(1, pictures)]
    return zip_bytes(entries + list(extra))


def platform_packages():
    yield 'canvas-quiz.zip', canvas_quiz()
    yield 'canvas-bank.zip', canvas_bank()
    yield 'blackboard-pool.zip', blackboard_pool()
    yield 'd2l-quiz.zip', d2l_quiz()
    yield 'qti21.zip', qti21()
    yield 'qti21-four-pictures.zip', qti21(pictures=4)
    yield 'qti21-missing-picture.zip', qti21(with_image=False)
    yield 'qti21-picture-outside.zip', qti21(picture='../../../etc/dns.png')
    yield 'qti21-web-picture.zip', qti21(picture='https://example.org/dns.png')
    yield 'qti21-nested-zip.zip', qti21(extra=[('attachments/inner.zip', zip_bytes([('a.txt', b'a' * 1000)]))])


# The hostile ones.

def item_of_blanks(size):
    """A QTI 2.1 item of `size` bytes, nearly all blanks: deflate makes them a thousandth."""
    head = ('<?xml version="1.0"?>\n<assessmentItem xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" '
            'identifier="x" title="x">').encode()
    tail = b'</assessmentItem>\n'
    return head + b' ' * (size - len(head) - len(tail)) + tail


def item_with_pictures(names):
    """A QTI 2.1 choice item showing the pictures `names`."""
    return fixture('v2/choice.xml').replace(
        '<p>Which port does DNS use for ordinary queries?</p>',
        '<p>Which port?' + ''.join('<img src="%s"/>' % n for n in names) + '</p>').encode()


def items_package(items, test=None):
    """A QTI 2.1 package of (name, bytes) items, listed in the manifest in order."""
    resources = ['<resource identifier="r%d" type="imsqti_item_xmlv2p1" href="%s"/>' % (k, name)
                 for k, (name, _) in enumerate(items) if name.endswith('.xml')]
    entries = list(items)
    if test is not None:
        resources.insert(0, '<resource identifier="t" type="imsqti_test_xmlv2p1" href="test.xml"/>')
        entries.append(('test.xml', test))
    return zip_bytes([('imsmanifest.xml', manifest(resources))] + entries)


def test_of(hrefs):
    return ('<?xml version="1.0"?>\n<assessmentTest xmlns="http://www.imsglobal.org/xsd/imsqti_v2p1" '
            'identifier="t" title="t"><testPart identifier="p"><assessmentSection identifier="s">' +
            ''.join('<assessmentItemRef identifier="i" href="%s"/>' % h for h in hrefs) +
            '</assessmentSection></testPart></assessmentTest>\n').encode()


def overlapping(count):
    """`count` central directory entries that all name the one compressed entry."""
    one = zip_bytes([('a.xml', item_of_blanks(4 * 1024 * 1024 - 1000))])
    end = one.rindex(b'PK\x05\x06')
    central = one.index(b'PK\x01\x02')
    record = one[central:end]
    name_length = struct.unpack('<H', record[28:30])[0]
    fixed, rest = record[:46], record[46 + name_length:]
    records = b''
    for k in range(count):
        name = b'item%05d.xml' % k
        records += fixed[:28] + struct.pack('<H', len(name)) + fixed[30:] + name + rest
    eocd = struct.pack('<4sHHHHIIH', b'PK\x05\x06', 0, 0, count, count, len(records), central, 0)
    return one[:central] + records + eocd


def with_flag(data, name, flag):
    """The zip with a general-purpose flag set on the entry `name`, in both headers."""
    data = bytearray(data)
    # signature, where the flag is, where the name's length is, where the name begins
    for signature, flag_at, length_at, name_at in ((b'PK\x03\x04', 6, 26, 30), (b'PK\x01\x02', 8, 28, 46)):
        at = data.find(signature)
        while at >= 0:
            length = struct.unpack('<H', data[at + length_at:at + length_at + 2])[0]
            if bytes(data[at + name_at:at + name_at + length]) == name.encode():
                value = struct.unpack('<H', data[at + flag_at:at + flag_at + 2])[0] | flag
                data[at + flag_at:at + flag_at + 2] = struct.pack('<H', value)
            at = data.find(signature, at + 4)
    return bytes(data)


def with_sizes(data, size):
    """Every entry's uncompressed size, in both headers, said to be `size`."""
    data = bytearray(data)
    for signature, size_at in ((b'PK\x03\x04', 22), (b'PK\x01\x02', 24)):
        at = data.find(signature)
        while at >= 0:
            data[at + size_at:at + size_at + 4] = struct.pack('<I', size)
            at = data.find(signature, at + 4)
    return bytes(data)


def symlink_entry(name, target):
    info = zipfile.ZipInfo(name, WHEN)
    info.create_system = 3
    info.external_attr = (0o120777 << 16)
    return info, target


def hostile_packages():
    valid = qti21()
    # Bombs: the inflated bytes are counted, whatever the archive says.
    yield 'bomb-ratio.zip', items_package(
        [('items/q%02d.xml' % k, item_of_blanks(4 * 1024 * 1024 - 100)) for k in range(40)]), 1, \
        'come to more than 4 MiB'
    # Pictures inflate past the package's budget: three to a question, each within its own 4 MiB.
    yield 'bomb-pictures.zip', items_package(
        [('items/q%02d.xml' % k, item_with_pictures(['p%02d-%d.png' % (k, n) for n in range(3)])) for k in range(10)] +
        [('items/p%02d-%d.png' % (k, n), png() + bytes([k, n]) * (2 * 1024 * 1024 - 100))
         for k in range(10) for n in range(3)]), 1, 'inflates to more than 48 MiB'
    yield 'bomb-one-entry.zip', items_package([('items/big.xml', item_of_blanks(40 * 1024 * 1024))]), 1, \
        'inflates to more than 4 MiB'
    yield 'bomb-overlapping.zip', overlapping(2000), 1, ''
    # Read as the entries inflate, what the headers say is not believed.
    yield 'lying-sizes-small.zip', with_sizes(valid, 10), 0, ''
    yield 'lying-sizes-large.zip', with_sizes(valid, 0x7fffffff), 0, ''
    # Names.
    yield 'name-absolute.zip', zip_bytes([('imsmanifest.xml', manifest([])), ('/etc/q.xml', b'x')]), 1, \
        'absolute path'
    yield 'name-dotdot.zip', zip_bytes([('imsmanifest.xml', manifest([])), ('items/../../q.xml', b'x')]), 1, \
        '".."'
    yield 'name-backslash.zip', zip_bytes([('imsmanifest.xml', manifest([])), ('items\\q.xml', b'x')]), 1, \
        'backslash'
    yield 'name-drive.zip', zip_bytes([('imsmanifest.xml', manifest([])), ('C:/q.xml', b'x')]), 1, 'drive letter'
    yield 'name-case.zip', zip_bytes([('imsmanifest.xml', manifest([])), ('Items/q.xml', b'x'),
                                      ('items/q.xml', b'y')]), 1, 'only in case'
    import warnings
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')
        yield 'name-twice.zip', zip_bytes([('imsmanifest.xml', manifest([])), ('q.xml', b'x'), ('q.xml', b'y')]), \
            1, 'twice'
    yield 'name-symlink.zip', zip_bytes([('imsmanifest.xml', manifest([])), symlink_entry('items/q.xml', b'/etc/passwd')]), \
        1, 'symbolic link'
    yield 'manifest-outside.zip', zip_bytes([('imsmanifest.xml', manifest(
        ['<resource identifier="r" type="imsqti_item_xmlv2p1" href="../../etc/passwd"/>']))]), 1, \
        'imsmanifest.xml:5:5: the resource "../../etc/passwd" leads outside the package'
    # Counts.
    yield 'many-entries.zip', zip_bytes([('imsmanifest.xml', manifest([]))] +
                                        [('e/%05d' % k, b'') for k in range(6000)]), 1, 'entries'
    yield 'million-resources.zip', zip_bytes([('imsmanifest.xml', manifest(
        ['<resource identifier="r%d" type="webcontent" href="x"/>' % k for k in range(1000000)]))]), 1, \
        'inflates to more than 4 MiB'
    yield 'many-resources.zip', zip_bytes([('imsmanifest.xml', manifest(
        ['<resource identifier="r" type="webcontent" href="x"/>'] * 60000))]), 1, 'more than 5000 resources'
    yield 'item-named-often.zip', items_package(
        [('items/choice.xml', fixture('v2/choice.xml').encode())],
        test_of(['items/choice.xml'] * 60000)), 1, 'more than 5000 items'
    yield 'self-including-test.zip', items_package(
        [('items/%s.xml' % n, fixture('v2/%s.xml' % n).encode()) for n in V2_ITEMS],
        test_of(['test.xml'] + ['items/%s.xml' % n for n in V2_ITEMS])), 1, 'names itself as an item'
    # Broken archives.
    yield 'truncated.zip', valid[:len(valid) // 2], 1, 'zip'
    yield 'encrypted.zip', with_flag(valid, 'items/choice.xml', 1), 1, 'encrypted'
    eocd = valid.rindex(b'PK\x05\x06')
    yield 'spanned.zip', valid[:eocd + 4] + struct.pack('<H', 1) + valid[eocd + 6:], 1, ''
    yield 'zip64-lying.zip', valid[:eocd] + struct.pack('<4sIQI', b'PK\x06\x07', 0, 1 << 40, 1) + \
        valid[eocd:eocd + 10] + struct.pack('<HHII', 0xffff, 0xffff, 0xffffffff, 0xffffffff) + valid[eocd + 20:], 1, ''
    yield 'not-a-zip.zip', b'PK\x03\x04' + b'\0' * 100, 1, 'zip'
    # Every XML rule holds inside a package too.
    yield 'item-entities.zip', items_package([('items/q.xml', b'<?xml version="1.0"?>\n<!DOCTYPE a [<!ENTITY e "x">]>\n'
                                                               b'<assessmentItem/>\n')]), 1, \
        'items/q.xml:2: declares entities'


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    hostile_only = '--hostile-only' in sys.argv[2:]
    written = []
    if not hostile_only:
        for name, data in platform_packages():
            (folder / name).write_bytes(data)
            written.append(name)
    table = []
    for name, data, status, words in hostile_packages():
        (folder / name).write_bytes(data)
        table.append('%s\t%d\t%s' % (name, status, words))
    (folder / 'hostile.tsv').write_text('\n'.join(table) + '\n')


if __name__ == '__main__':
    main()
