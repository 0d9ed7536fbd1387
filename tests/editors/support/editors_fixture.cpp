/*
 * Registers the test dialog for a kind and notes that kind, so TearDown can clear it.
 */
#include "editors_fixture.h"

#include "editors/dialogs/play_item_edit_opener.h"

namespace editorstest {

void EditorsFixture::RegisterTestKind(model::TPlayItemType kind)
{
    kinds_.push_back(kind);
    model::TPlayEditOpeners::Register(kind, &editors::ExecutePlayItemEditForm<TTestPlayEditForm>);
}

}  // namespace editorstest
