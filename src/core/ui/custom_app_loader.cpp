/*
 * Ties the application's exception handler, the language filter and the managers to the loader's
 * lifetime. The constructor sets up the handler first and the destructor removes it last, because
 * it captures this and must not outlive the loader.
 */
#include "core/ui/custom_app_loader.h"

#include <QCoreApplication>

#include "core/ui/dorun_application.h"
#include "core/ui/message_box.h"
#include "platform/language_filter.h"
#include "platform/program_folder.h"

namespace core {

TCustomAppLoader *AppLoader = nullptr;

TCustomAppLoader::TCustomAppLoader()
{
    TDorunApplication::SetExceptionHandler([this](const std::exception &e) { HandleException(e); });
    languageFilter_ = std::make_unique<platform::TLanguageFilter>(platform::BesideProgram("lang"));
    languageFilter_->Activate();
}

TCustomAppLoader::~TCustomAppLoader()
{
    // An entry reads nullptr when its manager failed to load, and is skipped. The language filter
    // is released only after the managers, so it is still there while their destructors run.
    for (auto entry = managers_.rbegin(); entry != managers_.rend(); ++entry)
        if (entry->get())
            entry->free();
    managers_.clear();
    languageFilter_.reset();
    TDorunApplication::SetExceptionHandler(nullptr);
}

void TCustomAppLoader::ShowProgress(TCustomManager *, const QString &, int)
{
    QCoreApplication::processEvents();
}

void TCustomAppLoader::HandleException(const std::exception &e)
{
    ShowMessageBox(QString::fromUtf8(e.what()), mkError);
}

TCustomManager *TCustomAppLoader::GetManager(int index) const
{
    return index >= 0 && index < GetManagerCount() ? managers_[index].get() : nullptr;
}

}  // namespace core
