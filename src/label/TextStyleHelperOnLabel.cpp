// TextStyleHelper's reads of the edited label; defined with the label so that elements stay below it.
#include "elements/TextStyleHelper.h"

#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "context/MenuHelper.h"

String::CellLookup TextStyleHelper::editedLabelCells()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return {};
    const auto excel = label->property("excel").value<std::shared_ptr<DzExcel>>();
    if (!excel)
        return {};
    return [excel](int column, int row) -> std::optional<QString> { return excel->stringWithCol(column, row); };
}

int TextStyleHelper::editedLabelRow()
{
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return 1;
    const QVariant row = label->property("currentPageNumber");
    return row.isValid() ? row.toInt() : 1;
}
