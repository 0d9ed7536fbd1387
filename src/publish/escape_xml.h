// Escaping of attribute values in the XML files written for terminals line
// by line (package scripts, setting packages, timed-play scripts).
#pragma once

#include <QString>

namespace publish {

// Every "&" becomes "&amp;", then every "<" "&lt;", ">" "&gt;", apostrophe
// "&apos;" and double quote "&quot;". The control characters below U+0020
// other than TAB, LF and CR are dropped: XML 1.0 allows them neither as
// characters nor as references, and a terminal rejects a file holding one.
// Nothing else changes (backslashes and line breaks included).
QString EscapeXml(const QString &Text);

}  // namespace publish
