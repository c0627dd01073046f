#include "base/xml_scan.h"

namespace mireltest {

std::optional<qsizetype> first_crowded_start_tag(QByteArrayView xml, int most) {
    const auto at = [&](qsizetype k, QByteArrayView what) { return xml.sliced(k).startsWith(what); };
    // Just past the first `end` from `from`, or the end of the text.
    const auto past = [&](qsizetype from, QByteArrayView end) {
        const qsizetype found = xml.indexOf(end, from);
        return found < 0 ? xml.size() : found + end.size();
    };
    qsizetype k = 0;
    while ((k = xml.indexOf('<', k)) >= 0) {
        if (at(k, "<!--")) {
            k = past(k + 4, "-->");
        } else if (at(k, "<![CDATA[")) {
            k = past(k + 9, "]]>");
        } else if (at(k, "<?")) {
            k = past(k + 2, "?>");
        } else if (at(k, "<!") || at(k, "</")) {
            k = past(k + 2, ">");
        } else {
            // A start tag ends at its ">"; a "<" before it is a fault the
            // reader stops at.
            const qsizetype start = k++;
            int attributes = 0;
            while (k < xml.size() && xml[k] != '>' && xml[k] != '<') {
                const char c = xml[k++];
                if (c == '"' || c == '\'')
                    k = past(k, QByteArrayView(&c, 1));
                else if (c == '=' && ++attributes > most)
                    return start;
            }
        }
    }
    return std::nullopt;
}

}  // namespace mireltest
