#include "preview/standard_play_forms.h"

#include "preview/image_file_play_form.h"
#include "preview/play_form_table.h"
#include "preview/slide_image_play_form.h"

namespace preview {

void AddStandardPlayForms(TPlayFormTable &Table)
{
    using model::TPlayItemType;
    Table.Add(TPlayItemType::ImageFile, std::make_unique<TPlayFormMakerOf<TImageFilePlayForm>>());
    for (TPlayItemType kind :
         {TPlayItemType::Text, TPlayItemType::PixelText, TPlayItemType::MSWordFile, TPlayItemType::MSExcelFile})
        Table.Add(kind, std::make_unique<TPlayFormMakerOf<TSlideImagePlayForm>>());
}

const TPlayFormTable &StandardPlayForms()
{
    static const TPlayFormTable table = [] {
        TPlayFormTable players;
        AddStandardPlayForms(players);
        return players;
    }();
    return table;
}

}  // namespace preview
