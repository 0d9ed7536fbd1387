/*
 * Gives the editor tests two helpers: one makes the test dialog the opener for a play item kind
 * and notes that kind, the other saves a window's picture as a PNG in a folder it creates if
 * needed.
 */
#include "editors_fixture.h"

#include <QDir>

#include "editors/play_item_edit_opener.h"
#include "support/test_folders.h"

namespace editorstest {

void EditorsFixture::RegisterTestKind(model::TPlayItemType kind)
{
    kinds_.push_back(kind);
    model::TPlayEditOpeners::Register(kind, &editors::ExecutePlayItemEditForm<TTestPlayEditForm>);
}

void EditorsFixture::Grab(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome());
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

}  // namespace editorstest
