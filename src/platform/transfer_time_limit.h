// The longest a whole transfer may take, fitted to what it sends: BaseMs for
// connecting and the reply, plus the body's bytes at BytesPerSecond, the
// slowest rate still taken for a working line. It ends a transfer whose peer
// drips a byte now and then, which the stall rule (a byte in two minutes)
// lets run on for ever. A query has no body and gets BaseMs; a 5 MiB chunk
// gets about seven minutes; a package one second more for every 16 KiB.
// Callers keep one as a member, so a test can shorten it.
#pragma once

#include <QtGlobal>

namespace platform {

struct TTransferTimeLimit {
    qint64 BaseMs = 120000;
    qint64 BytesPerSecond = 16384;

    // The limit of a transfer that sends `bodyBytes`.
    qint64 Milliseconds(qint64 bodyBytes) const { return BaseMs + bodyBytes * 1000 / BytesPerSecond; }
};

}  // namespace platform
