/*
 * Implements the by-name field lookup and the text helpers the record types share. These are
 * fixed-point number forms for writing, and conversions from a child's optional text in which
 * absent reads as 0 or false.
 */
#include "document/file/Record.h"

#include "document/file/DzXMLElement.h"

#include "platform/NumberText.h"

namespace Records {

Record::~Record() = default;

std::optional<Field> Record::field(QStringView name)
{
    // Builds the whole field table on every call and compares names exactly; the first match wins.
    for (const Field &f : fields())
        if (name == QLatin1String(f.name))
            return f;
    return std::nullopt;
}

QString dec3(double v)
{
    return Number::fixed(v, 3);
}

QString degrees(double v)
{
    return Number::fixed(v, 6);
}

QString lockFlag(bool locked)
{
    return locked ? QStringLiteral("1") : QStringLiteral("0");
}

QString lockYesNo(bool locked)
{
    return locked ? QStringLiteral("yes") : QStringLiteral("no");
}

qint32 intOf(const OptText &t)
{
    return t ? String::intValue(*t) : 0;
}

qint64 integerOf(const OptText &t)
{
    return t ? String::integerValue(*t) : 0;
}

double doubleOf(const OptText &t)
{
    return t ? String::doubleValue(*t) : 0.0;
}

double floatOf(const OptText &t)
{
    return t ? double(String::floatValue(*t)) : 0.0;
}

bool flagOf(const OptText &t)
{
    return t && String::boolValue(*t);
}

} // namespace Records
