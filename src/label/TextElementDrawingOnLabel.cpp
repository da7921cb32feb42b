// Run lists of data-bound texts read the label's record; defined with the label so that render stays below it.
#include "render/TextElementDrawing.h"

#include "datasource/DzExcel.h"
#include "elements/TextStyleHelper.h"
#include "elements/WdText.h"
#include "label/WdDrawLabel.h"
#include "render/ElementDrawing.h"

void TextElementDrawing::runLists(const WdText &text, const ElementDrawContext &ctx, QString *textFormat,
                                  QString *dataFormat)
{
    *textFormat = text.textFormat().value_or(QString()) + u'&' + text.fontSizeFormat().value_or(QString()) + u'&'
        + text.fontNameFormat().value_or(QString());
    *dataFormat = text.excelTextFormat().value_or(QString()) + u'&' + text.excelFontSizeFormat().value_or(QString())
        + u'&' + text.excelFontNameFormat().value_or(QString());
    if (text.contentType() != WdContentObject::Data)
        return;
    if (dataFormat->size() <= 3 && textFormat->size() > 3)
        *dataFormat = *textFormat;
    // The values of the record being drawn, from the label being drawn (not
    // the edited one), so render copies on other threads stay on their own data.
    const auto excel = ctx.label.property("excel").value<std::shared_ptr<DzExcel>>();
    String::CellLookup cells;
    if (excel)
        cells = [excel](int column, int row) -> std::optional<QString> { return excel->stringWithCol(column, row); };
    const QVariant page = ctx.label.property("currentPageNumber");
    const int row = page.isValid() ? page.toInt() : 1;
    *textFormat = TextStyleHelper::makeTextFormatWith(text.textDataFormat().value_or(QString()), *dataFormat, cells, row);
}
