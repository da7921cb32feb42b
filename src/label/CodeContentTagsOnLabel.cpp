// A code box's tags show the label's current record; defined with the label so that render stays below it.
#include "render/edit/CodeContentTags.h"

#include "datasource/DzExcel.h"
#include "elements/AttributedText.h"
#include "elements/TextStyleHelper.h"
#include "label/WdLabel.h"
#include "render/edit/DataFieldTags.h"

#include <QTextCursor>
#include <QTextDocument>

namespace CodeContentTags {

namespace {
// Tags of the code panels are drawn at twice the box's scale.
constexpr double kTagScale = 2.0;
constexpr double kBoxFontSize = 12;
} // namespace

bool showFormat(QTextDocument &box, const QString &format, const WdLabel &label)
{
    const std::shared_ptr<DzExcel> &table = label.excel();
    const int record = label.currentPageNumber();
    if (!table || table->rowCount() < record)
        return false;
    const QFont font = TextStyleHelper::defaultFont(kBoxFontSize);
    AttributedText text(QString(), font);
    QTextCharFormat base;
    base.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    base.setFontPointSize(kBoxFontSize);
    text.append(format, base);
    DataFieldTags::Columns columns;
    columns.value = [table, record](int column) { return table->stringWithCol(column, record); };
    DataFieldTags::imageStringWithString(text, kTagScale, false, columns);

    DataFieldTags::registerWith(&box);
    box.clear();
    QTextCursor cursor(&box);
    for (const AttributedText::Run &run : text.runs())
        cursor.insertText(text.string().mid(run.location, run.length), run.format);
    return true;
}

} // namespace CodeContentTags
