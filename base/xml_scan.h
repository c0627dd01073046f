#pragma once
// What an XML text holds, looked over in one pass before an XML reader is
// given it: Qt's reader compares each attribute of an element with every one
// before it, before it hands the element on, so one element of 300,000
// attributes kept it busy for minutes.

#include <QByteArrayView>

#include <optional>

namespace mireltest {

// The offset of the "<" of the first start tag with more than `most`
// attributes, if one has. Comments, CDATA, processing instructions, end tags
// and declarations are passed over as XML reads them; an "=" outside quotes
// within a start tag is an attribute. Bytes that are not XML are looked at
// all the same, in time proportional to their number.
std::optional<qsizetype> first_crowded_start_tag(QByteArrayView xml, int most);

}  // namespace mireltest
