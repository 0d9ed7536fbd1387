// The maker's name and web address as the About box and the welcome pane
// show them, unless the reseller branding (oem.inf) replaces them.
#pragma once

#include <QString>

namespace workspace {

inline const QString MakerName = QStringLiteral("Quorvantis");
inline const QString MakerWebAddress = QStringLiteral("http://www.quorvantis.example");

}  // namespace workspace
