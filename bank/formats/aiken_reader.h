#pragma once
// Aiken: the plain form of one-answer multiple-choice questions.
//
//   Which protocol maps an IPv4 address to a MAC address?
//   A. DNS
//   B) ARP
//   ANSWER: B
//
// The question's lines, then its choices, each a capital letter in order
// with "." or ")" and a blank, then the ANSWER line naming the right one;
// blank lines may stand between questions.

#include "bank/model/bank_model.h"

#include <QByteArrayView>

namespace mireltest {

bank_model read_aiken(QByteArrayView bytes);

}  // namespace mireltest
