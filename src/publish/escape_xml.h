// Escaping of attribute values in the XML files written for terminals line
// by line (package scripts, setting packages, timed-play scripts).
#pragma once

#include <QString>

namespace publish {

// Every "&" becomes "&amp;", then every "<" "&lt;", ">" "&gt;", apostrophe
// "&apos;" and double quote "&quot;". Nothing else changes (backslashes and
// line breaks included).
QString EscapeXml(const QString &Text);

}  // namespace publish
