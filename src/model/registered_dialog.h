// The edit dialogs the interface registers with the model are plain function
// objects; RequireDialog hands one back for a call, or raises EEditorMissing
// ("The <name> dialog is not available.") while none is registered.
#pragma once

#include <QString>

#include "model/model_errors.h"

namespace model {

template <class Dialog>
const Dialog &RequireDialog(const Dialog &dialog, const char *name)
{
    if (!dialog)
        throw EEditorMissing(QStringLiteral("The %1 dialog is not available.").arg(QLatin1String(name)));
    return dialog;
}

}  // namespace model
