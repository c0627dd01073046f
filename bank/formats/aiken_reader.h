#pragma once
// Aiken: the plain form of one-answer multiple-choice questions.
//
//   Which protocol maps an IPv4 address to a MAC address?
//   A. DNS
//   B) ARP
//   ANSWER: B
//
// The question's lines, then its choices, each a capital letter in order
// with "." or ")" (a blank after it may be left out, "A)ARP"), then the
// ANSWER line naming the right one; blank lines may stand between
// questions. More leniently than the platforms, a question's text may run
// over several lines.

#include "bank/model/bank_model.h"

#include <QByteArrayView>

namespace mireltest {

bank_model read_aiken(QByteArrayView bytes);

}  // namespace mireltest
