/*
 * Names the numbered column sections and gathers the setting constants of the header into one
 * schema. The schema is built on the first call, and later calls return the same object.
 */
#include "model/database_settings.h"

namespace model::databasesettings {

QString FieldItemSection(int index)
{
    // Puts the index into the "FieldItem_%1" pattern, so index 2 gives "FieldItem_2".
    return EntrySection(kFieldItemSections, index);
}

const TSettingsSchema &Schema()
{
    // A setting declared in the header joins the schema only through an Add here. Each font goes
    // in as one group of five settings, and the four column settings are added once under their
    // section pattern, however many columns "Count" gives.
    static const TSettingsSchema schema = TSettingsSchema()
                                              .Add(kQuery)
                                              .Add(kDataExpiration)
                                              .Add(kAlignType)
                                              .Add(kRefreshType)
                                              .Add(kRefreshDelay)
                                              .Add(kShowCaption)
                                              .Add(kCaptionFont)
                                              .Add(kShowColumnCaption)
                                              .Add(kColumnCaptionFont)
                                              .Add(kItemFont)
                                              .Add(kOddLineColor)
                                              .Add(kOddLineBackground)
                                              .Add(kEvenLineColor)
                                              .Add(kEvenLineBackground)
                                              .Add(kShowGridLine)
                                              .Add(kGridLineColor)
                                              .Add(kFieldCount)
                                              .Add(kFieldName)
                                              .Add(kFieldCaption)
                                              .Add(kFieldWidth)
                                              .Add(kFieldVisible);
    return schema;
}

}  // namespace model::databasesettings
