// The columns of the edited label's data table; defined with the label so that render stays below it.
#include "render/edit/DataFieldTags.h"

#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "document/WdContentObject.h"
#include "label/WdLabel.h"
#include "util/SizeModel.h"

namespace DataFieldTags {

Columns editedLabelColumns()
{
    Columns columns;
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return columns;
    const auto excel = label->excel();
    const int row = label->currentPageNumber();
    if (excel)
        columns.value = [excel, row](int column) { return excel->stringWithCol(column, row); };
    if (const auto bound = MenuHelper::getBindExcelObjWithLabel(label)) {
        for (const QVariant &v : bound->excelArray())
            if (auto record = v.value<std::shared_ptr<SizeModel>>())
                columns.records.append(record);
    }
    if (columns.records.isEmpty() && excel) {
        // One record per column, as the column picker lists them.
        for (int c = 1; c <= excel->colCount(); ++c) {
            auto record = std::make_shared<SizeModel>();
            record->setTitleStr(excel->titleWithCol(c).value_or(QString()));
            record->setIndex(c);
            columns.records.append(record);
        }
    }
    return columns;
}

} // namespace DataFieldTags
