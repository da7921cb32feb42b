// Feeds arbitrary text to the template tokeniser, plain and styled (the text
// also as a link written as a template), and evaluates what it makes against
// a small object. A text without "<$" must come out as it went in.
#include "pdflib/template/TemplateParser.h"
#include "FuzzApp.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

QVariantMap object()
{
    const QVariantMap leaf{{"name", "b"}, {"n", 0}, {"list", QVariantList{1, "2", 3.5}}};
    const QVariantList items{QVariantMap{{"name", "a"}, {"n", 1}, {"items", QVariantList{leaf, leaf}}}, leaf,
                             QVariant::fromValue(nullptr)};
    return QVariantMap{{"name", "top"}, {"n", 10}, {"empty", ""}, {"items", items}, {"list", QVariantList{"x", 2}}};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApp<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QVariantMap values = object();
    static const QVariantMap named{{"version", "1.0"}};

    const auto plain = SKTemplateParser::stringByParsingTemplateString(text, values, named);
    if (!plain || (!text.contains(QStringLiteral("<$")) && *plain != text))
        std::abort(); // plain text must pass through unchanged

    QTextCharFormat bold;
    bold.setFontWeight(700);
    QTextCharFormat link;
    RichLink::set(link, text);
    RichText styled(text, bold);
    styled.append(QStringLiteral(" link"), link);
    const auto rich = SKTemplateParser::attributedStringByParsingTemplateAttributedString(styled, values, named);
    if (!rich)
        std::abort();
    qsizetype covered = 0;
    for (const RichText::Run &run : rich->runs()) {
        if (run.start != covered || run.length <= 0)
            std::abort(); // the runs must cover the text in order
        covered += run.length;
    }
    if (covered != rich->length())
        std::abort();
    return 0;
}
