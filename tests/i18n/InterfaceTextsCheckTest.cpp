// Every interface text the sources look up must have an entry, with the same
// placeholders, in every language but Chinese (whose keys are the texts).
#include "util/DzLanguage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Root of the source tree, set at build time; every scan below starts from it. QStringLiteral
// needs TABRINO_SOURCE_DIR to expand to a string literal.
const QString kSourceDir = QStringLiteral(TABRINO_SOURCE_DIR);

// One accepted translation, with the .ts file it came from so that failure messages can name that
// file.
struct Entry {
    QString translation;
    QString table; // file name, "page_de.ts"
};

// folder → key → entry; and the tables in which a key appears twice.
struct Tables {
    // The folder is the part of the file name after its first underscore, so "page_pt-PT.ts" files
    // under "pt-PT". The inner key is the <source> text.
    QMap<QString, QMap<QString, Entry>> byFolder;
    QStringList duplicates;
    QStringList countless; // plural forms without their count
};

// Reads only the top level of resources/i18n, since no Subdirectories flag is passed. Each file is
// streamed element by element, and <source> must come before <translation> within a <message>. A
// file with no underscore in its name files under its whole base name, because indexOf gives -1
// and +1 makes 0.
Tables readTables()
{
    Tables tables;
    QDirIterator it(kSourceDir + QStringLiteral("/resources/i18n"), {QStringLiteral("*.ts")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        const QString base = QFileInfo(path).completeBaseName();
        const QString folder = base.mid(base.indexOf(QLatin1Char('_')) + 1);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message")) {
                // Set again at every <message>, so one message's plural flag never carries over to
                // the next.
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // Unfinished or empty translations still take part in the duplicate check, but
                // they are not stored, so the lookup tests count them as missing.
                const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                // A counted text's plural forms, one a line; each shows the count.
                QString text;
                if (numerus) {
                    QStringList forms;
                    // Reads each <numerusform> child until </translation> closes.
                    while (xml.readNextStartElement())
                        forms << xml.readElementText();
                    for (const QString &form : std::as_const(forms))
                        if (!form.contains(QLatin1String("%n")))
                            tables.countless.append(QStringLiteral("%1: \"%2\"").arg(name, form));
                    // Joined so that the placeholder test sees every form. For example, "%n
                    // Kontakt" and "%n Kontakte" become "%n Kontakt\n%n Kontakte".
                    text = forms.join(QLatin1Char('\n'));
                } else {
                    text = xml.readElementText();
                }
                auto &map = tables.byFolder[folder];
                // Only an earlier entry that was stored counts here. A second entry in the same
                // file is reported as "in page_de.ts and page_de.ts". A later finished entry
                // replaces the earlier one in the map.
                if (map.contains(source))
                    tables.duplicates.append(QStringLiteral("\"%1\" in %2 and %3").arg(source, map[source].table, name));
                if (!unfinished && !text.isEmpty())
                    map.insert(source, {text, name});
            }
        }
        // A parse error fails the test but does not stop the scan; entries read before the error
        // stay in the tables.
        EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    }
    return tables;
}

// A C++ string literal's text: the escapes the sources use.
QString unescape(const QString &literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        const QChar c = literal.at(i);
        if (c != QLatin1Char('\\') || i + 1 == literal.size()) {
            out.append(c);
            continue;
        }
        const QChar n = literal.at(++i);
        if (n == QLatin1Char('n'))
            out.append(QLatin1Char('\n'));
        else if (n == QLatin1Char('t'))
            out.append(QLatin1Char('\t'));
        else if (n == QLatin1Char('u') && i + 4 < literal.size()) {
            out.append(QChar(literal.mid(i + 1, 4).toUShort(nullptr, 16)));
            i += 4;
        } else
            out.append(n);
    }
    return out;
}

// Block comments go first, even across lines. Then each line is cut at its first "//" that lies
// outside a string literal.
QString withoutComments(const QString &text)
{
    static const QRegularExpression block(QStringLiteral(R"(/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // A line comment, but not "//" inside a string literal.
    static const QRegularExpression line(QStringLiteral(R"re(^((?:[^"/\n]|"(?:[^"\\\n]|\\.)*"|/(?!/))*)//[^\n]*)re"),
                                         QRegularExpression::MultilineOption);
    QString s = text;
    s.replace(block, QString());
    s.replace(line, QStringLiteral("\\1"));
    return s;
}

// All that the sources show: keys found in direct lookup calls, every literal, and the data files'
// text.
struct Sources {
    QMap<QString, QString> lookedUp; // key → first place ("src/…cpp")
    QSet<QString> literals;          // every string literal
    QString data;                    // the shipped data files (lists of kinds, paper sizes…), whole
};

