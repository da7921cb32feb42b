#include "render/edit/CodeContentTags.h"

#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "elements/AttributedText.h"
#include "elements/TextStyleHelper.h"
#include "render/edit/DataFieldTags.h"
#include "util/SizeModel.h"

#include <QTextBlock>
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

QList<Tag> tagsOf(const QTextDocument &box)
{
    QList<Tag> tags;
    for (QTextBlock b = box.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            if (format.objectType() != DataFieldTags::kObjectType)
                continue;
            const auto model = DataFieldTags::modelOf(format);
            const Tag tag{model ? model->index() : 0, AttributedText::tagTitle(format)};
            for (int i = 0; i < f.length(); ++i)
                tags.append(tag);
        }
    return tags;
}

Derived derive(const QString &plainText, const QList<Tag> &tags)
{
    Derived out;
    out.content.reserve(plainText.size());
    out.format.reserve(plainText.size());
    qsizetype next = 0;
    for (QChar c : plainText) {
        if (c == QChar(AttributedText::TagCharacter) && next < tags.size()) {
            const Tag &t = tags.at(next++);
            out.content += t.value;
            out.format += QStringLiteral("$[([*data_%1*])]").arg(t.column);
            if (!out.columns.contains(t.column))
                out.columns.append(t.column);
            continue;
        }
        out.content += c;
        out.format += c;
    }
    return out;
}

std::optional<QString> remainingColumns(const QString &selectedDataIndexs, const QList<int> &present)
{
    const QStringList parts = selectedDataIndexs.split(u',', Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString &p : parts) {
        bool ok = false;
        const int column = p.trimmed().toInt(&ok);
        if (ok && present.contains(column) && !kept.contains(p.trimmed()))
            kept.append(p.trimmed());
    }
    if (kept.size() == parts.size())
        return std::nullopt;
    return kept.join(u',');
}

} // namespace CodeContentTags
