/*
 * Turns an edited code content box back into data. tagsOf lists one Tag per tag character in
 * document order. derive walks the box's plain text and pairs the n-th tag character with the n-th
 * Tag. remainingColumns trims the bound-column list to the columns derive found, so both calls
 * must see the same box.
 */
#include "render/edit/CodeContentTags.h"

#include "elements/AttributedText.h"
#include "render/edit/DataFieldTags.h"
#include "util/SizeModel.h"

#include <QTextBlock>
#include <QTextDocument>

namespace CodeContentTags {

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
            // A fragment of several adjacent tag characters with one format gives one Tag per
            // character, so the list stays in step with the tag characters.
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
        // Tag characters past the end of the list are copied as plain characters.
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
    // Equal counts mean every entry parsed, is present and is unique; otherwise the shortened list
    // is returned, which may be empty.
    if (kept.size() == parts.size())
        return std::nullopt;
    return kept.join(u',');
}

} // namespace CodeContentTags