// Walks src recursively and silently skips files it cannot open. The call pattern takes only the
// first argument, when it is a plain literal, a u"" literal, QStringLiteral or QString::fromUtf8.
// \s* lets that literal sit on the next line. Keys passed through variables are caught only
// through literals, in requiredKeys.
Sources readSources()
{
    Sources sources;
    static const QRegularExpression call(QStringLiteral(
        R"re(DzLanguage::stringFor(?:Key|Count)\(\s*(?:QStringLiteral\(|QString::fromUtf8\(|u)?"((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QDirIterator it(kSourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = withoutComments(QString::fromUtf8(file.readAll()));
        // Place names are relative to the root, like "src/…cpp". The first file found, in
        // QDirIterator's order, is the one recorded.
        const QString place = QDir(kSourceDir).relativeFilePath(path);
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const QString key = unescape(m.next().captured(1));
            if (!sources.lookedUp.contains(key))
                sources.lookedUp.insert(key, place);
        }
        for (auto m = literal.globalMatch(text); m.hasNext();)
            sources.literals.insert(unescape(m.next().captured(1)));
    }
    // Every data file is joined into one text. The unused-entry test searches it by substring, so
    // a key counts as held if it appears anywhere in any data file.
    QDirIterator data(kSourceDir + QStringLiteral("/resources/data"), QDir::Files, QDirIterator::Subdirectories);
    while (data.hasNext()) {
        QFile file(data.next());
        if (file.open(QIODevice::ReadOnly))
            sources.data += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return sources;
}

// "%1", "%2", "%@", "%d" …, sorted: a translation may reorder them.
QStringList placeholders(const QString &text)
{
    // Single digits %1–%9, plus %@, %d, %s and %L1. The plural %n is not matched, and neither is a
    // bare "%" such as "100% (". Sorting makes the order free, while repeats still count.
    static const QRegularExpression re(QStringLiteral("%(?:[1-9]|@|d|s|L1)"));
    QStringList found;
    for (auto m = re.globalMatch(text); m.hasNext();)
        found.append(m.next().captured(0));
    found.sort();
    return found;
}

QStringList checkedFolders()
{
    // Chinese is left out because its keys are its texts.
    QStringList folders = DzLanguage::folderNames();
    folders.removeAll(QStringLiteral("zh-Hans"));
    return folders;
}

// The tables and sources are read once for the whole suite and shared read-only by its tests. The
// raw pointers live from SetUpTestSuite to TearDownTestSuite.
class InterfaceTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_tables = new Tables(readTables());
        s_sources = new Sources(readSources());
    }
    static void TearDownTestSuite()
    {
        delete s_tables;
        delete s_sources;
    }
    static Tables *s_tables;
    static Sources *s_sources;
};
Tables *InterfaceTexts::s_tables = nullptr;
Sources *InterfaceTexts::s_sources = nullptr;

// The keys every language must know: those looked up as literals, and those
// the English tables know and the sources hold in key tables.
QMap<QString, QString> requiredKeys(const Tables &tables, const Sources &sources)
{
    // Starts with the direct lookups. Then it adds English keys that appear as a literal anywhere
    // in the sources, such as entries in key tables, and credits them to their English table.
    QMap<QString, QString> keys = sources.lookedUp;
    for (auto it = tables.byFolder.value(QStringLiteral("en")).cbegin();
         it != tables.byFolder.value(QStringLiteral("en")).cend(); ++it) {
        if (sources.literals.contains(it.key()) && !keys.contains(it.key()))
            keys.insert(it.key(), it.value().table);
    }
    return keys;
}

TEST_F(InterfaceTexts, EveryLookedUpKeyHasAnEntryInEveryLanguage)
{
    // Guards against a broken scan that finds no calls and then passes without checking anything.
    ASSERT_FALSE(s_sources->lookedUp.isEmpty());
    const QMap<QString, QString> keys = requiredKeys(*s_tables, *s_sources);
    const auto &english = s_tables->byFolder.value(QStringLiteral("en"));
    QStringList missing;
    for (const QString &folder : checkedFolders()) {
        const auto &entries = s_tables->byFolder.value(folder);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            if (entries.contains(it.key()))
                continue;
            // The area is the English table's name before its first underscore: "page_en.ts" gives
            // "page", so the message points at page_de.ts. It is "?" when English lacks the key
            // too.
            const QString area = english.contains(it.key()) ? english.value(it.key()).table.section(QLatin1Char('_'), 0, 0)
                                                            : QStringLiteral("?");
            missing.append(QStringLiteral("[%1] %2_%1.ts lacks \"%3\" (used in %4)").arg(folder, area, it.key(), it.value()));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing entries:\n" << missing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InterfaceTexts, TranslationsKeepThePlaceholdersOfTheirKey)
{
    QStringList wrong;
    for (auto f = s_tables->byFolder.cbegin(); f != s_tables->byFolder.cend(); ++f) {
        for (auto it = f.value().cbegin(); it != f.value().cend(); ++it) {
            // Checks every folder, English and Chinese included. For a counted text, all forms are
            // compared at once, so one form that drops "%1" fails the whole entry.
            if (placeholders(it.key()) != placeholders(it.value().translation))
                wrong.append(QStringLiteral("[%1] %2: \"%3\" → \"%4\"")
                                 .arg(f.key(), it.value().table, it.key(), it.value().translation));
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InterfaceTexts, EveryPluralFormShowsItsCount)
{
    EXPECT_TRUE(s_tables->countless.isEmpty()) << s_tables->countless.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InterfaceTexts, EachTextLivesInOneTableOfItsLanguage)
{
    EXPECT_TRUE(s_tables->duplicates.isEmpty()) << s_tables->duplicates.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InterfaceTexts, NoTranslationShowsChineseOrNamesMacOS)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    static const QRegularExpression mac(
        QStringLiteral("macOS|\\bMac\\b|\\bCommand\\b|\\bFinder\\b|System Preferences|偏好设置"));
    QStringList wrong;
    for (auto f = s_tables->byFolder.cbegin(); f != s_tables->byFolder.cend(); ++f) {
        // Japanese writes kanji; Chinese is the source language.
        const bool hanAllowed = f.key() == QLatin1String("ja") || f.key() == QLatin1String("zh-Hans");
        for (auto it = f.value().cbegin(); it != f.value().cend(); ++it) {
            const QString &text = it.value().translation;
            // Keys may say "Command+N", but no translation may.
            if ((!hanAllowed && text.contains(han)) || text.contains(mac))
                wrong.append(QStringLiteral("[%1] %2: \"%3\"").arg(f.key(), it.value().table, text));
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// Every entry translates a text the program shows: one its sources or its
// data files hold. An entry no one asks for is a translation lost, most
// often because its key no longer matches the source's text.
TEST_F(InterfaceTexts, EveryEntryTranslatesATextTheProgramHas)
{
    // Without data files, every entry taken from them would be reported, so the test stops early.
    ASSERT_FALSE(s_sources->data.isEmpty());
    QStringList unused;
    for (auto f = s_tables->byFolder.cbegin(); f != s_tables->byFolder.cend(); ++f) {
        for (auto it = f.value().cbegin(); it != f.value().cend(); ++it) {
            // An exact literal match, after unescaping, or any substring of the data text is
            // enough.
            if (!s_sources->literals.contains(it.key()) && !s_sources->data.contains(it.key()))
                unused.append(QStringLiteral("[%1] %2: \"%3\"").arg(f.key(), it.value().table, it.key()));
        }
    }
    EXPECT_TRUE(unused.isEmpty()) << unused.size() << " entries no source or data file has:\n"
                                  << unused.join(QLatin1Char('\n')).toStdString();
}

TEST(InterfaceTextsScan, FindsLiteralKeysInEveryFormTheSourcesUse)
{
    const QString text = QStringLiteral(
        "a = DzLanguage::stringForKey(\"一\");\n"
        "b = DzLanguage::stringForKey(QStringLiteral(\"关于\\u00A0Tabrino\"));\n"
        "// c = DzLanguage::stringForKey(\"注释\");\n"
        "d = DzLanguage::stringForKey(\n    \"请描述（必\\n填）\", QStringLiteral(\"Localizable\"));\n"
        "e = \"http://x\"; // DzLanguage::stringForKey(\"后\")\n");
    const QString clean = withoutComments(text);
    EXPECT_TRUE(clean.contains(QStringLiteral("\"http://x\"")));
    EXPECT_FALSE(clean.contains(QStringLiteral("注释")));
    EXPECT_FALSE(clean.contains(QStringLiteral("后")));
    EXPECT_EQ(unescape(QStringLiteral("关于\\u00A0Tabrino")), QStringLiteral("关于\u00A0Tabrino"));
    EXPECT_EQ(unescape(QStringLiteral("必\\n填")), QStringLiteral("必\n填"));
    const QList<std::pair<QString, QStringList>> cases = {
        {QStringLiteral("列%1"), {QStringLiteral("%1")}},
        {QStringLiteral("%2 von %1"), {QStringLiteral("%1"), QStringLiteral("%2")}},
        {QStringLiteral("Serial Port %@ was"), {QStringLiteral("%@")}},
        {QStringLiteral("100% (Ctrl+1)"), {}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(placeholders(text), expected) << text.toStdString();
}

} // namespace
