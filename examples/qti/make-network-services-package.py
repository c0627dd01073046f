#!/usr/bin/env python3
"""Writes network-services-qti21.zip beside this script: a QTI 2.1 package
of eight items, a test that orders them, and a diagram one item shows.

Usage: examples/qti/make-network-services-package.py

The zip is kept in the repository; run this again after changing the
questions. Every entry has the same date, so the zip comes out the same.
"""
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
WHEN = (2024, 1, 15, 9, 30, 0)
NS = 'http://www.imsglobal.org/xsd/imsqti_v2p1'

DIAGRAM = '''<svg xmlns="http://www.w3.org/2000/svg" width="320" height="120" viewBox="0 0 320 120">
  <rect x="10" y="40" width="80" height="40" fill="#dde" stroke="#335"/>
  <text x="50" y="65" text-anchor="middle" font-family="sans-serif" font-size="14">Client</text>
  <rect x="230" y="40" width="80" height="40" fill="#dde" stroke="#335"/>
  <text x="270" y="65" text-anchor="middle" font-family="sans-serif" font-size="14">Server</text>
  <line x1="90" y1="60" x2="230" y2="60" stroke="#335" stroke-width="2"/>
  <text x="160" y="52" text-anchor="middle" font-family="sans-serif" font-size="12">UDP 53</text>
</svg>
'''

# (identifier, kind, body HTML, choices [(text, right, feedback)] or accepted answers, general feedback)
ITEMS = [
    ('dns-port', 'one', '<p>The client in the diagram asks the server a question.</p>'
     '<p><img src="../images/dns-query.svg" alt="A client and a server"/></p><p>Which service answers it?</p>',
     [('DNS', True, 'Port 53 is the name service.'), ('DHCP', False, 'DHCP uses ports 67 and 68.'),
      ('NTP', False, ''), ('SNMP', False, '')], 'Name queries go to UDP port 53.'),
    ('dhcp-steps', 'one', '<p>Which message does a DHCP client send first?</p>',
     [('DHCPDISCOVER', True, ''), ('DHCPOFFER', False, 'The server sends the offer.'),
      ('DHCPREQUEST', False, ''), ('DHCPACK', False, '')], 'Discover, offer, request, acknowledge.'),
    ('secure-protocols', 'several', '<p>Which of these protocols encrypt what they carry?</p>',
     [('SSH', True, ''), ('Telnet', False, 'Telnet sends everything in clear text.'), ('HTTPS', True, ''),
      ('TFTP', False, '')], ''),
    ('ntp-stratum', 'one', '<p>What does a lower NTP stratum number mean?</p>',
     [('The server is closer to a reference clock', True, ''), ('The server is busier', False, ''),
      ('The server is further away on the network', False, '')], 'Stratum 1 servers read a reference clock.'),
    ('snmp-trap', 'truefalse', '<p>An SNMP trap is sent by the managed device without being asked.</p>',
     [('True', True, ''), ('False', False, '')], 'Traps are unsolicited; polls are asked for.'),
    ('smtp-port', 'typed', '<p>Which TCP port does SMTP use between mail servers? <textEntryInteraction '
     'responseIdentifier="RESPONSE" expectedLength="4"/></p>', ['25'], 'Servers relay mail to each other on port 25.'),
    ('syslog', 'one', '<p>Which severity level is the most urgent in syslog?</p>',
     [('0, emergency', True, ''), ('7, debugging', False, ''), ('4, warning', False, '')], ''),
    ('http-verb', 'typed', '<p>Which HTTP method asks for a resource without changing it? '
     '<textEntryInteraction responseIdentifier="RESPONSE" expectedLength="6"/></p>', ['GET'], ''),
]


def item(identifier, kind, body, answers, general):
    typed = kind == 'typed'
    if typed:
        declaration = ('<responseDeclaration identifier="RESPONSE" cardinality="single" baseType="string">'
                       '<correctResponse><value>%s</value></correctResponse></responseDeclaration>' % escape(answers[0]))
        interaction = ''
    else:
        right = [('c%d' % k) for k, a in enumerate(answers) if a[1]]
        cardinality = 'multiple' if kind == 'several' else 'single'
        declaration = ('<responseDeclaration identifier="RESPONSE" cardinality="%s" baseType="identifier">'
                       '<correctResponse>%s</correctResponse></responseDeclaration>' %
                       (cardinality, ''.join('<value>%s</value>' % r for r in right)))
        choices = ''
        for k, (text, _, feedback) in enumerate(answers):
            inline = ('<feedbackInline outcomeIdentifier="FEEDBACK" identifier="c%d" showHide="show">%s'
                      '</feedbackInline>' % (k, escape(feedback))) if feedback else ''
            choices += '\n      <simpleChoice identifier="c%d">%s%s</simpleChoice>' % (k, escape(text), inline)
        interaction = ('\n    <choiceInteraction responseIdentifier="RESPONSE" shuffle="true" maxChoices="%d">%s\n'
                       '    </choiceInteraction>' % (0 if kind == 'several' else 1, choices))
    feedback = ('\n  <modalFeedback outcomeIdentifier="COMPLETED" identifier="done" showHide="show"><p>%s</p>'
                '</modalFeedback>' % escape(general)) if general else ''
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<assessmentItem xmlns="%s" identifier="%s" title="%s" adaptive="false" timeDependent="false">\n'
            '  %s\n  <outcomeDeclaration identifier="SCORE" cardinality="single" baseType="float"/>\n'
            '  <itemBody>\n    %s%s\n  </itemBody>\n'
            '  <responseProcessing template="http://www.imsglobal.org/question/qti_v2p1/rptemplates/match_correct"/>%s\n'
            '</assessmentItem>\n' % (NS, identifier, identifier, declaration, body, interaction, feedback))


def main():
    test = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<assessmentTest xmlns="%s" identifier="network-services" title="Network services (QTI 2.1)">\n'
            '  <testPart identifier="part" navigationMode="linear" submissionMode="individual">\n'
            '    <assessmentSection identifier="all" title="All" visible="true">\n%s'
            '    </assessmentSection>\n  </testPart>\n</assessmentTest>\n' %
            (NS, ''.join('      <assessmentItemRef identifier="%s" href="items/%s.xml"/>\n' % (i[0], i[0])
                         for i in ITEMS)))
    resources = ['<resource identifier="test" type="imsqti_test_xmlv2p1" href="test.xml"><file href="test.xml"/>'
                 + ''.join('<dependency identifierref="%s"/>' % i[0] for i in ITEMS) + '</resource>']
    for i in ITEMS:
        resources.append('<resource identifier="%s" type="imsqti_item_xmlv2p1" href="items/%s.xml">'
                         '<file href="items/%s.xml"/>%s</resource>' %
                         (i[0], i[0], i[0], '<file href="images/dns-query.svg"/>' if 'img' in i[2] else ''))
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<manifest identifier="network-services" xmlns="http://www.imsglobal.org/xsd/imscp_v1p1">\n'
                '  <organizations/>\n  <resources>\n%s  </resources>\n</manifest>\n' %
                ''.join('    %s\n' % r for r in resources))
    entries = [('imsmanifest.xml', manifest), ('test.xml', test)]
    entries += [('items/%s.xml' % i[0], item(*i)) for i in ITEMS]
    entries.append(('images/dns-query.svg', DIAGRAM))
    with zipfile.ZipFile(HERE / 'network-services-qti21.zip', 'w', zipfile.ZIP_DEFLATED) as z:
        for name, text in entries:
            info = zipfile.ZipInfo(name, WHEN)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode())


if __name__ == '__main__':
    main()
